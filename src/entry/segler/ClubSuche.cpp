/*
 * Lets the user pick a sailing club and writes its name and number to the place named by the Tag
 * of ListBoxClub. A click on a line takes the first two parts of it; closing without a pick goes
 * through OhneWahl, which empties the target. A new club is entered in DialogClub, after which the
 * list closes too.
 */
#include "entry/segler/ClubSuche.h"

#include "entry/dialoge/OptionenAnzeige.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/StammSuche.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/IniNamen.h"

#include <cmath>

namespace tmk {

TDlgClSuche *DlgClSuche = nullptr;

TDlgClSuche::TDlgClSuche(QWidget *parent) : TSuchListe(parent)
{
    setObjectName("DlgClSuche");
    setWindowTitle(QStringLiteral("Segelclub suchen ..."));
    ListBoxClub = ListeAufbauen("ListBoxClub", {11, 21, 75}, [this] { ListBoxClubClick(); });
    PaDlgClSucheUnten = PanelAufbauen("PaDlgClSucheUnten", 41);
    BtnDlgClNew = PanelKnopf(PaDlgClSucheUnten, "BtnDlgClNew", QStringLiteral("Neuer Club"), 8, 90);
    BtnDlgClClose = PanelKnopf(PaDlgClSucheUnten, "BtnDlgClClose", QStringLiteral("Schließen"), 8, 90);
    Connect(BtnDlgClClose, &QPushButton::clicked, this, [this] { BtnDlgClCloseClick(); });
    Connect(BtnDlgClNew, &QPushButton::clicked, this, [this] { BtnDlgClNewClick(); });
    resize(640, 380);
    FormCreate();
}

void TDlgClSuche::FormCreate()
{
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgClSuche"), this);
    SetDialogAntwort(0);
}

// At a panel width of 640 the middle is 320, so the buttons start at 222 and 320. The second is
// placed from the first, so the order matters.
void TDlgClSuche::FormResize()
{
    const int mitte = int(std::lround(PaDlgClSucheUnten->width() / 2.0));
    BtnDlgClNew->move(mitte - 98, BtnDlgClNew->y());
    BtnDlgClClose->move(BtnDlgClNew->x() + 98, BtnDlgClClose->y());
}

void TDlgClSuche::ListBoxClubClick()
{
    QStringList teile;
    if (!GewaehlteTeile(ListBoxClub, teile))
        return;
    const QString club = teile.value(0);
    // With this option on, the number is written as an empty text, and the column step below is
    // one shorter.
    const bool ohneNummer = OptionDSVUnterdrueckt();
    const QString nummer = ohneNummer ? QString() : teile.value(1);
    const int code = Tag(ListBoxClub);
    ZielPaarSchreiben(code, club, nummer);
    SetDialogAntwort(2);
    for (int c = 101; c <= 106; ++c)
        ClubEditUnveraendert(c);
    // Posts an edit still open in Segler, so the pick is stored before the grid column changes.
    Table &s = DataModule2->Segler;
    if (s.Active() && s.Editing())
        s.Post();
    // With the dialog's Tag at 1 the step is 2, or 1 without the number; with another Tag it is 1
    // or 0.
    if (code == 201)
        GitterSpalteAnPlatz(SeGridListSpalte + (Tag(this) == 1 ? 2 : 1) - (ohneNummer ? 1 : 0));
    accept();
}

// Writes empty texts for whatever code is set, then clears the modified marks that belong to it:
// one edit for 101 to 106, the three club edits for 201.
void TDlgClSuche::OhneWahl()
{
    SetDialogAntwort(1);
    SeglerEditieren();
    const int code = Tag(ListBoxClub);
    // Must be read before the target is written, so that it tells the earlier focus.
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
    OhneWahl();
    reject();
}

// Only the codes 101 to 103 have their edit marked as unchanged before the entry dialog opens.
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
