/*
 * Runs the groups page: it shows the state held in the global GrupParameter, opens the wizard at
 * the right step and writes group assignments to the table that GrupTabelle returns. GrupArt
 * steers most of it: kinds 4 and 5 are manual assignments in progress by "PKl" and by "Gruppe",
 * which BtnManualDoneClick turns into the finished kinds 1 and 2, and a reset goes back to 0.
 * GrupWfn separates the time before the first scored race from the time after it and decides which
 * buttons work. A typed cell passes through tvGridSeGrEditValueChanged, which checks it, fills the
 * dependent fields and posts the boat. FormA, DlgGrup and the page's widgets have to exist before
 * these functions are called.
 */
#include "entry/gruppen/GruppenSeite.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/gruppen/GruppenAssistent.h"
#include "platform/db/TableWalk.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "scoring/Gruppen.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QDateTime>

namespace tmk {

// With a fixed seed and the same row order, BtnRandomizeQualiClick hands out the same ranks again.
std::optional<quint32> GrupZufallSaat;

namespace {

DbGrid &Gitter() { return *FormA->cxGridSeGr; }

const QString kAendern = QStringLiteral("Die Gruppeneinteilung für alle Boote ist bereits abgeschlossen!\r\rMöchten "
                                        "Sie trotzdem noch die Gruppenzuordnung dieses Bootes ändern?");

// With fragen false the answer is no and the box does not appear, because && stops early. The
// callers pass the test for a finished assignment, so in the remaining kinds an entry is refused
// without a question.
bool AendernErlaubt(bool fragen)
{
    return fragen && Dlg().MessageBox(MsgKind::Warning, kAendern, MsgButtons::YesNo) == MrYes;
}

// The fifth slot holds the overall class, apart from the four group slots that PKlTippen compares
// with. An unset slot gives an empty text instead of "0", so SK1 is cleared then.
QString Slot5() { return GrupParameter.GrupKlassen[4] > 0 ? QString::number(GrupParameter.GrupKlassen[4]) : QString(); }

// A typed colour: accepted, it gives the boat the colour's pair class and the overall class.
void GruppeTippen(Table &t)
{
    Field &gruppe = t.FieldByName(QStringLiteral("Gruppe"));
    const QString text = gruppe.AsString().trimmed();
    bool angenommen = false;
    int farbe = -1;
    // Only a single character is looked up: "b" is taken as B and "X" brings the error box. An
    // empty cell or a longer text such as "BG" skips this block and is cleared without a message.
    if (text.size() == 1) {
        const QChar c = text.at(0).toUpper();
        for (size_t i = 0; i < GrupFarben.size(); ++i)
            if (GrupFarben[i] == c)
                farbe = int(i);
        if (farbe < 0)
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Ungültige Eingabe!\rGültige Gruppenbezeichnugen sind B, G, R, und Y."),
                             MsgButtons::Ok);
        else
            angenommen = GrupParameter.GrupArt == 5 || AendernErlaubt(GrupParameter.GrupArt == 2);
    }
    if (angenommen) {
        // farbe is a valid index here, because an entry is accepted only after a colour was found.
        // The same index selects the letter in GrupFarben and its class in GrupPaarKlassen, so
        // both must keep the same order.
        const int kl = GrupPaarKlassen[size_t(farbe)];
        gruppe.SetAsString(QString(GrupFarben[size_t(farbe)]));
        t.FieldByName(QStringLiteral("PKl")).SetAsString(kl > 0 ? QString::number(kl) : QString());
        t.FieldByName(QStringLiteral("SK1")).SetAsString(Slot5());
    } else {
        // A refused or emptied group clears all three fields, so that no class is left behind
        // without its group.
        for (const char *feld : {"Gruppe", "PKl", "SK1"})
            t.FieldByName(QLatin1String(feld)).SetAsString(QString());
    }
}

// A typed primary class, checked once its cell is committed: a class of a group slot is
// accepted (and brings the overall class), another number is refused with a box, anything else
// quietly.
void PKlTippen(Table &t)
{
    const QString text = t.FieldByName(QStringLiteral("PKl")).AsString().trimmed();
    bool zahl = false;
    const int kl = text.toInt(&zahl);
    bool angenommen = false;
    if (zahl) {
        bool slot = false;
        // Slots holding 0 are skipped, so a typed 0 matches nothing and is refused with the box
        // like any other unknown number.
        for (int n = 0; n < 4; ++n)
            slot = slot || (GrupParameter.GrupKlassen[size_t(n)] > 0 && GrupParameter.GrupKlassen[size_t(n)] == kl);
        if (!slot) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Ungültige Eingabe!\rBitte die Klassennummer einer gültigen Primärklasse "
                                            "eingeben!"),
                             MsgButtons::Ok);
        } else {
            // During a manual assignment, kind 4, the class is taken at once. Kinds 1 and 3 ask
            // first, and the others refuse without a box.
            const int art = GrupParameter.GrupArt;
            angenommen = art == 4 || AendernErlaubt(art == 1 || art == 3);
        }
    }
    // Written back from the parsed number, so "07" is stored as "7".
    t.FieldByName(QStringLiteral("PKl")).SetAsString(angenommen ? QString::number(kl) : QString());
    t.FieldByName(QStringLiteral("SK1")).SetAsString(angenommen ? Slot5() : QString());
}

