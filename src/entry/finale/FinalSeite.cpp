// The page "Finale": planning, taking over and undoing a championship final.
#include "entry/finale/FinalSeite.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/Finale.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Optionen.h"

#include <algorithm>
#include <cmath>

namespace tmk {

namespace {

// Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3. The points multiplier
// is read without it to keep its fraction.
int Wert(const SpinEdit *s) { return int(std::lround(s->Value())); }

// The leading line break lets the sentence be appended to the refusals about the fleet classes.
const QString kAuchOhneFlotte =
    QStringLiteral("\rAuch wenn das Flottenfinale nicht gesegelt wird, ist die Angabe der Primärklasse erforderlich.");

// The grid of the qualification result in the order of the overall ranks, its first row current.
void NachRangZeigen()
{
    // FormA is used without a test, so callers must have made sure that the form exists.
    DbGrid &g = *FormA->cxGridSeMei;
    AufsteigendZeigen(g, g.ColumnByName(QStringLiteral("tvGridSeMeiGesamtRg")));
}

// The class field and the role it gives.
FinalFeld FeldArt(const TFormA &f, const SpinEdit *feld)
{
    if (feld == f.SpinEdFinalPKl)
        return FinalFeld::Finale;
    if (feld == f.SpinEdFlott1PKl || feld == f.SpinEdFlott2PKl || feld == f.SpinEdFlott3PKl)
        return FinalFeld::Flotte;
    // What remains is SpinEdFlottenSKl or SpinEdGesamtSKl: FinalFeldVerlassen has already dealt
    // with the race and the number of boats before it asks for the role.
    return FinalFeld::Sekundaer;
}

} // namespace

// Writes the starting values into the edits only; MOFParameter changes when the page is read
// afterwards. A 0 in the race or a class edit means "not chosen", and the take-over tests for just
// that value.
void FinalFelderVorgeben()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    f.SpinEdFinalWF->SetValue(0);
    f.SpinEdFlottGrup->SetValue(1);
    f.SpinEdFinalBoote->SetValue(10);
    for (SpinEdit *s : {f.SpinEdFinalPKl, f.SpinEdFlott1PKl, f.SpinEdFlott2PKl, f.SpinEdFlott3PKl,
                        f.SpinEdFlottenSKl, f.SpinEdGesamtSKl})
        s->SetValue(0);
    f.SpinEdPktMulti->SetValue(2.0);
}

// Resets the page and the class roles for a new or cancelled plan. MOFParameter itself keeps its
// class numbers here, so a caller that wants the reset in the parameters has to read the page
// next.
void FinalParamHilfe()
{
    TMOFParameter &m = MOFParameter;
    // Taken from the stored number of groups and not from the edit, which the next call sets back
    // to 1. A plan with 2 or 3 groups gives true, one with a single group false.
    m.FlottMehrere = m.FlottGrup > 1;
    FinalFelderVorgeben();
    FinalRollenLoeschen();
}

// Takes back the boat assignment of the plan passed in, then shows the grid by rank and locks the
// planning. The plan is a parameter because MOFParameter may already hold the reset values by the
// time this runs.
void FinalVorschau(const TMOFParameter &plan)
{
    FinalZuordnungLoeschen(plan);
    if (FormA && DataModule2->SeMei.Active())
        NachRangZeigen();
    BereichSperren(34);
    if (FormA)
        FormA->ChBoxFinalFlotte->setEnabled(false);
}

