/*
 * Lets the user pick a sailing club from a list and writes its name and number to the place that
 * opened the dialog. The tag of ListBoxClub says which place that is: 101 to 106 for club edits,
 * 201 for the sailors grid. The outcome travels through DialogAntwort: 0 while open, 1 for closed
 * without a pick, 2 for a pick. Hiding the dialog with the answer still at 0 runs OhneWahl, so
 * each path that has done its own work must set the answer before it closes the dialog.
 */
#include "entry/DlgClSucheU.h"

#include "entry/DialogClubU.h"
#include "entry/StammSuche.h"
#include "entry/UnitA.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Fenster.h"
#include "store/Optionen.h"

#include <QHideEvent>
#include <QVBoxLayout>
#include <cmath>

namespace tmk {

TDlgClSuche *DlgClSuche = nullptr;

TDlgClSuche::TDlgClSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgClSuche");
    setWindowTitle(QStringLiteral("Segelclub suchen ..."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ListBoxClub = new TabbedListBox(this);
    ListBoxClub->setObjectName("ListBoxClub");
    ListBoxClub->SetPopup(false);
    ListBoxClub->SetTabStops({11, 21, 75});
    layout->addWidget(ListBoxClub, 1);
    PaDlgClSucheUnten = new QFrame(this);
    PaDlgClSucheUnten->setObjectName("PaDlgClSucheUnten");
    PaDlgClSucheUnten->setFrameShape(QFrame::StyledPanel);
    PaDlgClSucheUnten->setFixedHeight(41);
    layout->addWidget(PaDlgClSucheUnten);
    BtnDlgClNew = new QPushButton(QStringLiteral("Neuer Club"), PaDlgClSucheUnten);
    BtnDlgClNew->setObjectName("BtnDlgClNew");
    BtnDlgClClose = new QPushButton(QStringLiteral("Schließen"), PaDlgClSucheUnten);
    BtnDlgClClose->setObjectName("BtnDlgClClose");
    // The x position 0 is provisional, as FormResize centres the pair. Without autoDefault, Enter
    // in the dialog does not press one of these buttons.
    for (QPushButton *b : {BtnDlgClNew, BtnDlgClClose}) {
        b->setGeometry(0, 8, 90, 25);
        b->setAutoDefault(false);
    }
    ListBoxClub->OnClick = [this] { ListBoxClubClick(); };
    ListBoxClub->OnTake = [this](int, const QString &) { ListBoxClubClick(); };
    Connect(BtnDlgClClose, &QPushButton::clicked, this, [this] { BtnDlgClCloseClick(); });
    Connect(BtnDlgClNew, &QPushButton::clicked, this, [this] { BtnDlgClNewClick(); });
    // The default size is set before FormCreate, so it cannot overwrite a geometry that
    // FensterLaden applies there.
    resize(640, 380);
    FormCreate();
}

void TDlgClSuche::FormCreate()
{
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgClSuche"), this);
    SetDialogAntwort(0);
}

void TDlgClSuche::FormShow() { SetDialogAntwort(0); }

// An answer of 1 or 2 means that OhneWahl or a pick has already written the target, which must not
// be emptied again here.
void TDlgClSuche::FormHide()
{
    if (DialogAntwort() == 0)
        OhneWahl();
}

void TDlgClSuche::FormResize()
{
    // With a panel 640 wide the middle is 320, so the left button starts at 222 and the right one
    // at 320, which leaves 8 pixels between the 90 pixel wide buttons.
    const int mitte = int(std::lround(PaDlgClSucheUnten->width() / 2.0));
    BtnDlgClNew->move(mitte - 98, BtnDlgClNew->y());
    BtnDlgClClose->move(BtnDlgClNew->x() + 98, BtnDlgClClose->y());
}

void TDlgClSuche::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window, and must not reset the answer of a dialog that is still in use.
    if (!e->spontaneous())
        Guarded([this] { FormShow(); });
}

void TDlgClSuche::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        Guarded([this] { FormHide(); });
}

void TDlgClSuche::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TDlgClSuche::ListBoxClubClick()
{
    const int zeile = ListBoxClub->ItemIndex();
    if (zeile < 0) {
        accept(); // the answer is still 0: the hide handler takes it as closed without a pick
        return;
    }
    // A row holds the club and its number separated by a tab; value() yields an empty string if a
    // part is missing.
    const QStringList teile = ListBoxClub->Item(zeile).split(QLatin1Char('\t'));
    const QString club = teile.value(0);
    const bool ohneNummer = OptionDSVUnterdrueckt();
    const QString nummer = ohneNummer ? QString() : teile.value(1);
    const int code = Tag(ListBoxClub);
    ZielPaarSchreiben(code, club, nummer);
    // Must precede accept(), whose hide event would otherwise find 0 and empty the target just
    // written.
    SetDialogAntwort(2);
    for (int c = 101; c <= 106; ++c)
        ClubEditUnveraendert(c);
    Table &s = DataModule2->Segler;
    if (s.Active() && s.Editing())
        s.Post();
    // With tag 1 the column offset is 2, otherwise 1, and a suppressed number column takes one
    // off: tag 1 without numbers gives SeGridListSpalte + 1.
    if (code == 201)
        GitterSpalteAnPlatz(SeGridListSpalte + (Tag(this) == 1 ? 2 : 1) - (ohneNummer ? 1 : 0));
    accept();
}

void TDlgClSuche::OhneWahl()
{
    SetDialogAntwort(1);
    SeglerEditieren();
    const int code = Tag(ListBoxClub);
    // Read before the target is written, so the later choice of column rests on the focus as it
    // was on entry.
    const bool warFokussiert = GitterZeileFokussiert();
    ZielPaarSchreiben(code, QString(), QString());
    if (code >= 101 && code <= 106)
        ClubEditUnveraendert(code);
    if (code == 201) {
        if (warFokussiert)
            GitterSpalteFokussieren(0);
        DreiClubEditsUnveraendert();
    }
}

void TDlgClSuche::BtnDlgClCloseClick()
{
    // Sets the answer to 1 before reject() hides the dialog, so FormHide does not run OhneWahl a
    // second time.
    OhneWahl();
    reject();
}

void TDlgClSuche::BtnDlgClNewClick()
{
    const int code = Tag(ListBoxClub);
    if (code >= 101 && code <= 103)
        ClubEditUnveraendert(code);
    if (DialogClub) {
        DialogClub->EdClub->setReadOnly(false);
        DialogClub->exec();
    }
    accept();
}

} // namespace tmk