// For handlers without parameters. BtnGrNeuClick takes one and is therefore connected separately
// in GruppenSeiteVerbinden.
void KnopfVerbinden(QPushButton *b, void (*handler)())
{
    Connect(b, &QPushButton::clicked, FormA, [handler] { handler(); });
}

} // namespace

// ---------------------------------------------------------------- grid

std::vector<Bookmark> GrupGitterFolge()
{
    std::vector<Bookmark> folge;
    DbGrid &g = Gitter();
    // Rows without a record give bookmark 0 and are left out, so the list can be shorter than
    // RowCount. Callers take it before they edit, which keeps their walk independent of rows
    // moving in the grid.
    for (int row = 0; row < g.RowCount(); ++row)
        if (const Bookmark b = g.RecordAt(row); b != 0)
            folge.push_back(b);
    return folge;
}

// Callers use the result without a null check, so the field must belong to a column created in
// GruppenSeiteAufbauen.
DbGridColumn *GrupSpalte(const char *feld)
{
    return Gitter().ColumnByName(QStringLiteral("tvGridSeGr") + QLatin1String(feld));
}

void GrupSpaltenEditierbar(bool gruppe, bool pkl)
{
    GrupSpalte("Gruppe")->SetReadOnly(!gruppe);
    GrupSpalte("PKl")->SetReadOnly(!pkl);
}

void tvGridSeGrEditValueChanged(DbGridColumn *spalte)
{
    Table *t = GrupTabelle();
    if (t == nullptr || spalte == nullptr)
        return;
    // Only these two columns are checked. A value typed in another column, such as the
    // qualification rank, goes straight on to the post.
    if (spalte == GrupSpalte("Gruppe"))
        GruppeTippen(*t);
    else if (spalte == GrupSpalte("PKl"))
        PKlTippen(*t);
    // What the check made of the cell stands: the open editor shows it and must not write the
    // typed text again when the post below takes what the editors hold.
    Gitter().RevertEditText();
    if (t->Editing())
        t->Post();
}

// Only "Gruppe" is taken over while typing, as one letter is a complete entry. A class number can
// have two digits: taken over at once, 12 would already be checked as 1.
void tvGridSeGrEditChanged(DbGridColumn *spalte)
{
    if (GrupTabelle() != nullptr && spalte == GrupSpalte("Gruppe"))
        Gitter().PostEditValue();
}

// ---------------------------------------------------------------- the page

