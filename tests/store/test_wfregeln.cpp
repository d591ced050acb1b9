// The race protocol's table rules: keys, refusals, abandoned starts, times, mean speed, the list
// of the page class's keys, the unit conversions and the copy to the other chosen classes.
#include "platform/db/DbError.h"
#include "test_wf_hilfe.h"

#include <algorithm>

using namespace tmk;
using namespace tmtest;

namespace {

// Plays the page's part: KlasseGewaehlt sets the globals a chosen class leaves, Neu opens a record
// and types into it. The choice has to come first, because Neu writes neither class nor key, and
// it leaves posting or cancelling to the caller.
class WfRegeln : public WfTest {
protected:
    // The page's class, as choosing it on the page leaves it.
    static void KlasseGewaehlt(int kl)
    {
        ProtKlNr = kl;
        FilterWfKlasse(kl);
        // Read from the table once. From here on the rules have to keep the list up to date
        // themselves, which is what ListeStimmt checks.
        KlWfListe = Schluessel(kl);
    }
    // A new protocol of the page's class: race number and status as the page sets them.
    static void Neu(const QString &nr, const QString &status, ProtokollFelder felder = {})
    {
        Wf().Append();
        Wf().FieldByName("WfNr").SetAsString(nr);
        Wf().FieldByName("WfArt").SetAsString(status);
        for (const auto &[name, wert] : felder)
            Wf().FieldByName(QLatin1String(name)).SetValue(wert);
    }
    static bool Gehe(const QString &klWf) { return Wf().Locate("KlWf", klWf); }
    // KlWfListe holds exactly the keys of the class in the table.
    static void ListeStimmt(int kl)
    {
        // A copy is sorted because the order inside KlWfListe is free; its contents, duplicates
        // included, must match the table.
        QStringList liste = KlWfListe;
        liste.sort();
        EXPECT_EQ(liste, Schluessel(kl));
    }
};

const QString gueltig = QStringLiteral("Gültige Wf");
const QString abgebrochen = QStringLiteral("Abgebrochen");

} // namespace

// The key is two digits of class, two of race, a letter for the status and a digit: class 12, race
// 3 and "Gültige Wf" give 1203G1, class 3, race 5 and "Kurz-Wf" give 0305K1. Neu sets neither KlWf
// nor KlNr, so both are filled in by the rules.
TEST_F(WfRegeln, ACountingProtocolIsKeyedByClassRaceAndStatus)
{
    KlasseGewaehlt(12);
    Neu("3", gueltig);
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "1203G1");
    EXPECT_EQ(Wf().FieldByName("KlNr").AsString(), "12");
    KlasseGewaehlt(3);
    Neu("5", QStringLiteral("Kurz-Wf"));
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0305K1");
    EXPECT_EQ(KlWfListe, QStringList{"0305K1"});
    EXPECT_FALSE(SpeichernStatus(0)) << "a post marks the regatta modified";
}

// The limit is per race, not per key: "Voll-Wf" would give the free key 1203V1 and is refused all
// the same. An edited protocol must not count itself as the obstacle, so its key can move from
// 1203G1 to 1203V1 and on to 1204V1.
TEST_F(WfRegeln, ASecondCountingProtocolIsRefusedWhileTheExistingOneIsRekeyed)
{
    KlasseGewaehlt(12);
    Neu("3", gueltig);
    Wf().Post();
    for (const QString &status : {gueltig, QStringLiteral("Voll-Wf")}) {
        Neu("3", status);
        Dlg().ExpectBox("Für die Wettfahrt  3  ist bereits ein Protokoll vorhanden!");
        EXPECT_THROW(Wf().Post(), EAbort) << status.toStdString();
        EXPECT_EQ(Wf().State(), DataSetState::Insert) << "the record stays as typed";
        Wf().Cancel();
    }
    ASSERT_TRUE(Gehe("1203G1"));
    Wf().Edit();
    Wf().FieldByName("WfArt").SetAsString("Voll-Wf");
    Wf().Post();
    EXPECT_EQ(Schluessel(12), QStringList{"1203V1"});
    EXPECT_EQ(KlWfListe, QStringList{"1203V1"});
    // Renumbered, it moves to the other race; the race it left takes a new protocol again.
    Wf().Edit();
    Wf().FieldByName("WfNr").SetAsString("4");
    Wf().Post();
    Neu("3", gueltig);
    Wf().Post();
    EXPECT_EQ(Schluessel(12), (QStringList{"1203G1", "1204V1"}));
    ListeStimmt(12);
}

