/*
 * Lets the user pick a boat type from the table Bo and writes type and yardstick to the place
 * named by the Tag of ListBoxBoot. ListeFuellen reads the table into tab-separated lines, and a
 * click splits the chosen line again. The dialog can end with a pick, without one through
 * OhneWahl, or through DialogBoot for a new type. The answer set with SetDialogAntwort tells how
 * it ended: 0 at creation, 1 without a pick, 2 after one.
 */
#include "entry/segler/BootstypSuche.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/StammSuche.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/IniNamen.h"
#include "store/Stammdaten.h"

#include <cmath>

namespace tmk {

TDlgBoSuche *DlgBoSuche = nullptr;

TDlgBoSuche::TDlgBoSuche(QWidget *parent) : TSuchListe(parent)
{
    setObjectName("DlgBoSuche");
    setWindowTitle(QStringLiteral("Bootstyp suchen ..."));
    // The five tab positions separate the six fields that BootZeile joins.
    ListBoxBoot = ListeAufbauen("ListBoxBoot", {26, 31, 34, 43, 61}, [this] { ListBoxBootClick(); });
    PaDlgBoSucheUnten = PanelAufbauen("PaDlgBoSucheUnten", 66);
    ChBoxDlgBo1 = new QCheckBox(QStringLiteral("Nur aktivierte (x) Boote zeigen?"), PaDlgBoSucheUnten);
    ChBoxDlgBo1->setObjectName("ChBoxDlgBo1");
    ChBoxDlgBo2 = new QCheckBox(QStringLiteral("Gewählte Boote automatisch aktivieren (x)?"), PaDlgBoSucheUnten);
    ChBoxDlgBo2->setObjectName("ChBoxDlgBo2");
    for (QCheckBox *c : {ChBoxDlgBo1, ChBoxDlgBo2}) {
        c->setChecked(true);
        c->adjustSize();
        // The horizontal place is provisional; FormResize sets it.
        c->move(0, 6);
    }
    BtnDlgBoNew = PanelKnopf(PaDlgBoSucheUnten, "BtnDlgBoNew", QStringLiteral("Neuer Bootstyp"), 33, 100);
    BtnDlgBoClose = PanelKnopf(PaDlgBoSucheUnten, "BtnDlgBoClose", QStringLiteral("Schließen"), 33, 100);
    Connect(BtnDlgBoClose, &QPushButton::clicked, this, [this] { BtnDlgBoCloseClick(); });
    Connect(BtnDlgBoNew, &QPushButton::clicked, this, [this] { BtnDlgBoNewClick(); });
    // Connected to clicked, which a setChecked in code does not emit, so only the user's click
    // refills the list.
    Connect(ChBoxDlgBo1, &QCheckBox::clicked, this, [this] { ChBoxDlgBo1Click(); });
    resize(760, 400);
    FormCreate();
}

void TDlgBoSuche::FormCreate()
{
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgBoSuche"), this);
    SetDialogAntwort(0);
}

// Arranges the controls around the middle of the panel. At a width of 760 the middle is 380, which
// puts the buttons at 280 and 385 and the check boxes at 177 and 457. BtnDlgBoNew must move first,
// as the others are placed from it.
void TDlgBoSuche::FormResize()
{
    const int mitte = int(std::lround(PaDlgBoSucheUnten->width() / 2.0));
    BtnDlgBoNew->move(mitte - 100, BtnDlgBoNew->y());
    BtnDlgBoClose->move(BtnDlgBoNew->x() + 105, BtnDlgBoClose->y());
    ChBoxDlgBo1->move(BtnDlgBoNew->x() - 103, ChBoxDlgBo1->y());
    ChBoxDlgBo2->move(BtnDlgBoClose->x() + 72, ChBoxDlgBo2->y());
}

// The order of the fields is fixed: ListBoxBootClick takes part 0 as the type and part 1 as the
// yardstick.
QString TDlgBoSuche::BootZeile(Table &bo)
{
    QStringList teile;
    for (const char *feld : {"Boot", "Ystick", "AB", "Def", "Kategorie", "Bemerkung"})
        teile << bo.FieldByName(QLatin1String(feld)).AsString();
    return teile.join(QLatin1Char('\t'));
}

void TDlgBoSuche::ListeFuellen(const QString &suchText)
{
    Table &bo = DataModule2->Bo;
    ListBoxBoot->clear();
    if (!bo.Active())
        return;
    // Filter and index are reset first, so that a setting left by earlier use neither hides
    // entries nor changes the order searched.
    bo.SetFiltered(false);
    bo.SetIndexName(QString());
    if (suchText.isEmpty())
        bo.First();
    else
        bo.FindNearest({suchText.toLower()});
    // BooteAlleZeigen overrides the check box. Otherwise only entries with "x" or "X" in Aktiv are
    // listed.
    const bool alle = !ChBoxDlgBo1->isChecked() || BooteAlleZeigen;
    for (; !bo.Eof(); bo.Next()) {
        const QString aktiv = bo.FieldByName(QStringLiteral("Aktiv")).AsString();
        if (alle || aktiv.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
            ListBoxBoot->AddItem(BootZeile(bo));
    }
}

// Refills the list from the text in EdBoot, so it starts near the same type as before. With
// BooteAlleZeigen, or if the edit is not found, the text stays empty and the list starts at the
// first entry.
void TDlgBoSuche::ChBoxDlgBo1Click()
{
    if (!DataModule2->Bo.Active())
        return;
    QString text;
    if (!BooteAlleZeigen && FormA)
        if (auto *ed = qobject_cast<QLineEdit *>(FormA->SeglerFelder.value(QStringLiteral("EdBoot"))))
            text = ed->text();
    ListeFuellen(text);
}

void TDlgBoSuche::ListBoxBootClick()
{
    QStringList teile;
    // Without a usable selection nothing is written and the dialog stays open.
    if (!GewaehlteTeile(ListBoxBoot, teile))
        return;
    const QString boot = teile.value(0);
    // Only the digits 0 to 9 are kept, so "105 *" becomes "105".
    QString yst;
    for (QChar c : teile.value(1))
        if (c.isDigit() && c.unicode() < 128)
            yst += c;
    const int code = Tag(ListBoxBoot);
    ZielPaarSchreiben(code, boot, yst);
    BootEditUnveraendert();
    SetDialogAntwort(2);
    // After a pick for the grid the column moves on by 2 if the dialog's Tag is 1, otherwise by 1.
    if (code == 202)
        GitterSpalteAnPlatz(SeGridListSpalte + (Tag(this) == 1 ? 2 : 1));
    Table &bo = DataModule2->Bo;
    if (bo.Active() && ChBoxDlgBo2->isChecked()) {
        // The first entry of the type becomes active; the look-up view is unfiltered again after.
        AufSuchAnsicht(bo, 0, [&] {
            // Narrows the view to the picked type; if nothing is left, nothing is written.
            FilterBoot(boot);
            if (!bo.IsEmpty()) {
                bo.Edit();
                bo.FieldByName(QStringLiteral("Aktiv")).SetAsString(QStringLiteral("x"));
                bo.Post();
            }
        });
    }
    accept();
}

// Clears type and yardstick at the target for the codes 107 and 202; for other codes nothing is
// written.
void TDlgBoSuche::OhneWahl()
{
    SetDialogAntwort(1);
    SeglerEditieren();
    const int code = Tag(ListBoxBoot);
    if (code == 107) {
        ZielPaarSchreiben(code, QString(), QString());
    } else if (code == 202) {
        // Read before the write, so that it tells the focus as it was until then.
        const bool warFokussiert = GitterZeileFokussiert();
        ZielPaarSchreiben(code, QString(), QString());
        if (warFokussiert)
            GitterSpalteFokussieren(0);
    }
    BootEditUnveraendert();
}

void TDlgBoSuche::BtnDlgBoCloseClick()
{
    OhneWahl();
    reject();
}

// Opens the entry dialog with the type unlocked, as DialogBoot keeps that edit read-only
// otherwise. The list closes afterwards whatever the outcome; the answer is left as DialogBoot set
// it.
void TDlgBoSuche::BtnDlgBoNewClick()
{
    if (Tag(ListBoxBoot) == 107)
        BootEditUnveraendert();
    if (DialogBoot) {
        DialogBoot->EdBootTyp->setReadOnly(false);
        DialogBoot->exec();
    }
    accept();
}

} // namespace tmk
