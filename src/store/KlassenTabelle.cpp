/*
 * Mirrors the classes file in the in-memory table Klasse and checks typed class numbers against
 * that table. KlassenLaden fills the entries 1 to 15 and derives totals over all classes, such as
 * MaxMschSt and KlasseMitZeiten. The checks then read Belegt and Kl_Art from the table, so it must
 * be loaded before they run. Verdicts travel through shared globals: KlNrOk, with AlteKlNr and
 * NeueKlNr for a renumbered class and PruefKlNr for a sailor's class. A refused number is reported
 * in a message box by the check itself.
 */
#include "store/KlassenTabelle.h"

#include "platform/ui/Dialogs.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"

#include <QFileInfo>

namespace tmk {

// Resets the totals, empties the entries, then walks the file once and raises the totals as
// classes are found. Without an open classes file only the totals and AlteKlNr are reset.
void KlassenLaden()
{
    MaxMschSt = 1;
    KlasseMitJahrgang = false;
    KlasseMitZeiten = false;
    if (!DataModule2 || !DataModule2->Klass.Active()) {
        // 16 lies outside 1 to 15, so KlassenNrPruefen sees the next valid number as a change and
        // has no old class to release.
        AlteKlNr = 16;
        return;
    }
    // Emptying comes before the walk, so a class gone from the file loses its Belegt mark, and
    // fields set only under a condition below, such as Anz_Strei and MschSt, start from a default.
    for (int n = 1; n <= 15; ++n) {
        TKlassenDaten &k = Klasse[size_t(n)];
        k.Belegt = k.RL_Wert = k.Jahrgang = k.TeamWertung = k.GR_Wert = k.SekNachwertung = k.MOF = k.PrimWert = false;
        k.KlName.clear();
        k.Wert_Art.clear();
        k.Erg_Art.clear();
        k.Pkt_System.clear();
        k.Kl_Art.clear();
        k.Anz_Strei = 0;
        k.Q_Fakt = 0.0f;
        k.FinalRolle = 0;
        k.Anz_Segler = 0;
        k.MschSt = 1;
    }
    bool gruppen = false, finale = false;
    Table &t = DataModule2->Klass;
    TableWalk halt(t, TableWalk::FreezeOnly);
    t.First();
    while (!t.Eof()) {
        int n = t.FieldByName("KlNr").AsInteger();
        if (n < 1 || n > 15) { // only the class numbers 1 to 15 index the table
            t.Next();
            continue;
        }
        TKlassenDaten &k = Klasse[size_t(n)];
        k.Belegt = true;
        k.KlName = t.FieldByName("KlName").AsString().left(25);
        k.Wert_Art = t.FieldByName("Wert_Art").AsString().left(1);
        k.Erg_Art = t.FieldByName("Erg_Art").AsString().left(1);
        k.Pkt_System = t.FieldByName("Pkt_System").AsString().left(3);
        k.Kl_Art = t.FieldByName("Kl_Art").AsString().left(1);
        k.KaenguruhKlasse = t.FieldByName("W_Art").AsString() == QStringLiteral("Känguruh-Start");
        if (k.Erg_Art == QLatin1String("Z") || k.Erg_Art == QLatin1String("U"))
            KlasseMitZeiten = true;
        if (!t.FieldByName("Anz_Strei").IsNull())
            k.Anz_Strei = int16_t(t.FieldByName("Anz_Strei").AsInteger());
        if (t.FieldByName("RL_Wert").AsBoolean())
            k.RL_Wert = true;
        if (t.FieldByName("TeamWertung").AsBoolean())
            k.TeamWertung = true;
        if (t.FieldByName("GR_Wert").AsBoolean())
            k.GR_Wert = true;
        k.Q_Fakt = float(t.FieldByName("Q_Fakt").AsFloat());
        k.Jahrgang = t.FieldByName("Jahrgang").AsBoolean();
        k.Anz_Segler = int16_t(t.FieldByName("Anz_Segler").AsInteger());
        k.PrimWert = t.FieldByName("PrimWert").AsBoolean();
        if (k.Jahrgang)
            KlasseMitJahrgang = true;
        QString msch = t.FieldByName("Msch_St").AsString();
        int m = TextZahl(msch);
        // An empty or negative value keeps the default of 1; "3" gives 3 and can raise MaxMschSt.
        if (!msch.isEmpty() && m >= 0)
            k.MschSt = int16_t(m);
        MaxMschSt = std::max(MaxMschSt, int(k.MschSt));
        if (k.GR_Wert)
            gruppen = true;
        if (t.FieldByName("MO-F").AsBoolean()) {
            k.MOF = true;
            finale = true;
            // The order of these tests counts, since a later match overwrites an earlier one: a
            // class that is both QualiPKl and FinalPKl ends with 3, and Kl_Art "S" gives 5
            // whatever its number.
            const TMOFParameter &p = MOFParameter;
            if (n == p.QualiPKl)
                k.FinalRolle = 1;
            if (n == p.FinalPKl)
                k.FinalRolle = 3;
            if (n == p.Flott1PKl || n == p.Flott2PKl || n == p.Flott3PKl)
                k.FinalRolle = 4;
            if (n == p.FlottenSKl)
                k.FinalRolle = 5;
            if (k.Kl_Art == QLatin1String("S"))
                k.FinalRolle = 5;
        }
        QString wf = t.FieldByName("Gewert_Wf").AsString();
        // Short values are filled with zeros on the right, so "101" becomes "101" and twelve
        // zeros. KlassenNrPruefen takes fewer than 15 characters as a record without defaults and
        // would overwrite its settings.
        if (wf.size() < 15) {
            // The moving on to the next record posts it.
            t.Edit();
            t.FieldByName("Gewert_Wf").SetAsString(wf.leftJustified(15, QLatin1Char('0')));
        }
        t.Next();
    }
    t.First();
    // Crew records are added only when some class has more than 3 in MschSt and the crew file does
    // not exist yet.
    if (!QFileInfo::exists(CrewDatei) && MaxMschSt > 3)
        CrewSaetzeErgaenzen();
    Oberflaeche().GruppenUndFinaleZeigen(gruppen && !MOFParameter.FinalWfGewertet, finale);
    AlteKlNr = 16;
}

// Compares the typed number with AlteKlNr, the last accepted one. An unchanged number passes
// without the Belegt test, as the class would otherwise collide with its own mark. DataModule2
// must exist, since it is used unchecked.
void KlassenNrPruefen()
{
    Table &k = DataModule2->Klassen;
    KlNrOk = true;
    // The record's own KlNr stands in when the edit supplies no text.
    NeueKlNr = KlassenNummer(Oberflaeche().Text(QStringLiteral("EdKlNr")).value_or(k.FieldByName("KlNr").AsString()));
    if (NeueKlNr < 1 || NeueKlNr > 15) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15"),
                         MsgButtons::Ok);
        KlNrOk = false;
    } else if (NeueKlNr != AlteKlNr) {
        if (Klasse[size_t(NeueKlNr)].Belegt) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Klassen-Nr ") + QString::number(NeueKlNr) +
                                 QStringLiteral(" ist schon vorhanden!"),
                             MsgButtons::Ok);
            KlNrOk = false;
        } else if (AlteKlNr >= 1 && AlteKlNr <= 15 && KlasseHatSegler(AlteKlNr)) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Der bisherigen Klassenummer sind noch Segler zugeordnet!\n"
                                            "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                                            "Danach können Sie die Nummer der leeren Klasse ändern!"),
                             MsgButtons::Ok);
            KlNrOk = false;
        }
        // Going from 3 to 7 clears the mark of 3, sets that of 7 and makes 7 the new AlteKlNr, so
        // a repeated check of 7 passes. Only the marks move here; the other fields of both entries
        // stay as they were.
        if (KlNrOk) {
            // The old mark goes first, so the new class never loses its own.
            if (AlteKlNr >= 1 && AlteKlNr <= 15)
                Klasse[size_t(AlteKlNr)].Belegt = false;
            Klasse[size_t(NeueKlNr)].Belegt = true;
            AlteKlNr = NeueKlNr;
        }
    }
    // A StartZeit below 120 characters (15 times the 8 of "00:00:00") or a Gewert_Wf below 15
    // marks a record without defaults. Either one alone resets the whole set below. Afterwards
    // both have full length, so a later check leaves the user's choices alone.
    if (KlNrOk && k.Editing() &&
        (k.FieldByName("StartZeit").AsString().size() < 120 || k.FieldByName("Gewert_Wf").AsString().size() < 15)) {
        auto s = [&k](const char *feld, const QVariant &v) { k.FieldByName(feld).SetValue(v); };
        s("Wert_Art", "K");
        s("W_Art", "Klassen-Wertung");
        s("Erg_Art", "R");
        s("E_Art", "Rangplatz");
        s("Pkt_System", "LPS");
        s("RL_Wert", false);
        s("Msch_St", "2");
        s("Jahrgang", false);
        s("Kl_Art", "P");
        s("GR_Wert", false);
        s("MO-F", false);
        s("Anz_Segler", 0);
        s("ZtVersatz", QString(30, QLatin1Char('0')));
        s("Gewert_Wf", QString(15, QLatin1Char('0')));
        s("StartZeit", QStringLiteral("00:00:00").repeated(15));
        s("Anz_Strei", 0);
        s("PrimWert", true);
        s("Erg_Status", 0);
        s("DrProtokoll", 1);
        s("WeDetails", 0);
    }
    // A refusal sends the user back to the number and drops the pending edit or insert, including
    // other changes not yet posted. AlteKlNr still holds the last accepted number.
    if (!KlNrOk) {
        Oberflaeche().Fokussieren(QStringLiteral("EdKlNr"));
        if (k.Editing())
            k.Cancel();
    }
}