// Runs after the click has changed the box, so isChecked() is the state the user asks for.
// Unchecking is refused once the final is scored, needs a confirmation while a final is planned,
// and otherwise just resets. Checking asks for a confirmation and then opens the fields, but
// FinalParam stays false until the take-over. Setting the box from code emits no clicked signal,
// so putting it back does not start this handler again.
void CbFinalParamClick()
{
    TFormA &f = *FormA;
    TMOFParameter &m = MOFParameter;
    if (!f.PageControl1->TabVisible(f.TSheetMO_F))
        return;
    if (!f.CbFinalParam->isChecked()) {
        // A scored final outranks the question about the plan, so this test comes first; the box
        // is checked again before the message appears.
        if (m.FinalWfGewertet) {
            f.CbFinalParam->setChecked(true);
            Dlg().MessageBox(
                MsgKind::Information,
                QStringLiteral("Die Finalwettfahrt wurde bereits gewertet!\r\rDie Parameter des Finales können  n i c h t  "
                               "mehr geändert werden!\rWenn eine Änderung der Finalwertung zwingend erforderlich ist, so "
                               "muß auf die\rSicherungskopie, die nach Abschluß der Qualifikationswettfahrten erstellt "
                               "wurde,\rzurückgegriffen werden.\rAuf der Basis der Sicherungskopie müssen die Parameter "
                               "und Ergebnisse des Finales\rerneut eingegeben werden und der Wertungslauf der "
                               "Finalwettfahrt durchgeführt werden."),
                MsgButtons::Ok);
        } else if (m.FinalParam) {
            if (Dlg().MessageBox(MsgKind::Confirmation,
                                 QStringLiteral("Die nächste Wettfahrt ist als Finale geplant!\rMöchten Sie die Planung "
                                                "des Finales ändern oder rückgängig machen?"),
                                 MsgButtons::YesNo) == MrYes) {
                // The plan as it stands: its boats go back before the fields are reset.
                const TMOFParameter plan = m;
                // The order matters: the copy above keeps the old plan, the reset page is read,
                // the boats of the old plan are released, and only then are the parameters and the
                // qualification class stored.
                FinalParamHilfe();
                FinalParameterLesen();
                FinalVorschau(plan);
                MOFParameterUebernehmen();
                QualiPKlSchreiben();
            } else {
                // The click has already cleared the box, so keeping the plan means checking it
                // again.
                f.CbFinalParam->setChecked(true);
            }
        } else {
            // No final is planned in this case, so no boats have to be released and FinalVorschau
            // is not needed.
            FinalParamHilfe();
            FinalParameterLesen();
            MOFParameterUebernehmen();
            QualiPKlSchreiben();
        }
        // Reached on every path of unchecking, also when the box was set again, so the planning
        // fields end up locked each time.
        BereichSperren(34);
        return;
    }

    Table &mei = DataModule2->SeMei;
    if (mei.Active()) {
        // Reread first, so that the class is determined from the current ranks. When the search
        // gives 0 or less, QualiPKl keeps its earlier value.
        mei.Refresh();
        // The qualification class is the class of the best-ranked boat of the championship's
        // classes; the regatta's other classes do not count.
        if (const int quali = QualiKlasseErmitteln(); quali > 0)
            m.QualiPKl = int16_t(quali);
        NachRangZeigen();
    }
    if (Dlg().MessageBox(
            MsgKind::Confirmation,
            QStringLiteral("WICHTIG!\rDas Gesamtergebnis der Qualifikation muß als letzte Wertung durchgeführt worden "
                           "sein,\rbevor die Parameter für die Finalwettfahrt gesetzt werden!\r\rEs ist sehr zu "
                           "empfehlen, dass Sie nach Abschluß der Qualifikationswettfahrten\reine Sicherungskopie der "
                           "Regatta-Dateigruppe erstellen!\rBei eventuellen Wertungsproblemen der Finalwettfahrt können "
                           "Sie dann auf die Sicherungskopie zurückgreifen.\r\rMöchten Sie die Vorbereitung des Finales "
                           "fortsetzen  o d e r  diesen Vorgang abbrechen, um eine Sicherungskopie zu erstellen?"),
            MsgButtons::YesCancel) == MrYes) {
        // The fields are reset before the area opens, so planning starts from the default values
        // and not from those of an earlier attempt.
        FinalParamHilfe();
        BereichFreigeben(34);
    } else {
        f.CbFinalParam->setChecked(false);
    }
}