// Abandoned starts may repeat for one race, told apart by the last digit. It is the lowest one
// free, not the highest plus one: with A1 and A3 left after the delete, the next start becomes A2.
TEST_F(WfRegeln, AbandonedStartsTakeTheFirstFreeDigitAndLoseTheirStatistics)
{
    KlasseGewaehlt(2);
    for (int i = 0; i < 3; ++i) {
        Neu("7", abgebrochen, {{"SegGezeitet", "5"}, {"PkDnf", "3,0"}, {"PkDna", "4,0"}, {"SegGemeldet", "9"}});
        Wf().Post();
    }
    EXPECT_EQ(Schluessel(2), (QStringList{"0207A1", "0207A2", "0207A3"}));
    ASSERT_TRUE(Gehe("0207A2"));
    for (const char *f : {"SegGezeitet", "PkDnf", "PkDna"})
        EXPECT_EQ(Wf().FieldByName(f).AsString(), "") << f;
    EXPECT_EQ(Wf().FieldByName("SegGemeldet").AsString(), "9") << "the counts of an abandoned race stay";
    Wf().Delete();
    ListeStimmt(2);
    Neu("7", abgebrochen);
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0207A2") << "the freed digit is used again";
    // An edited abandoned start keeps its key.
    ASSERT_TRUE(Gehe("0207A3"));
    // A1, A2 and A3 are all taken now. If the search for a digit counted the record's own key as
    // occupied, this edit would move it to A4.
    Wf().Edit();
    Wf().FieldByName("WfBemerkung").SetAsString("Winddreher");
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0207A3");
    // One that becomes the valid race takes the counting key.
    Wf().Edit();
    Wf().FieldByName("WfArt").SetAsString(gueltig);
    Wf().Post();
    EXPECT_EQ(Schluessel(2), (QStringList{"0207A1", "0207A2", "0207G1"}));
    ListeStimmt(2);
}

// The key has one place for the digit, so it can count from 1 to 9. The tenth start is refused,
// and after Cancel table and list hold the same nine as before.
TEST_F(WfRegeln, ATenthAbandonedStartIsRefused)
{
    KlasseGewaehlt(4);
    for (int i = 1; i <= 9; ++i) {
        Neu("1", abgebrochen);
        Wf().Post();
    }
    EXPECT_EQ(Schluessel(4).last(), "0401A9");
    Neu("1", abgebrochen);
    Dlg().ExpectBox("Für die Wettfahrt  1  sind bereits neun abgebrochene Starts protokolliert!\n"
                    "Mehr Protokolle abgebrochener Starts einer Wettfahrt sind nicht möglich.");
    EXPECT_THROW(Wf().Post(), EAbort);
    Wf().Cancel();
    EXPECT_EQ(Schluessel(4).size(), 9);
    ListeStimmt(4);
}

// Each row breaks one rule and leaves the other field valid, so the box has a single cause; 16
// lies just past the upper limit of 15.
TEST_F(WfRegeln, ANumberAndAStatusAreNeeded)
{
    KlasseGewaehlt(1);
    struct Fall {
        const char *nr, *status, *box;
    } faelle[] = {
        {"", "Gültige Wf", "Es wurde keine Wettfahrtnummer eingegeben!\nDies Feld darf nicht leer bleiben!"},
        {"3", "", "Der Wettfahrt-Status wurde nicht eingegeben!\nBitte \"Gültige Wf\" oder \"Abgebrochen\" eingeben, \n"
                  "wenn die Wettfahrt abgebrochen wurde!"},
        {"16", "Gültige Wf", "\"16\"  ist eine ungültige WettFahrt-Nummer!\nGültige Wettfahrt-Nummern sind  1  bis  15!"},
    };
    for (const Fall &f : faelle) {
        Neu(QString::fromUtf8(f.nr), QString::fromUtf8(f.status));
        Dlg().ExpectBox(QString::fromUtf8(f.box));
        EXPECT_THROW(Wf().Post(), EAbort) << f.box;
        Wf().Cancel();
    }
    EXPECT_TRUE(Schluessel(1).isEmpty());
    EXPECT_TRUE(KlWfListe.isEmpty());
}

