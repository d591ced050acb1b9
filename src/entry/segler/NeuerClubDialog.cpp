/*
 * Takes the details of a new sailing club and carries them two ways: as a pair of abbreviation and
 * DSV number to the target named by the dialog's Tag, and as a whole record to ClubSpeichern. The
 * Tag must be set before either button is pressed, since both handlers read it. The outcome is
 * left in DialogAntwort, 2 after saving and 1 after cancelling. The one dialog object serves
 * repeatedly, so both ways of closing it also lock EdClub again.
 */
#include "entry/segler/NeuerClubDialog.h"

#include "entry/segler/StammSuche.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "entry/formular/Fenster.h"
#include "store/IniNamen.h"
#include "store/Globals.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tmk {

TDialogClub *DialogClub = nullptr;

TDialogClub::TDialogClub(QWidget *parent) : TStammDialog(parent)
{
    setObjectName("DialogClub");
    setWindowTitle(QStringLiteral("  Neuen Segelclub speichern..."));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    EdClub = EingabeFeld(this, QStringLiteral("EdClub"), 8);
    // Read-only is the resting state that both buttons restore on closing; FormShow looks at it to
    // choose the first edit to focus.
    EdClub->setReadOnly(true);
    EdDSV = EingabeFeld(this, QStringLiteral("EdDSV"), 5, true);
    EdClubName = EingabeFeld(this, QStringLiteral("EdClubName"), 65);
    EdClubBemerk = EingabeFeld(this, QStringLiteral("EdClubBemerk"), 50);
    EdClubName->setMinimumWidth(360);
    form->addRow(QStringLiteral("Club-Abkürzung"), EdClub);
    form->addRow(QStringLiteral("DSV-Nr"), EdDSV);
    form->addRow(QStringLiteral("Club-Name"), EdClubName);
    form->addRow(QStringLiteral("Bemerkung"), EdClubBemerk);
    layout->addLayout(form);
    BtnSpeich = Captioned<QPushButton>(this, "BtnSpeich", QStringLiteral("&Speichern"));
    CancelBtn = Captioned<QPushButton>(this, "CancelBtn", QStringLiteral("&Abbrechen"));
    KnopfZeile(layout, {BtnSpeich, CancelBtn});
    Connect(BtnSpeich, &QPushButton::clicked, this, [this] { BtnSpeichClick(); });
    Connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    enterAlsTab_ = new EnterAsTab(this);
    FormCreate();
}

void TDialogClub::FormCreate()
{
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogClub"), this);
    SetDialogAntwort(0);
}

void TDialogClub::FormShow()
{
    FokusWennMoeglich(EdClub->isReadOnly() ? EdDSV : EdClub);
}

void TDialogClub::BtnSpeichClick()
{
    const int code = Tag(this);
    ZielPaarSchreiben(code, EdClub->text(), EdDSV->text());
    // Code 201 lies outside the person codes 101 to 106 and can concern the grid: if a grid row
    // has the focus and the target column is reached, column 2 takes the focus.
    if (code == 201) {
        DreiClubEditsUnveraendert();
        if (GitterZeileFokussiert() && GitterNachZielSpalte())
            GitterSpalteFokussieren(2);
    }
    if (EdClub->text().isEmpty()) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Bitte eine Club-Abkürzung eingeben.\nOhne Angabe eines Clubs ist das Speichern "
                                        "nicht möglich!"),
                         MsgButtons::Ok);
        FokusWennMoeglich(EdClub);
        return;
    }
    // ClubSpeichern answers through DialogAntwort. A 1 left over from an earlier cancel could pass
    // for its refusal, so the value is reset before the call.
    SetDialogAntwort(0);
    ClubSpeichern(EdClub->text(), EdDSV->text(), EdClubName->text(), EdClubBemerk->text());
    // Answer 1 keeps the dialog open with the entries intact, so the user can correct them and
    // save again.
    if (DialogAntwort() == 1) {
        SetDialogAntwort(0);
        FokusWennMoeglich(EdClub);
        return;
    }
    accept();
    for (QLineEdit *e : {EdClub, EdDSV, EdClubName, EdClubBemerk})
        e->clear();
    EdClub->setReadOnly(true);
    SetDialogAntwort(2);
    ClubEditUnveraendert(code);
}

void TDialogClub::CancelBtnClick()
{
    accept();
    const QString club = EdClub->text();
    Dlg().MessageBox(MsgKind::Information,
                     QStringLiteral("Der Club  \"") + club + QStringLiteral("\"  wurde  n i c h t  gespeichert!"),
                     MsgButtons::Ok);
    for (QLineEdit *e : {EdClub, EdDSV, EdClubName})
        e->clear();
    EdClub->setReadOnly(true);
    SeglerEditieren();
    const int code = Tag(this);
    // Cancelling empties the abbreviation and the DSV number at the target as a pair.
    ZielPaarSchreiben(code, QString(), QString());
    if (code == 201) {
        DreiClubEditsUnveraendert();
        if (GitterZeileFokussiert() && GitterNachZielSpalte())
            GitterSpalteFokussieren(2);
    }
    SetDialogAntwort(1);
}

} // namespace tmk