// Works in two stages: first the fields and the qualification class are tested with nothing
// changed, then the plan is read, stored and turned into boat assignments. A return in the first
// stage leaves MOFParameter and the tables as they were.
void BtnFinalUebernehmenClick()
{
    TFormA &f = *FormA;
    TMOFParameter &m = MOFParameter;
    // Every refusal is shown; any of them ends the take-over before anything is assigned.
    bool abgewiesen = false;
    // Does nothing for a field that is filled in. Otherwise it shows the message, asks for the
    // focus and sets the flag without leaving the click handler, so with several gaps the last one
    // reported is also the last to be given the focus.
    auto pruefen = [&abgewiesen](bool fehlt, SpinEdit *feld, const QString &text) {
        if (!fehlt)
            return;
        Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok);
        FokusWennMoeglich(feld);
        abgewiesen = true;
    };
    // The number of groups decides which further classes are required. With 2, SpinEdFlott2PKl and
    // SpinEdFlottenSKl must be filled while SpinEdFlott3PKl may stay 0; with 3, all of them are
    // required; with 1, only the first fleet class is.
    const int gruppen = Wert(f.SpinEdFlottGrup);
    pruefen(Wert(f.SpinEdFinalWF) == 0, f.SpinEdFinalWF, QStringLiteral("Bitte wählen Sie die Wettfahrt für das Finale!"));
    pruefen(Wert(f.SpinEdFinalPKl) == 0, f.SpinEdFinalPKl,
            QStringLiteral("Für das Finale muß eine Primärklassen-Nr. angegeben werden!"));
    pruefen(Wert(f.SpinEdFlott1PKl) == 0, f.SpinEdFlott1PKl,
            QStringLiteral("Für das Flottenfinale muß eine Primärklassen-Nr. angegeben werden!") + kAuchOhneFlotte);
    pruefen(gruppen > 1 && Wert(f.SpinEdFlott2PKl) == 0, f.SpinEdFlott2PKl,
            QStringLiteral("Da das Flottenfinale in Gruppen gesegelt werden soll, muß eine Primärklassen-Nr. für die "
                           "Gruppe 2 angegeben werden!") +
                kAuchOhneFlotte);
    pruefen(gruppen > 2 && Wert(f.SpinEdFlott3PKl) == 0, f.SpinEdFlott3PKl,
            QStringLiteral("Das Flottenfinale soll in drei Gruppen gesegelt werden. Es muß eine Primärklassen-Nr. für "
                           "die Gruppe 3 angegeben werden!") +
                kAuchOhneFlotte);
    pruefen(gruppen > 1 && Wert(f.SpinEdFlottenSKl) == 0, f.SpinEdFlottenSKl,
            QStringLiteral("Das Flottenfinale soll in Gruppen gesegelt werden. Es muß eine Sekundärklassen-Nr. zur "
                           "Ermittlung des Gruppengesamtergebnisses angegeben werden!") +
                kAuchOhneFlotte);
    // The refusals are gathered up to here, so the user hears about all gaps in one attempt.
    if (abgewiesen)
        return;
    // The boats of the final come from the qualification class: without one none is assigned,
    // which is said before anything is taken over.
    if (!QualiKlasseMoeglich(m.QualiPKl) &&
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Es ist keine Qualifikationsklasse bekannt!\r(Die Qualifikationsklasse ist die "
                                        "Primärklasse mit \"MO-F\"-Kennzeichen des Bootes mit dem besten Rang im "
                                        "bisherigen Ergebnis der Meisterschaft.)\r\rOhne Qualifikationsklasse wird "
                                        "kein Boot für das Finale und das Flottenfinale eingeteilt.\r\rMöchten Sie "
                                        "die Parameter trotzdem übernehmen?"),
                         MsgButtons::YesNo) != MrYes)
        return;

    const int finalWf = Wert(f.SpinEdFinalWF);
    // Holds only on the step from no plan to a plan. FinalParam is still false then, because
    // checking the box does not set it.
    if (f.CbFinalParam->isChecked() && !m.FinalParam) {
        m.FinalParam = true;
        QString quali;
        Table &k = DataModule2->Klass;
        // The tests run from left to right, so Locate is called only on an open table with a known
        // class. When one of them fails, quali stays empty and the flags are built without the
        // qualification class.
        if (k.Active() && m.QualiPKl > 0 && k.Locate(QStringLiteral("KlNr"), int(m.QualiPKl)))
            quali = k.FieldByName(QStringLiteral("Gewert_Wf")).AsString();
        FinalWfVorgabe = FinalWfVorgabeBilden(quali, finalWf);
    }
    // Flags built in an earlier planning of this program run stand; none at all are never
    // written as the final classes' flags.
    if (FinalWfVorgabe.size() != MaxWettfahrten)
        FinalWfVorgabe = FinalWfVorgabeBilden(QString(), finalWf);

    // The page is read before anything is stored, and the boats are assigned last, when the
    // parameters and the qualification class are already in place.
    FinalParameterLesen();
    MOFParameterUebernehmen();
    QualiPKlSchreiben();
    // Stays off until one of the edits connected in FinalSeiteVerbinden is changed again.
    f.BtnFinalUebernehmen->setEnabled(false);
    FinalPlaetzeUebernehmen();
    // The assignment may have changed the rows, so the grid is put back into rank order.
    if (DataModule2->SeMei.Active())
        NachRangZeigen();
    BereichSperren(34);
}