// Speed is course length divided by the hours from the start to the first boat's finish: 3,5 in 30
// minutes is 3,5 / 0,5 = 7,0, and 12,5 in 2,5 hours is 5,0. A missing value gives an empty speed
// and no box. A finish at or before the start refuses the post, so the divisor stays above zero.
TEST_F(WfRegeln, TheMeanSpeedOfTheFirstBoat)
{
    KlasseGewaehlt(1);
    struct Fall {
        const char *start, *ziel, *bahn, *mgeschw;
        const char *box; // refusing the post (or, for the course, only said)
        bool refused;
    } faelle[] = {
        {"14:05", "15:05", "6", "6,0", nullptr, false},
        {"14:05", "14:35", "3,5", "7,0", nullptr, false},
        {"09:00", "11:30", "12,5", "5,0", nullptr, false},
        {"14:05", "15:05", "", "", nullptr, false},
        {"", "15:05", "6", "", nullptr, false},
        {"14:05", "", "6", "", nullptr, false},
        {"14:05", "14:05", "6", "",
         "Die eingegebene Zielzeit des ersten Seglers ist kleiner als die Startzeit der Wettfahrt!", true},
        {"14:05", "13:00", "6", "",
         "Die eingegebene Zielzeit des ersten Seglers ist kleiner als die Startzeit der Wettfahrt!", true},
        // A course length that is no number: its box, no speed, and never a negative one.
        {"14:05", "15:05", "sechs", "",
         "Der eingegebene Wert ist ungültig! \nBeispiel:  13,0  ist das Format eines gültigen Wertes!\n\n"
         "Bitte überprüfen Sie ggf. die Einstellungen Ihres Rechners unter \"Systemsteuerung > "
         "Regionaleinstellungen\".\nAls Dezimalzeichen muss hier das \"Komma\" eingestellt sein.",
         false},
    };
    // Counts up for refused rows too, so each of the nine rows has its own race and none meets the
    // rule of one counting protocol per race.
    int nr = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.start) + " " + f.ziel + " " + f.bahn);
        // MGeschw starts at -1, a value the calculation must not give, so an expected blank proves
        // that the old speed was cleared.
        Neu(QString::number(++nr), gueltig,
            {{"WfStart", f.start}, {"ZielErster", f.ziel}, {"BahnLaenge", f.bahn}, {"MGeschw", "-1"}});
        if (f.box)
            Dlg().ExpectBox(QString::fromUtf8(f.box));
        if (f.refused) {
            EXPECT_THROW(Wf().Post(), EAbort);
            EXPECT_EQ(Wf().State(), DataSetState::Insert);
            EXPECT_EQ(Wf().FieldByName("MGeschw").AsString(), "");
            Wf().Cancel();
            continue;
        }
        Wf().Post();
        EXPECT_EQ(Wf().FieldByName("MGeschw").AsString(), QString::fromUtf8(f.mgeschw));
    }
    ListeStimmt(1);
}

// These two fields are checked on assignment, not at the post: the throw comes out of SetAsString,
// and the field keeps its old, empty value.
TEST_F(WfRegeln, TheStartAndEndTimesAreCheckedWhenSet)
{
    KlasseGewaehlt(1);
    Neu("1", gueltig);
    for (const char *feld : {"WfStart", "WfEnde"}) {
        SCOPED_TRACE(feld);
        Field &f = Wf().FieldByName(feld);
        Dlg().ExpectBox("Der eingegebene Wert \"25:00\" stellt keine gültige Zeit dar!\n"
                        "Bitte Stunden 00 bis 23 und Minuten 00 bis 59 eingeben!");
        EXPECT_THROW(f.SetAsString("25:00"), EAbort);
        EXPECT_EQ(f.AsString(), "");
        f.SetAsString("  :  "); // the emptied mask
        EXPECT_EQ(f.AsString(), "");
        f.SetAsString("13:45");
        EXPECT_EQ(f.AsString(), "13:45");
    }
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("WfStart").AsString(), "13:45");
}