void GruppenSeiteEinrichten()
{
    TFormA &f = *FormA;
    TDlgGrup &d = *DlgGrup;
    const TGrupParameter &g = GrupParameter;
    d.SpinDlg2->SetValue(g.GrupZahl);
    GrupKlassenErmitteln();
    // The pairing is shown on two wizard steps, so both sets of radio buttons are kept alike. A
    // pairing of 0 leaves them as they are.
    switch (g.GrupPaare) {
    case 1:
        d.RBtn1Dlg5->setChecked(true);
        d.RBtn1Dlg13->setChecked(true);
        break;
    case 2:
        d.RBtn2Dlg5->setChecked(true);
        d.RBtn2Dlg13->setChecked(true);
        break;
    case 3:
        d.RBtn3Dlg5->setChecked(true);
        d.RBtn3Dlg13->setChecked(true);
        break;
    default: break;
    }
    // Kinds 1 and 4 share the choice in the first step, as do 2 and 5; the second button tells the
    // finished assignment from the manual one. Kind 3 leaves the wizard's choice unchanged. The
    // three buttons set for kind 0 are set again from GrupWfn further down, which has the last
    // word.
    switch (g.GrupArt) {
    case 0:
        f.BtnAnfang->setEnabled(true);
        f.BtnGrNeu->setEnabled(false);
        f.BtnFinal->setEnabled(false);
        break;
    case 1:
        d.RBtn1Dlg1->setChecked(true);
        d.RBtn1Dlg11->setChecked(true);
        break;
    case 2:
        d.RBtn2Dlg1->setChecked(true);
        d.RBtn1Dlg12->setChecked(true);
        DlgGrupPaareSetzen();
        break;
    case 4:
        d.RBtn1Dlg1->setChecked(true);
        d.RBtn2Dlg11->setChecked(true);
        break;
    case 5:
        d.RBtn2Dlg1->setChecked(true);
        d.RBtn2Dlg12->setChecked(true);
        DlgGrupPaareSetzen();
        break;
    default: break;
    }
    // At most one of the two columns takes typing, the one the kind assigns by. Kind 0 leaves both
    // settings as they were.
    if (g.GrupArt == 1 || g.GrupArt == 3 || g.GrupArt == 4)
        GrupSpaltenEditierbar(false, true);
    else if (g.GrupArt == 2 || g.GrupArt == 5)
        GrupSpaltenEditierbar(true, false);
    const bool gewertet = g.GrupWfn;
    f.LaDlgGr2->setText((gewertet ? f.BtnGrNeu : f.BtnAnfang)->text());
    for (QPushButton *b : {f.BtnAnfang, f.BtnRandomizeQuali, f.BtnReset})
        b->setEnabled(!gewertet);
    for (QPushButton *b : {f.BtnGrNeu, f.BtnFinal})
        b->setEnabled(gewertet);
    // The grid shows the rank that grouping goes by: the qualification rank before the first
    // scored race, the overall rank afterwards.
    GrupSpalte("QualRg")->SetVisible(!gewertet);
    GrupSpalte("GesamtRg")->SetVisible(gewertet);
    GrupSpalte("Gruppe")->SetVisible(g.GrupArt == 2 || g.GrupArt == 5);
    f.BtnManualDone->setEnabled(g.GrupArt == 4 || g.GrupArt == 5);
}

void BtnAnfangClick()
{
    if (GrupParameter.GrupWfn) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("In der Gruppenwertung wurden bereits Wettfahrten gesegelt und gewertet!\rEine "
                                        "\"Gruppenbildung vor dem ersten Start\" ist nicht mehr möglich!\r\rBitte "
                                        "Starten Sie den Dialog \"Neue Gruppenbildung nach gesegelten "
                                        "Wettfahrten\"!"),
                         MsgButtons::Ok);
        return;
    }
    GrupKlassenErmitteln();
    TDlgGrup &d = *DlgGrup;
    // A new start forgets the steps visited before. The tag of BtnWeiter holds the current step
    // number, so it is set to 1 together with opening step 1, and there is nothing to go back to.
    d.GrupSchrittVorher.fill(0);
    SetTag(d.BtnWeiter, 1);
    d.BtnZurueck->setEnabled(false);
    DlgGrupSchritt(1);
}

