/*
 * Takes the data of a new boat type, checks them and hands them to BootstypSpeichern. Type and
 * yardstick are also written to the current record of Segler while it is being edited, and emptied
 * there if the user cancels. The dialog is kept and used again, so each way out clears it with
 * Leeren and locks the type edit. The answer is 2 after saving and 1 after cancelling.
 */
#include "entry/segler/NeuerBootstypDialog.h"

#include "entry/segler/StammSuche.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/DbLink.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "entry/formular/Fenster.h"
#include "store/IniNamen.h"
#include "store/Globals.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tmk {

TDialogBoot *DialogBoot = nullptr;

namespace {

// The text without trailing blanks (leading ones stay).
QString OhneEndBlanks(const QString &text)
{
    // A text of blanks only becomes empty, so BtnSpeichClick treats it as not entered.
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// A null pointer leaves that field alone, while an empty text clears it. Nothing happens unless
// Segler is open and being edited.
void SeglerBootSetzen(const QString *boot, const QString *ystck)
{
    Table &s = DataModule2->Segler;
    if (!s.Active() || !s.Editing())
        return;
    if (boot)
        s.FieldByName(QStringLiteral("Boot")).SetAsString(*boot);
    if (ystck)
        s.FieldByName(QStringLiteral("Ystck")).SetAsString(*ystck);
}

} // namespace

TDialogBoot::TDialogBoot(QWidget *parent) : TStammDialog(parent)
{
    setObjectName("DialogBoot");
    setWindowTitle(QStringLiteral("  Neuen Boots-Typ speichern..."));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    EdBootTyp = EingabeFeld(this, QStringLiteral("EdBootTyp"), 20);
    // Locked by default; BtnDlgBoNewClick of the search list unlocks it when the user may name the
    // type.
    EdBootTyp->setReadOnly(true);
    EdYardst = EingabeFeld(this, QStringLiteral("EdYardst"), 3);
    EdAB = EingabeFeld(this, QStringLiteral("EdAB"), 0, true);
    EdDefinition = EingabeFeld(this, QStringLiteral("EdDefinition"), 10, true);
    CbBootKategorie = Ctl<QComboBox>(this, "CbBootKategorie");
    // Must come before the use of lineEdit below, since a combo box has a line edit only while it
    // is editable.
    CbBootKategorie->setEditable(true);
    CbBootKategorie->addItems({QStringLiteral("Jolle/Jollenkreuzer"), QStringLiteral("Katamaran"),
                               QStringLiteral("Offenes Kielboot"), QStringLiteral("Rennyacht"), QStringLiteral("Fun Boat"),
                               QStringLiteral("Kielyacht")});
    // No category is chosen at first; adding items would otherwise select the first one.
    CbBootKategorie->setCurrentIndex(-1);
    CbBootKategorie->lineEdit()->setMaxLength(20);
    EdBemerkung = EingabeFeld(this, QStringLiteral("EdBemerkung"), 50);
    EdBemerkung->setMinimumWidth(320);
    form->addRow(QStringLiteral("Boots-Typ"), EdBootTyp);
    form->addRow(QStringLiteral("Yardstick"), EdYardst);
    form->addRow(QStringLiteral("A/B"), EdAB);
    form->addRow(QStringLiteral("Definition"), EdDefinition);
    form->addRow(QStringLiteral("Kategorie"), CbBootKategorie);
    form->addRow(QStringLiteral("Bemerkung"), EdBemerkung);
    layout->addLayout(form);
    BtnSpeich = Captioned<QPushButton>(this, "BtnSpeich", QStringLiteral("&Speichern"));
    BtnAbbr = Captioned<QPushButton>(this, "BtnAbbr", QStringLiteral("A&bbrechen"));
    KnopfZeile(layout, {BtnSpeich, BtnAbbr});
    Connect(BtnSpeich, &QPushButton::clicked, this, [this] { BtnSpeichClick(); });
    Connect(BtnAbbr, &QPushButton::clicked, this, [this] { BtnAbbrClick(); });
    // Watches the focus of the yardstick edit: entering resets the modified mark, leaving checks
    // the text.
    yardstWatch_ = std::make_unique<FocusWatch>(
        EdYardst, [this] { Guarded([this] { EdYardstEnter(); }); }, [this] { Guarded([this] { EdYardstExit(); }); });
    enterAlsTab_ = new EnterAsTab(this);
    FormCreate();
}

TDialogBoot::~TDialogBoot() = default;

void TDialogBoot::FormCreate()
{
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogBoot"), this);
    SetDialogAntwort(0);
}

// The focus goes to the first edit the user can type in: the yardstick while the type is locked.
void TDialogBoot::FormShow() { FokusWennMoeglich(EdBootTyp->isReadOnly() ? EdYardst : EdBootTyp); }

void TDialogBoot::Leeren()
{
    for (QLineEdit *e : {EdBootTyp, EdYardst, EdAB, EdDefinition, EdBemerkung})
        e->clear();
    CbBootKategorie->setCurrentIndex(-1);
    // Also removes a category typed by hand, which is not an entry of the list.
    CbBootKategorie->setEditText(QString());
    EdBootTyp->setReadOnly(true);
}

// From here on the mark stands for typing during this visit, which is what EdYardstExit asks for.
void TDialogBoot::EdYardstEnter() { EdYardst->setModified(false); }

// Accepts two or three digits from 0 to 9. "1a5" brings the first message and "7" the second, as
// the length is tested only if the characters are right. An empty text passes here and is caught
// when saving.
void TDialogBoot::EdYardstExit()
{
    const QString text = EdYardst->text();
    if (!EdYardst->isModified() || text.isEmpty())
        return;
    QString fehler;
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            fehler = QStringLiteral("Yardstick-Zahl nur als numerischen Wert eingeben!");
    if (fehler.isEmpty() && text.size() != 2 && text.size() != 3)
        fehler = QStringLiteral("Bitte die Yardstickzahl als zwei- oder dreistelligen Wert eingeben!");
    if (fehler.isEmpty())
        return;
    Dlg().MessageBox(MsgKind::Error, fehler, MsgButtons::Ok);
    EdYardst->clear();
    EdYardst->setModified(false);
    // Brings the user back to the emptied edit; with the mark reset, leaving it again untouched
    // brings no second message.
    EdYardst->setFocus();
}

// Trims and checks the type first, then the yardstick; each failure shows a message, puts the
// focus on the edit concerned and leaves the dialog open.
void TDialogBoot::BtnSpeichClick()
{
    SeglerEditieren();
    EdBootTyp->setText(OhneEndBlanks(EdBootTyp->text()));
    const QString boot = EdBootTyp->text();
    SeglerBootSetzen(&boot, nullptr);
    if (boot.isEmpty()) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Bitte einen Boots-Typ eingeben.\nOhne diese Angabe ist das Speichern nicht möglich!"),
                         MsgButtons::Ok);
        const QString leer;
        // Without a type the yardstick makes no sense either, so both fields of the sailor are
        // emptied. A missing yardstick below empties only its own field.
        SeglerBootSetzen(&leer, &leer);
        FokusWennMoeglich(EdBootTyp);
        return;
    }
    EdYardst->setText(OhneEndBlanks(EdYardst->text()));
    const QString yst = EdYardst->text();
    if (yst.isEmpty()) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Bitte eine Yardstickzahl eingeben.\nOhne diese Angabe macht das Speichern keinen Sinn!"),
                         MsgButtons::Ok);
        const QString leer;
        SeglerBootSetzen(nullptr, &leer);
        FokusWennMoeglich(EdYardst);
        return;
    }
    SeglerBootSetzen(nullptr, &yst);
    // Reset before the call, so that a 1 read afterwards comes from BootstypSpeichern and not from
    // an earlier use. In that case the entries stay for another try.
    SetDialogAntwort(0);
    BootstypSpeichern(boot, yst, EdAB->text(), EdDefinition->text(), CbBootKategorie->currentText(), EdBemerkung->text());
    if (DialogAntwort() == 1) {
        SetDialogAntwort(0);
        FokusWennMoeglich(EdBootTyp);
        return;
    }
    accept();
    Leeren();
    BootEditUnveraendert();
    // Set last, so that none of the steps before can change the answer the caller reads.
    SetDialogAntwort(2);
}

void TDialogBoot::BtnAbbrClick()
{
    accept();
    SeglerEditieren();
    // The message shows the type, so it must come before Leeren empties the edit.
    Dlg().MessageBox(MsgKind::Information,
                     QStringLiteral("Der Boots-Typ  \"") + EdBootTyp->text() + QStringLiteral("\"  wurde  n i c h t  gespeichert!"),
                     MsgButtons::Ok);
    Leeren();
    const QString leer;
    // Takes back what an earlier try at saving may have written to the sailor.
    SeglerBootSetzen(&leer, &leer);
    SetDialogAntwort(1);
}

} // namespace tmk