// While either flag is set, records go in as written. This data would otherwise break several
// rules at once: no number, no status, and a first finish at 14:00 before the start at 14:05.
TEST_F(WfRegeln, NothingIsCheckedWhileStatisticsAreWrittenOrTheRegattaIsImported)
{
    ProtKlNr = 0;
    Wf().SetFiltered(false);
    int n = 0;
    for (bool *flag : {&WfStatistikSchreiben, &ImportLaeuft}) {
        const QScopedValueRollback<bool> an(*flag, true);
        const QString key = QStringLiteral("050%1Q1").arg(++n);
        Wf().Append();
        Wf().FieldByName("KlWf").SetAsString(key);
        Wf().FieldByName("WfStart").SetAsString("14:05");
        Wf().FieldByName("ZielErster").SetAsString("14:00");
        Wf().FieldByName("BahnLaenge").SetAsString("6");
        Wf().Post(); // no race number, no status, no class: nothing refused
        EXPECT_TRUE(WfVorhanden(key));
        EXPECT_EQ(WfWert(key, "KlNr"), "") << "the key and the class stay as written";
        EXPECT_EQ(WfWert(key, "MGeschw"), "");
    }
    // The loop has put both flags back. Import is switched on again for the check on assignment,
    // which would refuse 99:99.
    const QScopedValueRollback<bool> import(ImportLaeuft, true);
    Wf().Edit();
    Wf().FieldByName("WfEnde").SetAsString("99:99");
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("WfEnde").AsString(), "99:99");
}

// Takes the list through post, refusal, renumbering, delete and change of status, comparing it
// with the table after each. The record of class 7 shows that work on class 6 leaves other classes
// alone.
TEST_F(WfRegeln, TheKeyListStaysEqualToTheTable)
{
    Protokoll("0602G1");
    Protokoll("0602A1");
    Protokoll("0701G1");
    KlasseGewaehlt(6);
    ListeStimmt(6);
    // Refused after the key was worked out: the list does not take it.
    Neu("4", gueltig, {{"WfStart", "14:00"}, {"ZielErster", "13:00"}, {"BahnLaenge", "5"}});
    Dlg().ExpectBox("Die eingegebene Zielzeit des ersten Seglers ist kleiner als die Startzeit der Wettfahrt!");
    EXPECT_THROW(Wf().Post(), EAbort);
    ListeStimmt(6);
    Wf().FieldByName("ZielErster").SetAsString("15:00");
    Wf().Post();
    ListeStimmt(6);
    ASSERT_TRUE(Gehe("0602A1"));
    Wf().Edit();
    Wf().FieldByName("WfNr").SetAsString("3");
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0603A1");
    ListeStimmt(6);
    Wf().Delete();
    ListeStimmt(6);
    ASSERT_TRUE(Gehe("0602G1"));
    Wf().Edit();
    // 0602A1 is free again, because its former holder moved to race 3 and was then deleted.
    Wf().FieldByName("WfArt").SetAsString(abgebrochen);
    Wf().Post();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0602A1");
    ListeStimmt(6);
    EXPECT_EQ(Schluessel(7), QStringList{"0701G1"}) << "another class is not touched";
}

// The second line of the box tells the two faults apart: "9:30" lacks a digit, "24:00" is outside
// the range. The character between hours and minutes is not judged, hence "12x30" passes.
TEST_F(WfRegeln, ClockTimeCheck)
{
    struct Fall {
        const char *text;
        const char *zweiteZeile; // nullptr: passes
    } faelle[] = {
        {"24:00", "Bitte Stunden 00 bis 23 und Minuten 00 bis 59 eingeben!"},
        {"12:60", "Bitte Stunden 00 bis 23 und Minuten 00 bis 59 eingeben!"},
        {"30:00", "Bitte Stunden 00 bis 23 und Minuten 00 bis 59 eingeben!"},
        {"9:30", "Bitte Stunden und Minuten zweistellig eingegeben!"},
        {"1a:30", "Bitte Stunden und Minuten zweistellig eingegeben!"},
        {"12:3 ", "Bitte Stunden und Minuten zweistellig eingegeben!"},
        {"12x30", nullptr},
        {"23:59", nullptr},
        {"00:00", nullptr},
    };
    for (const Fall &f : faelle) {
        const QString t = QString::fromUtf8(f.text);
        if (f.zweiteZeile)
            Dlg().ExpectBox(QStringLiteral("Der eingegebene Wert \"") + t + QStringLiteral("\" stellt keine gültige Zeit dar!\n") +
                            QString::fromUtf8(f.zweiteZeile));
        EXPECT_EQ(UhrzeitPruefen(t), f.zweiteZeile == nullptr) << f.text;
    }
    ASSERT_FALSE(Dlg().Shown().empty());
    EXPECT_EQ(Dlg().Shown().front().Kind, MsgKind::Warning);
}