void BtnGrNeuClick(bool final)
{
    TFormA &f = *FormA;
    TDlgGrup &d = *DlgGrup;
    const TGrupParameter &g = GrupParameter;
    // Cleared before the checks, so a refused start leaves no target step behind.
    SetTag(f.BtnGrNeu, 0);
    if (!g.GrupWfn) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("In der Gruppenwertung wurden bisher noch keine Wettfahrten gesegelt und "
                                        "gewertet!\rBitte Starten Sie den Dialog \"Gruppenbildung vor dem ersten "
                                        "Start\"!"),
                         MsgButtons::Ok);
        return;
    }
    if (g.GrupArt == 3) {
        const QString frage =
            final ? QStringLiteral("In der Gruppenwertung haben bereits die Finalläufe begonnen!\rVorsicht! Wenn bereits "
                                   "Finalläufe gewertet wurden, kann eine Änderung der Gruppen zu Fehlern führen!\r\r"
                                   "Möchten Sie trotzdem Änderungen vornehmen?")
                  : QStringLiteral("In der Gruppenwertung haben bereits die Finalläufe begonnen!\rVorsicht! Eine "
                                   "Änderung der Gruppen kann zu Fehlern führen!\r\rMöchten Sie trotzdem Änderungen "
                                   "vornehmen?");
        if (Dlg().MessageBox(MsgKind::Confirmation, frage, MsgButtons::YesNo) != MrYes)
            return;
    } else if (g.GrupArt != 1 && g.GrupArt != 2) {
        return;
    }
    // Clears entries 1 to 10, since the end iterator is exclusive; entry 0 is kept.
    std::fill(d.GrupSchrittVorher.begin() + 1, d.GrupSchrittVorher.begin() + 11, 0);
    // The tag of BtnGrNeu keeps the step this run is heading for: 8 for the finals, otherwise 6 or
    // 7 by the wizard's first choice, which GruppenSeiteEinrichten has set from the kind.
    SetTag(f.BtnGrNeu, final ? 8 : d.RBtn1Dlg1->isChecked() ? 6 : 7);
    // Step 10 comes first unless its check box is ticked. For a boat assignment of kind 1 outside
    // the finals, the target is 6: unticked, the wizard opens at 10 with 6 remembered, and ticked,
    // it opens at 6 directly.
    SetTag(d.BtnWeiter, d.ChBoxDlg10->isChecked() ? Tag(f.BtnGrNeu) : 10);
    d.BtnZurueck->setEnabled(false);
    DlgGrupSchritt(Tag(d.BtnWeiter));
}

void BtnManualDoneClick()
{
    TFormA &f = *FormA;
    TDlgGrup &d = *DlgGrup;
    TGrupParameter &g = GrupParameter;
    DbGrid &grid = Gitter();
    // The column the manual assignment fills. One empty cell in it ends the function before
    // anything is changed, so the kind stays manual and typing can go on.
    DbGridColumn *spalte = GrupSpalte(g.GrupArt == 4 ? "PKl" : "Gruppe");
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.CellText(row, spalte).trimmed().isEmpty()) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Bei mindestens einem Boote fehlt noch die Gruppenzuordnung!\r\rBitte "
                                            "stellen Sie sicher, dass alle Boote einer Gruppe zugeordnet sind,\rbevor "
                                            "Sie den Schalter \"Ende der Manuellen Gruppenbildung\" anklicken."),
                             MsgButtons::Ok);
            return;
        }
    if (grid.RowCount() > 0)
        grid.SetFocusedRow(0);
    if (g.GrupArt == 4) {
        g.GrupArt = 1;
        d.RBtn1Dlg1->setChecked(true);
        d.RBtn1Dlg11->setChecked(true);
    } else if (g.GrupArt == 5) {
        // The radio buttons follow the new kind at once, because BtnGrNeuClick reads the wizard's
        // choice and not GrupArt to pick its step.
        g.GrupArt = 2;
        d.RBtn2Dlg1->setChecked(true);
        d.RBtn1Dlg12->setChecked(true);
        DlgGrupPaareSetzen();
    }
    f.BtnManualDone->setEnabled(false);
    GrupArtSpeichern();
}

void BtnRandomizeQualiClick()
{
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Hier können Sie die \"Quali\"-Spalte mit Zufallszahlen füllen.\rDies ist "
                                        "sinnvoll, wenn keine Qualifikationsränge aus einer Rangliste vorliegen,\rund "
                                        "die \"Quali\"-Spalte auch nicht manuell gefüllt werden soll.\r\rMöchten Sie "
                                        "jetzt den Zufallsgenerator starten?"),
                         MsgButtons::YesNo) != MrYes)
        return;
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    WaitCursor sanduhr;
    t->Refresh();
    DbGrid &grid = Gitter();
    // Taken after the refresh and before the sorting is cleared, so the list has the order the
    // user saw.
    std::vector<Bookmark> offen = GrupGitterFolge();
    grid.ClearSorting();
    {
        TableWalk halt(*t, TableWalk::FreezeOnly);
        // Without a seed the milliseconds of the clock are cut to 32 bits, which is enough to
        // differ from run to run.
        QRandomGenerator zufall(GrupZufallSaat.value_or(quint32(QDateTime::currentMSecsSinceEpoch())));
        Field &quali = t->FieldByName(QStringLiteral("QualRg"));
        int zaehler = 0;
        while (!offen.empty()) {
            // Draws without putting back, so each rank is given once. For boats a, b, c and the
            // draws 1, 1, 0, b gets rank 1, c gets 2 and a gets 3.
            const size_t i = size_t(zufall.bounded(quint32(offen.size())));
            if (t->BookmarkValid(offen[i])) {
                t->GotoBookmark(offen[i]);
                t->Edit();
                quali.SetAsInteger(++zaehler);
                t->Post();
            }
            // Removed even when the bookmark is no longer valid, otherwise the loop could not end.
            // Such a boat uses up no rank, so the ranks stay without gaps.
            offen.erase(offen.begin() + qsizetype(i));
        }
    }
    if (grid.RowCount() > 0)
        grid.SetFocusedRow(0);
}