void BtnFinalAbbrClick()
{
    TFormA &f = *FormA;
    // Switched off even when no final is planned, because a change in the edits may have left it
    // on.
    f.BtnFinalUebernehmen->setEnabled(false);
    if (!f.CbFinalParam->isChecked())
        return;
    // Unchecking the box is what the reset does, with all the box's questions.
    f.CbFinalParam->setChecked(false);
    // Called by hand because setChecked() emits no clicked signal. The handler may check the box
    // again, when the final is already scored or the user keeps the plan.
    CbFinalParamClick();
}

void BtnFinalHilfeClick()
{
    Dlg().MessageBox(
        MsgKind::Information,
        QStringLiteral("Für eine sichere Durchführung einer MO-Final-Wertung ist ein gutes Verständnis dieser\r"
                       "Anwendungsfunktion sehr WICHTIG!\r\rBitte rufen Sie die HILFE auf und lesen Sie den Abschnitt "
                       "\"Funktionsbeschreibung / Funktion MO-Finale\".\rIm Installationsverzeichnis von Tidemark "
                       "finden Sie Datenbeispiele im Unterverzeichnis\r\"Beisp \\ MO-Finale\", die die einzelnen "
                       "Phasen dieser Wertung zeigen.\rDie Datenbeispiele sind wiederum in der Hilfe im Abschnitt "
                       "\"Datenbeispiele / Beispiel MO-Finale\" erklärt."),
        MsgButtons::Ok);
}

// The box already shows the new state. The flag follows it once the message is closed, and both
// cases are stored by the one call at the end.
void ChBoxFinalFlotteClick()
{
    TFormA &f = *FormA;
    if (f.ChBoxFinalFlotte->isChecked()) {
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Das Flottenfinale wurde nicht durchgeführt, obwohl das Finale der punktbesten "
                                        "Boote gültig gewertet wurde!\r\rIn der Funktion \"Wertung\" führen Sie bitte "
                                        "eine Wertung der Finalwettfahrt der Flottenklasse durch,\rdamit jedem Boot der "
                                        "Flotte die vorgesehenen 20 Punkte zugeordnet werden!\rErgebnisse müssen "
                                        "hierfür nicht eingegeben werden."),
                         MsgButtons::Ok);
        MOFParameter.FlotteNichtGesegelt = true;
    } else {
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Das Flottenfinale wurde gesegelt und soll gewertet werden!\r\rFür die "
                                        "Flottenklasse die Ergebnisse der Finalwettfahrt eingeben und den Wertungslauf "
                                        "durchführen!"),
                         MsgButtons::Ok);
        MOFParameter.FlotteNichtGesegelt = false;
    }
    MOFParameterUebernehmen();
}