// Modes 1 and 2 convert a length in opposite directions, with two decimals: 3,5 * 1,852 = 6,482
// gives 6,48. Modes 3 to 8 pick the numbers out of the text and join the ends of a range that come
// out equal, so "3 - 3" gives 4. Mode 3 rounds halves to the even number before its lookup, 2,5 to
// 2 and 3,5 to 4, while mode 6 multiplies first: 3,5 * 1,94 = 6,8 gives 7.
TEST_F(WfRegeln, WindForceAndCourseLengthConvertBetweenTheirUnits)
{
    struct Fall {
        int modus;
        const char *text, *ergebnis;
    } faelle[] = {
        {3, "3-4", "4-7"},     {4, "3-4", "8-13"},   {3, "4", "7"},       {4, "4", "13"},
        {7, "16", "5"},        {8, "16", "8"},       {5, "10", "5"},      {6, "10", "19"},
        {3, "12-15", "34"},    {3, "3 - 3", "4"},    {3, "Bft 5", "9"},   {5, "3 - 4", "2-3"},
        // A decimal mark between digits: one number, rounded for the tables.
        {3, "3,5", "7"},       {4, "3.5", "13"},     {3, "2,5", "2"},     {3, "3,5-5,5", "7-12"},
        {6, "3,5", "7"},       {8, "7,5", "4"},
        // Past the tables the number stays; the factors give whole numbers however large.
        {3, "16", "16"},       {4, "13", "13"},      {5, "100", "100"},   {7, "120", "120"},
        {6, "100", "194"},     {8, "200", "103"},
        {3, "", ""},           {3, "stark", ""},     {9, "3", ""},
        {1, "3,5", "6,48"},    {2, "6,48", "3,50"},  {1, "999,9", "1851,81"}, {1, "", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(WindStaerkeUmrechnen(f.modus, QString::fromUtf8(f.text)), QString::fromUtf8(f.ergebnis))
            << f.modus << " " << f.text;
    // A length that is no number brings a box, unlike a wind text such as "stark", which just
    // gives an empty result.
    Dlg().ExpectBoxContaining("Der eingegebene Wert ist ungültig!");
    EXPECT_EQ(WindStaerkeUmrechnen(1, "drei"), "");
}

// The target key is the source key with another class in front: 0102G1 goes to 0302G1. The other
// classes miss one condition each: 7 is chosen and has a protocol but is not set up, 4 has a
// protocol but is not chosen, 5 is chosen but has no protocol.
TEST_F(WfRegeln, AValueIsCopiedToTheSameRaceOfTheOtherChosenClassesInUse)
{
    KlasseAnlegen(1, "Laser");
    KlasseAnlegen(3, "Opti A");
    KlasseAnlegen(5, "Opti B");
    for (const char *k : {"0102G1", "0102A1", "0302G1", "0302A1", "0702G1", "0402G1"})
        Protokoll(QLatin1String(k));
    for (int k : {1, 3, 5, 7})
        tmk::Klasse[size_t(k)].WfWahl = true; // 7 was chosen once and is no class any more
    KlasseGewaehlt(1);
    // Marks the data as saved; otherwise the false from SpeichernStatus(0) further down would not
    // show that the copying caused it.
    SpeichernStatus(1);
    ASSERT_TRUE(Gehe("0102G1"));
    WfProtokollUebertragen(WfFeldWfStart, "10:15");
    EXPECT_EQ(WfWert("0302G1", "WfStart"), "10:15");
    EXPECT_EQ(WfWert("0702G1", "WfStart"), "") << "not a class in use";
    EXPECT_EQ(WfWert("0402G1", "WfStart"), "") << "not chosen";
    EXPECT_EQ(WfWert("0302A1", "WfStart"), "") << "an abandoned start is another protocol";
    EXPECT_FALSE(WfVorhanden("0502G1")) << "no protocol is made";
    EXPECT_FALSE(SpeichernStatus(0)) << "the copies are unsaved data";
    // From an abandoned start nothing goes anywhere.
    ASSERT_TRUE(Gehe("0102A1"));
    WfProtokollUebertragen(WfFeldWindRichtung, "NW");
    EXPECT_EQ(WfWert("0302A1", "WindRichtung"), "");
    EXPECT_EQ(WfWert("0302G1", "WindRichtung"), "");
}