void BtnResetClick()
{
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Vor dem ersten Start können Sie hier bisherige Gruppeneinteilungen \rlöschen "
                                        "und so wieder eine Grundstellung vornehmen.\rDie Spalten \"Gruppe\" und "
                                        "\"P-Kl\" werden dabei gelöscht.\r\rSoll die Grundstellung jetzt durchführt "
                                        "werden?"),
                         MsgButtons::YesNo) != MrYes)
        return;
    TGrupParameter &g = GrupParameter;
    // The parameters are reset and saved only with an open regatta. GrupZahl is not touched.
    if (DataModule2 != nullptr && DataModule2->Regatta.Active()) {
        g.GrupArt = 0;
        g.GrupPaare = g.GrupGoldZahl = g.GrupGoldKlNr = g.GrupSilberKlNr = 0;
        g.GrupWfn = false;
        GrupParameterSpeichern();
        FormA->BtnManualDone->setEnabled(false);
    }
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    t->Refresh();
    // Tested after the reset above: with an open regatta GrupWfn is false by now and the boats are
    // cleared. Otherwise its previous value decides.
    if (!g.GrupWfn) {
        const std::vector<Bookmark> folge = GrupGitterFolge();
        TableWalk halt(*t, TableWalk::FreezeOnly);
        for (Bookmark b : folge) {
            if (!t->BookmarkValid(b))
                continue;
            t->GotoBookmark(b);
            t->Edit();
            // The qualification ranks stay, so a new grouping can start from them.
            for (const char *feld : {"PKl", "Gruppe", "SK1"})
                t->FieldByName(QLatin1String(feld)).SetAsString(QString());
            t->Post();
        }
    }
    if (Gitter().RowCount() > 0)
        Gitter().SetFocusedRow(0);
}

void GruppenSeiteVerbinden()
{
    // Runs after GruppenSeiteAufbauen, because the buttons, the grid and its columns are used
    // without null checks.
    TFormA &f = *FormA;
    KnopfVerbinden(f.BtnAnfang, BtnAnfangClick);
    Connect(f.BtnGrNeu, &QPushButton::clicked, &f, [] { BtnGrNeuClick(false); });
    Connect(f.BtnFinal, &QPushButton::clicked, &f, [] { BtnGrNeuClick(true); });
    KnopfVerbinden(f.BtnManualDone, BtnManualDoneClick);
    KnopfVerbinden(f.BtnRandomizeQuali, BtnRandomizeQualiClick);
    KnopfVerbinden(f.BtnReset, BtnResetClick);

    DbGrid &g = *f.cxGridSeGr;
    g.SetEditing(true);
    // Enter commits the cell and moves on to the next one, in the grid's own way: the work
    // form's Enter-as-Tab leaves this grid and its cell editors alone.
    g.SetEnterMovesToNextCell(true);
    f.EnterFilter->PassThrough(&g);
    // These columns stay read-only for good; SK1 is filled by the checks of a typed group or
    // class. "Gruppe" and "PKl" are switched by GrupSpaltenEditierbar.
    for (const char *nurLesen : {"Nat", "SNr", "StmName", "StmVName", "StmClub", "GesamtRg", "SK1"})
        GrupSpalte(nurLesen)->SetReadOnly(true);
    GrupSpalte("Gruppe")->SetCharCase(CharCase::Upper);
    g.OnEditValueChanged = tvGridSeGrEditValueChanged;
    g.OnEditChanged = tvGridSeGrEditChanged;
    // The sail-number header sorts by the full key, ascending and descending in turn.
    DbGridColumn *snr = GrupSpalte("SNr");
    // The grid's own sorting is off for this column, so a click runs only the handler, which sorts
    // by the column SSNr instead.
    snr->SetSortingEnabled(false);
    snr->OnHeaderClick = [&g] { SortierungUmschalten(g, GrupSpalte("SSNr")); };
}

} // namespace tmk