// PruefKlNr is set even when the number is refused, so read KlNrOk before using it as an index
// into Klasse.
void KlasseVorhandenPruefen(const QString &text)
{
    KlNrOk = true;
    PruefKlNr = KlassenNummer(text);
    if (PruefKlNr >= 1 && PruefKlNr <= 15) {
        if (!Klasse[size_t(PruefKlNr)].Belegt) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Klassen-Nr ") + text +
                                 QStringLiteral(" existiert nicht!\n\nWenn diese Klasse benötigt wird, muss sie mit\n"
                                                "der Funktion \"Klassen\" vorher definiert werden."),
                             MsgButtons::Ok);
            KlNrOk = false;
        }
    } else {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Eine ungültige Klassen-Nr wurde eingegeben! \nGültige Klassennummern sind 1 bis 15.\n"
                                        "Eine Leereingabe wird auch akzeptiert und bedeutet,\n"
                                        "dass keine Zuordnung des Seglers zu einer Klasse besteht."),
                         MsgButtons::Ok);
        KlNrOk = false;
    }
}

// Empty text is refused without a message, and KlNrOk then keeps its earlier value. Use the return
// value as the verdict: for a primary class it is false while KlNrOk stays true.
bool SekKlassePruefen(const QString &text)
{
    if (text.isEmpty())
        return false;
    KlasseVorhandenPruefen(text);
    if (!KlNrOk)
        return false;
    // Only "P" is turned away; a defined class with any other Kl_Art, even an empty one, passes.
    if (Klasse[size_t(PruefKlNr)].Kl_Art == QLatin1String("P")) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die Klassen-Nr  ") + text +
                             QStringLiteral("  kennzeichnet eine primäre Wertungsklasse! \n"
                                            "Bitte geben Sie hier die Klassen-Nr einer sekundären Wertungsklasse ein."),
                         MsgButtons::Ok);
        return false;
    }
    return true;
}

} // namespace tmk