// Runs when an edit is left. The number of boats and the race are dealt with first, since they are
// no class numbers and must not reach the class check below.
void FinalFeldVerlassen(SpinEdit *feld)
{
    TFormA &f = *FormA;
    const int n = Wert(feld);
    if (feld == f.SpinEdFinalBoote) {
        // Only a hint: 8 or 12 boats bring up the message, but the value stays in the edit.
        if (n != 10)
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Sie haben %1 Boote für das Finale geplant.\rBitte beachten Sie, dass die "
                                            "MO-F die 10 punktbesten Boote für das Finale vorsieht.\r\rBei Bedarf kann "
                                            "mit Tidemark allerdings auch eine von 10 abweichende Bootezahl als Finale "
                                            "gewertet werden.")
                                 .arg(n),
                             MsgButtons::Ok);
        return;
    }
    if (feld == f.SpinEdFinalWF) {
        // Wert rounds, so a value that merely rounds to 0 is replaced by a plain 0.
        if (n == 0)
            feld->SetValue(0);
        return;
    }
    // 0 stands for no class yet, so there is nothing to check; a required class that is still
    // missing is refused at the take-over.
    if (n <= 0)
        return;
    const FinalFeld art = FeldArt(f, feld);
    const QString fehler = FinalKlasseFehler(art, n);
    if (fehler.isEmpty()) {
        // The class gets its role as soon as the edit is left, before the take-over. With 12 in
        // SpinEdFlott2PKl, class 12 gets the fleet role. FinalParamHilfe clears the roles again.
        FinalRolleSetzen(n, int(art));
        return;
    }
    Dlg().MessageBox(MsgKind::Error, fehler, MsgButtons::Ok);
    // The refused number is taken out at once, so that it cannot be read into the parameters
    // later.
    feld->SetValue(0);
    FokusNachher(feld);
}

// Needs FormA and must run once only, because a second call would connect each handler again and
// the questions would appear twice.
void FinalSeiteVerbinden()
{
    TFormA &f = *FormA;
    auto *waechter = new SeitenWaechter(&f);
    // Bound to clicked, which reports only the user's action, because the handlers themselves set
    // this box back.
    Connect(f.CbFinalParam, &QCheckBox::clicked, &f, [] { CbFinalParamClick(); });
    Connect(f.BtnFinalUebernehmen, &QPushButton::clicked, &f, [] { BtnFinalUebernehmenClick(); });
    Connect(f.BtnFinalAbbr, &QPushButton::clicked, &f, [] { BtnFinalAbbrClick(); });
    Connect(f.BtnFinalHilfe, &QPushButton::clicked, &f, [] { BtnFinalHilfeClick(); });
    Connect(f.ChBoxFinalFlotte, &QCheckBox::clicked, &f, [] { ChBoxFinalFlotteClick(); });

    // The first change of the race, the boats, the final class or the overall class allows the
    // take-over of a planned final.
    for (SpinEdit *s : {f.SpinEdFinalBoote, f.SpinEdFinalPKl, f.SpinEdFinalWF, f.SpinEdGesamtSKl})
        Connect(s, &SpinEdit::userEdited, &f, [s, &f] {
            FokusWennMoeglich(s);
            if (f.CbFinalParam->isChecked())
                f.BtnFinalUebernehmen->setEnabled(true);
        });
    Connect(f.SpinEdFlottGrup, &SpinEdit::userEdited, &f, [&f] { f.SpinEdFlottGrupChange(); });
    // SpinEdFlottGrup is left out, having its own change handler above. SpinEdPktMulti is not
    // watched either; its value is taken when the page is read.
    for (SpinEdit *s : {f.SpinEdFinalBoote, f.SpinEdFinalWF, f.SpinEdFinalPKl, f.SpinEdFlott1PKl, f.SpinEdFlott2PKl,
                        f.SpinEdFlott3PKl, f.SpinEdFlottenSKl, f.SpinEdGesamtSKl})
        waechter->Beobachten(s, {}, [s] { FinalFeldVerlassen(s); });

    // The sail-number header sorts by the full key, ascending and descending in turn.
    DbGrid &g = *f.cxGridSeMei;
    // A column that the grid does not have is skipped.
    for (const char *nurLesen : {"tvGridSeMeiNat", "tvGridSeMeiSNr", "tvGridSeMeiStmName", "tvGridSeMeiStmVName",
                                 "tvGridSeMeiStmClub", "tvGridSeMeiGesamtRg"})
        if (DbGridColumn *c = g.ColumnByName(QLatin1String(nurLesen)))
            c->SetReadOnly(true);
    if (DbGridColumn *snr = g.ColumnByName(QStringLiteral("tvGridSeMeiSNr"))) {
        // Without this the column would also sort by its own text besides the full key that the
        // handler uses.
        snr->SetSortingEnabled(false);
        snr->OnHeaderClick = [&g] { SortierungUmschalten(g, g.ColumnByName(QStringLiteral("tvGridSeMeiSSNr"))); };
    }
}

// Copies the page into m. Members without a control here, such as QualiPKl, FlottMehrere and
// FinalWfGewertet, are left alone, so m should already hold valid values for them.
void FinalSeiteLesen(TMOFParameter &m)
{
    TFormA &f = *FormA;
    m.FinalParam = f.CbFinalParam->isChecked();
    m.FinalWf = int16_t(Wert(f.SpinEdFinalWF));
    m.FinalBoote = int16_t(Wert(f.SpinEdFinalBoote));
    m.FinalPKl = int16_t(Wert(f.SpinEdFinalPKl));
    m.FlottGrup = int16_t(Wert(f.SpinEdFlottGrup));
    m.Flott1PKl = int16_t(Wert(f.SpinEdFlott1PKl));
    m.Flott2PKl = int16_t(Wert(f.SpinEdFlott2PKl));
    m.Flott3PKl = int16_t(Wert(f.SpinEdFlott3PKl));
    m.FlottenSKl = int16_t(Wert(f.SpinEdFlottenSKl));
    m.GesamtSKl = int16_t(Wert(f.SpinEdGesamtSKl));
    // Read directly: through Wert a multiplier of 1.5 would become 2.
    m.PktMulti = float(f.SpinEdPktMulti->Value());
    m.FlotteNichtGesegelt = f.ChBoxFinalFlotte->isChecked();
}

void FinalSpaltenEinrichten()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // The number of further classes a boat may carry (0 to 5), as the options keep it.
    Table &r = DataModule2->Regatta;
    // A closed or empty Regatta counts as 0, which hides all the extra class columns.
    int n = r.Active() && !r.IsEmpty() ? r.FieldByName("KombiWert").AsInteger() : 0;
    // Besides rejecting odd settings, this keeps n a valid index into the table of widths; the
    // layout then stays as it is.
    if (n < 0 || n > 5)
        return;
    // The columns start at 2, so 0 and 1 both show none of them. With n = 3, columns 2 and 3 are
    // visible and 4 and 5 hidden.
    for (int k = 2; k <= 5; ++k)
        if (DbGridColumn *c = f.cxGridSeMei->ColumnByName(QStringLiteral("tvGridSeMeiSK%1").arg(k)))
            c->SetVisible(k <= n);
    // Left pane width by n, 35 more for each visible column from 2 on, so a column added to the
    // loop needs an entry here too.
    static const int lage[] = {480, 480, 515, 550, 585, 620};
    QList<int> sizes = f.SplitterMeister->sizes();
    if (sizes.size() == 2) {
        int total = sizes[0] + sizes[1];
        // The total is kept where it suffices: with n = 3 and 900 in all, the panes get 550 and
        // 350. With only 500 in all, the right pane is asked for 0 instead of a negative width.
        f.SplitterMeister->setSizes({lage[n], std::max(0, total - lage[n])});
    }
}

} // namespace tmk
