// The CSV entry import as the results office runs it: the column map listed in the import dialog
// (both presentations), "Weiter" with the file chosen, every line a boat with its key, its fields
// by their rules and the protocol lines of what was doubtful; the closing box, the failures, and
// the protocol window with its print and save.
#include "LaufTestHilfe.h"

#include "entry/MeldeImpProtokoll.h"
#include "entry/MeldeImport.h"
#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "store/Filter.h"
#include "store/MeldeImportAblauf.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScopedValueRollback>

#include <map>
#include <stdexcept>

using namespace tmk;
using namespace tmtest;

namespace {

// Drives the CSV import through the main window's two import actions and compares what ends up in
// the stored tables, the message boxes and the protocol list. A test first puts a column map into
// the ini folder, because the action reads it when the dialog opens, then queues the file choice
// and the expected boxes and triggers the action. What the user does in the dialog is handed over
// beforehand as a callback. Afterwards the sailors and crew files are read back through a separate
// table and looked up by boat key, so the helper that builds keys has to match the stored layout
// exactly.
const QString kFixtures = QStringLiteral(TM_FIXTURES_DIR "/meldeimport/");

// The map most tests use: the key values, the helmsman's dates, club and number, crew member 4,
// yardstick, qualification and two ORC values. The birth year comes before the birth date, as
// in the default map, so that a date sets the year.
const QStringList kKarte = {"Primärklassen-Nr=1", "Landeskenner=2",       "Segel-Nr=3",          "Yacht-Name=4",
                            "Steuermann-Name=5",  "Steuermann-Vorname=6", "Steuermann-Jahrgang=7", "Steuermann-Geburtstag=8",
                            "Steuermann-Club=9",  "Steuermann-DSV-Nr=10", "4.Crew-Name=11",      "Yardstick=12",
                            "Quali für Gruppenwertung=13", "ORC-TMF=14", "ORC-GPH=15"};

// One line of that map.
struct Zeile {
    // The members stand in the column order of kKarte, pkl being column 1 and gph column 15. A
    // line initialised with only the first few values still gets all 15 columns, the rest being
    // empty.
    QString pkl, nat, snr, yacht, name, vname, jg, jgl, club, dsv, crew4, ystck, quali, ilc, gph;
    QString Text() const
    {
        // The values are joined without quoting, so a semicolon inside one would shift every later
        // column.
        return QStringList{pkl, nat, snr, yacht, name, vname, jg, jgl, club, dsv, crew4, ystck, quali, ilc, gph}.join(';');
    }
};

QString Prot(const QString &snr, const QString &nat, const QString &name, const QString &meldung)
{
    // A short sail number is padded to ten characters, "203" getting seven blanks, while a longer
    // one is kept whole. The two tabs before the message leave an empty column, which must stay
    // for the comparison to match.
    return snr.leftJustified(10, QLatin1Char(' ')) + "\t" + nat + "\t" + name + "\t\t" + meldung;
}

QString Schluessel(const QString &snr, const QString &nat, const QString &kl, const QString &z = "00")
{
    // The key has 22 characters: "00", the sail number right-aligned in ten, the country filled up
    // to three with "#", "&&&", the two-digit class and a two-digit ending. "203", "DEN" and "00"
    // give "00       203DEN&&&0000". Class "00" is what the tests expect for a boat stored without
    // a primary class.
    return "00" + snr.rightJustified(10, QLatin1Char(' ')) + nat.leftJustified(3, QLatin1Char('#')) + "&&&" + kl + z;
}

// Both closing boxes end with this text. Boxes are compared whole unless the test marks them with
// "*", so the spaced-out letters and the blank before the first line break count too.
const QString kKlassenHinweis = QStringLiteral(
    "\n\nWenn die Nummer der Primärklasse  n i c h t  importiert wurde, dann müssen \n"
    "die importierten Boote noch den Wertungsklassen zugeordnet werden.\n"
    "In der Funktion Segler wählen Sie bitte \"A\" für \"Alle Klassen\" und ordnen Sie\n"
    "die Boote in der Spalte \"P\" den entsprechenden Klassen zu.");

QString Erfolg(const QString &anzahl)
{
    // The argument brings the noun along, as in "7  Booten" with its two blanks, so that the
    // caller decides between singular and plural.
    return "Es wurden die Meldedaten von  " + anzahl + "  erfolgreich importiert!" + kKlassenHinweis;
}

QString Unstimmig(const QString &anzahl)
{
    return "Es wurden die Meldedaten von  " + anzahl +
           "  importiert!\nEs wurden aber Unstimmigkeiten bei den importierten Daten festgestellt (s. Fehlerprotokoll)!" +
           kKlassenHinweis;
}

using Datensatz = std::map<QString, QString>;

// Starts each test with the main window shown, classes 3, 5 and 7 loaded and the program clock
// fixed, and offers the steps of an import as helpers.
class MeldeImport : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(HauptfensterZeigen());
        KlasseAnlegen(3);
        KlasseAnlegen(5);
        // Class 7 is there to be refused: with Kl_Art "S" it does not count as a primary class,
        // and a boat entered for it is stored without one and gets the line "Primär-Klasse 7
        // existiert nicht!".
        KlasseAnlegen(7, {{"Kl_Art", "S"}});
        KlassenLaden();
        // A fixed time keeps results from depending on the day the tests run.
        SetProgramNow(QDateTime(QDate(2025, 9, 6), QTime(9, 41, 17)));
        ASSERT_TRUE(MainForm->ActMeldeImport->isEnabled());
        ASSERT_TRUE(DataModule2->Crew.Active());
        // Club() appends to this table directly, so it has to be open before a test begins.
        ASSERT_TRUE(DataModule2->Cl.Active());
    }
    void TearDown() override
    {
        // The fixed time is taken back here so that it does not reach into the next test of the
        // same process.
        SetProgramNow({});
        LaufTest::TearDown();
    }

    // A column map in the ini folder: the general one or the entry service's.
    static void Karte(const QStringList &zeilen, const QString &datei = "MeldeDaten.ini")
    {
        // The map is written in the code page, not in UTF-8, because field names such as
        // "Primärklassen-Nr" contain umlauts.
        QByteArray b = "[MeldeDatenfelder in der CSV-Datei]\r\n";
        for (const QString &z : zeilen)
            b += ToCodePage(z) + "\r\n";
        WriteAll(IniOrdner + datei, b);
    }
    static void KarteVon(const QString &fixture, const QString &datei)
    {
        // QFile::copy refuses to overwrite, so a map left from an earlier step has to go first.
        QFile::remove(IniOrdner + datei);
        ASSERT_TRUE(QFile::copy(kFixtures + fixture, IniOrdner + datei));
    }
    QString Datei(const QByteArray &inhalt, const QString &name = "meldungen.csv")
    {
        // The bytes are written as given, which lets a test choose its own encoding and line ends;
        // the overload taking lines uses the code page and CRLF.
        const QString d = programDir_.file(name);
        WriteAll(d, inhalt);
        return d;
    }
    QString Datei(const QList<Zeile> &zeilen)
    {
        QStringList t;
        for (const Zeile &z : zeilen)
            t << z.Text();
        return Datei(ToCodePage(t.join("\r\n") + "\r\n"));
    }
    // The import as the user runs it: the action, the dialog (what he does in it), "Weiter" and
    // the file. The boxes it shows are queued by the test before.
    // boxen: the texts of the boxes after the file dialog ("*" in front: a part of the text).
    void Importieren(const QString &datei, const QStringList &boxen, std::function<void(TMeldeImp &)> imDialog = {},
                     bool entryport = false)
    {
        // An empty path stands for the user cancelling the file dialog.
        if (datei.isEmpty())
            Dlg().QueueFileCancel();
        else
            Dlg().QueueFile(datei);
        for (const QString &b : boxen) {
            if (b.startsWith('*'))
                Dlg().ExpectBoxContaining(b.mid(1));
            else
                Dlg().ExpectBox(b);
        }
        // The callback has to be registered before the action is triggered, since the code after
        // trigger() is reached only when the dialog has closed again.
        BeimDialog([imDialog](QWidget *m) {
            ASSERT_EQ(m, MeldeImp);
            if (imDialog)
                imDialog(*MeldeImp);
            // "Weiter" is clicked after the test's own steps, so those must leave the dialog open.
            QTest::mouseClick(MeldeImp->BtnMeldeImport, Qt::LeftButton);
        });
        (entryport ? MainForm->ActEntryportImport : MainForm->ActMeldeImport)->trigger();
        EXPECT_FALSE(MeldeImp->isVisible()) << "the dialog closes when the import ends";
    }
    // The click goes to the left edge at half height, where a check box has its indicator. The
    // middle of a wide check box can lie beyond its text, and Qt ignores a click there.
    static void Klicken(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // Every boat of the sailors file as it is stored, by key.
    static std::map<QString, Datensatz> Boote() { return Lesen(SeglerDatei); }
    static std::map<QString, Datensatz> Crews() { return Lesen(CrewDatei); }
    static std::map<QString, Datensatz> Lesen(const QString &datei)
    {
        std::map<QString, Datensatz> m;
        // A table of its own reads the file, so filters and cursor positions of the program's
        // views neither hide records nor get moved.
        Table probe("probe");
        probe.SetTableName(datei);
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next()) {
            Datensatz s;
            // Nine significant digits are enough to bring a single-precision value back unchanged,
            // which is why the ORC tests convert the text and compare it as float.
            for (const Field *f : probe.Fields())
                s[f->FieldName()] = f->DataType() == FieldType::Float ? QString::number(f->AsFloat(), 'g', 9) : f->AsString();
            // A second record with the same key would replace the first, so the size of the map
            // counts distinct keys rather than records.
            m[s["SSNr"]] = s;
        }
        return m;
    }
    static QStringList AlleSchluessel()
    {
        // The keys come out in the map's sorted order, not in the order of the file.
        QStringList l;
        for (const auto &[k, s] : Boote())
            l << k;
        return l;
    }
    static QStringList Protokoll() { return MeldeImpProt->lbFehler->Items(); }
    // The results of the regatta: key, race and rank.
    static QStringList Ergebnisse()
    {
        QStringList l;
        Table probe("probe");
        probe.SetTableName(ErgebDatei);
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next())
            l << probe.FieldByName("SSNr").AsString() + "/" + probe.FieldByName("Wf").AsString() + "/" +
                     probe.FieldByName("GesegRang").AsString() + "/" + probe.FieldByName("SNr").AsString();
        // Sorting makes the list independent of the record order. It is a text sort, so race 10
        // comes before race 2 of the same boat.
        l.sort();
        return l;
    }
    // A club of the club database, laid down through the look-up view.
    static void Club(const QString &club, const QString &dsv)
    {
        Table &cl = DataModule2->Cl;
        cl.Append();
        // The index is the club padded to eight characters plus "09": "WSVL" becomes "WSVL    09".
        cl.FieldByName("ClubIndex").SetAsString(club.leftJustified(8, QLatin1Char(' ')) + "09");
        cl.FieldByName("Club").SetAsString(club);
        cl.FieldByName("DSVNr").SetAsString(dsv);
        cl.FieldByName("ClubName").SetAsString("Verein " + club);
        cl.Post();
    }
    static void Screenshot(QWidget *w, const char *name)
    {
        // Pictures are written only when TM_SCREENSHOTS names a folder, which must already exist;
        // a normal run leaves no files.
        const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS");
        if (!ziel.isEmpty())
            w->grab().save(ziel + QLatin1Char('/') + QLatin1String(name));
    }
};

} // namespace

TEST_F(MeldeImport, TheDialogListsTheMapInBothPresentations)
{
    // Six entries give five rows: "Steuermann-Name=" has no column and is left out, and " 7 "
    // loses its blanks and appears as "07". The columns 3, 2, 10, 7 and 9 are listed as 02, 03,
    // 07, 09 and 10.
    Karte({"Segel-Nr=3", "Landeskenner=02", "Yacht-Name=10", "Steuermann-Name=", "Boots-Typ= 7 ", "ORC-TMF=9"});
    BeimDialog([this](QWidget *m) {
        ASSERT_EQ(m, MeldeImp);
        TMeldeImp &d = *MeldeImp;
        EXPECT_EQ(d.windowTitle(), "Meldedaten aus CSV-Datei importieren . . .");
        EXPECT_EQ(d.width(), 280);
        EXPECT_EQ(d.lbMeldeImp->Items(), QStringList({"\t02\tLandesKenner", "\t03\tSegel-Nr", "\t07\tBoots-Typ",
                                                      "\t09\tORC-TMF", "\t10\tYacht-Name"}))
            << "\"3\" shown \"03\", sorted by column";
        EXPECT_EQ(d.LaFeldKopf->text(), " Feldfolge    Feldname");
        EXPECT_TRUE(d.RzMemo1->isVisible());
        EXPECT_FALSE(d.RzMemo2->isVisible());
        EXPECT_TRUE(d.cbUTF8->isVisible());
        EXPECT_TRUE(d.BtnMeldeIni->isEnabled());
        EXPECT_TRUE(d.cbPlausiMeldeImp->isChecked()) << "set at start";
        EXPECT_EQ(d.PaMeldeImpUnten->height(), 87);
        EXPECT_EQ(d.cbUTF8->y(), 8);
        EXPECT_EQ(d.cbPlausiMeldeImp->y(), 28);
        EXPECT_EQ(d.BtnMeldeImport->y(), 52);
        EXPECT_EQ(d.BtnMeldeImport->text(), "Weiter");
        EXPECT_TRUE(d.BtnMeldeImport->isDefault());
        Screenshot(&d, "dialog_meldeimp_allgemein.png");
        Klicken(d.BtnMeldeImpCancel);
    });
    MainForm->ActMeldeImport->trigger();
    EXPECT_FALSE(MeldeImp->isVisible());
    EXPECT_TRUE(Boote().empty()) << "Abbrechen imports nothing";

    KarteVon("MeldeDatenEntryport.ini", "MeldeDatenEntryport.ini");
    BeimDialog([this](QWidget *m) {
        ASSERT_EQ(m, MeldeImp);
        TMeldeImp &d = *MeldeImp;
        EXPECT_EQ(d.lbMeldeImp->Items().mid(0, 3),
                  QStringList({"\t01\tSegel-Nr", "\t02\tLandesKenner", "\t03\tBoots-Typ"}));
        EXPECT_EQ(d.lbMeldeImp->Items().size(), 16);
        EXPECT_FALSE(d.RzMemo1->isVisible());
        EXPECT_TRUE(d.RzMemo2->isVisible());
        EXPECT_FALSE(d.cbUTF8->isVisible());
        EXPECT_FALSE(d.BtnMeldeIni->isEnabled());
        // Without the UTF-8 check box a row of 20 pixels drops out: the panel shrinks from 87 to
        // 67, the plausibility check box moves from 28 to 8 and the buttons from 52 to 32.
        EXPECT_EQ(d.PaMeldeImpUnten->height(), 67);
        EXPECT_EQ(d.cbPlausiMeldeImp->y(), 8);
        EXPECT_EQ(d.BtnMeldeImpCancel->y(), 32);
        Screenshot(&d, "dialog_meldeimp_entryport.png");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    MainForm->ActEntryportImport->trigger();
    EXPECT_FALSE(MeldeImp->isVisible());

    // Back in the general mode: the general presentation again.
    BeimDialog([](QWidget *) {
        // Both actions use the same dialog object, so whatever the entry service's mode hid or
        // moved has to be restored explicitly.
        EXPECT_TRUE(MeldeImp->RzMemo1->isVisible());
        EXPECT_TRUE(MeldeImp->cbUTF8->isVisible());
        EXPECT_EQ(MeldeImp->BtnMeldeImport->y(), 52);
        Klicken(MeldeImp->BtnMeldeImpCancel);
    });
    MainForm->ActMeldeImport->trigger();
}

TEST_F(MeldeImport, TheFilesOfTheResultsOfficeAreImported)
{
    // A club's entry list in Windows-1252 with a header line.
    KarteVon("MeldeDaten.ini", "MeldeDaten.ini");
    Importieren(kFixtures + "herbstpokal.csv", {Unstimmig("7  Booten")});
    auto boote = Boote();
    ASSERT_EQ(boote.size(), 7u);
    const Datensatz &bjoern = boote.at(Schluessel("12345", "GER", "03"));
    EXPECT_EQ(bjoern.at("StmName"), "Jürgensen");
    EXPECT_EQ(bjoern.at("StmVName"), "Björn");
    EXPECT_EQ(bjoern.at("StmJGL"), "04.11.87");
    EXPECT_EQ(bjoern.at("StmJG"), "87");
    EXPECT_EQ(bjoern.at("VschVName"), "Ilka");
    EXPECT_EQ(bjoern.at("Boot"), "Pirat");
    EXPECT_EQ(bjoern.at("Ystck"), "115");
    EXPECT_EQ(bjoern.at("PKl"), "3");
    EXPECT_EQ(bjoern.at("StmEMail"), "bjoern@example.org");
    EXPECT_EQ(bjoern.at("CheckIn"), "False");
    // With class 03 this boat would get the same key as Jürgensen's. It is therefore kept under
    // class 00 with an empty PKl instead of being dropped or overwriting the first.
    EXPECT_EQ(boote.at(Schluessel("12345", "GER", "00")).at("StmName"), "Weiß") << "the second 12345 in class 3";
    EXPECT_EQ(boote.at(Schluessel("12345", "GER", "00")).at("PKl"), "");
    // The unreadable date is left out silently: the boat is imported, and the protocol below has
    // no line for 4711.
    EXPECT_EQ(boote.at(Schluessel("4711", "NED", "05")).at("StmJGL"), "") << "1992-05-30 is no date of the form";
    EXPECT_EQ(boote.at(Schluessel("198765", "GER", "05")).at("PKl"), "5");
    EXPECT_EQ(boote.at(Schluessel("203", "DEN", "00")).at("StmDSV"), "DEN") << "a foreign club without a number";
    EXPECT_EQ(boote.at(Schluessel("88", "AUT", "00")).at("StmDSV"), "AUT");
    // The expected lines stand in text order, which puts 198765 before 203. The Austrian boat has
    // no line, because a foreign entry takes its country code as the club number.
    EXPECT_EQ(Protokoll(),
              QStringList({Prot("11876", "GER", "Hansen", "DSV-Nr \"N102\" wurde in Club-Datei nicht gefunden"),
                           Prot("12345", "GER", "Jürgensen", "DSV-Nr \"N 101\" hat ungültiges Format"),
                           Prot("12345", "GER", "Weiß", "DSV-Nr \"B 218\" hat ungültiges Format"),
                           Prot("12345", "GER", "Weiß", "Segel-Nr und Landeskenner in der Klasse \"03\" bereits vorhanden"),
                           Prot("198765", "GER", "Schulze", "DSV-Nr fehlt"),
                           Prot("203", "DEN", "Sørensen", "Primär-Klasse 7 existiert nicht!")}))
        << Protokoll().join("\n").toStdString();

    // The entry service's export: its own map, two header lines, LF only.
    Club("WSVL", "H306");
    KarteVon("MeldeDatenEntryport.ini", "MeldeDatenEntryport.ini");
    Importieren(kFixtures + "entryport_export.csv", {Unstimmig("3  Booten")}, {}, true);
    boote = Boote();
    // The second import adds to the first: seven boats plus three.
    ASSERT_EQ(boote.size(), 10u);
    const Datensatz &karl = boote.at(Schluessel("2207", "GER", "03"));
    EXPECT_EQ(karl.at("StmName"), "Möller");
    EXPECT_EQ(karl.at("StmVName"), "Karl");
    EXPECT_EQ(karl.at("VschJGL"), "03.06.80");
    // H306 was entered in the club database before this import, so it is found and causes no
    // protocol line, unlike S413.
    EXPECT_EQ(karl.at("VschDSV"), "H306");
    EXPECT_EQ(karl.at("Boot"), "Pirat");
    EXPECT_EQ(boote.at(Schluessel("18", "SUI", "05")).at("YachtName"), "Föhn");
    // The two equal lines are both expected, as the protocol does not merge repeats.
    EXPECT_EQ(Protokoll(), QStringList({Prot("3319", "GER", "Lüders", "DSV-Nr \"S413\" wurde in Club-Datei nicht gefunden"),
                                        Prot("3319", "GER", "Lüders", "DSV-Nr \"S413\" wurde in Club-Datei nicht gefunden")}))
        << "the lines of the last import only";
}

TEST_F(MeldeImport, EveryColumnOfAUtf8FileWithCrewAndOrcValues)
{
    // The full map is stored under the general map's name, because that is the one the ordinary
    // import action reads.
    KarteVon("MeldeDatenVoll.ini", "MeldeDaten.ini");
    Importieren(kFixtures + "voll_utf8.csv", {Unstimmig("3  Booten")}, [](TMeldeImp &d) {
        // A click toggles the box, so it is made only when the box is still unchecked.
        if (!d.cbUTF8->isChecked())
            Klicken(d.cbUTF8);
        EXPECT_TRUE(d.cbUTF8->isChecked());
        EXPECT_EQ(d.lbMeldeImp->count(), 54);
    });
    const auto boote = Boote();
    ASSERT_EQ(boote.size(), 3u);
    const Datensatz &s = boote.at(Schluessel("7001", "GER", "03"));
    const std::pair<const char *, const char *> erwartet[] = {
        {"YachtName", "Wellenreiter"}, {"StmName", "Krüger"},        {"StmVName", "Søren"},
        {"StmJGL", "14.02.90"},        {"StmJG", "90"},             {"VschJGL", "01.06.92"},
        {"VschJG", "92"},              {"Vsch2Name", "Öztürk"},     {"Vsch2JG", "88"},
        {"StmStrasse", "Hafenstraße 3"}, {"Sonstiges", "Jugend"},   {"QualRg", "12"},
        {"Boot", "J/24"}};
    for (const auto &[feld, wert] : erwartet)
        EXPECT_EQ(s.at(feld), QString::fromUtf8(wert)) << feld;
    EXPECT_FLOAT_EQ(float(s.at("ILC").toDouble()), 1.0234f);
    EXPECT_FLOAT_EQ(float(s.at("GPH").toDouble()), 612.5f);
    EXPECT_FLOAT_EQ(float(s.at("PLT").toDouble()), 0.987f);
    EXPECT_FLOAT_EQ(float(s.at("PLD").toDouble()), 655.3f);
    const Datensatz &c = Crews().at(Schluessel("7001", "GER", "03"));
    EXPECT_EQ(c.at("Crew4Name"), "Ødegaard");
    EXPECT_EQ(c.at("Crew4JG"), "91");
    EXPECT_EQ(c.at("Crew5JGL"), "07.07.97");
    EXPECT_EQ(c.at("Crew5JG"), "") << "the empty year column comes after the date and clears it";
    EXPECT_EQ(c.at("Crew6JG"), "96");
    // The sail number column itself reads "NED 44" and is kept that way, so the key contains the
    // country twice: "00    NED 44NED&&&0500".
    const Datensatz &ned = boote.at(Schluessel("NED 44", "NED", "05"));
    EXPECT_FLOAT_EQ(float(ned.at("ILC").toDouble()), 1.012f) << "a point at the decimal position";
    EXPECT_FLOAT_EQ(float(ned.at("GPH").toDouble()), 598.0f);
    EXPECT_EQ(ned.at("StmDSV"), "NED");
    EXPECT_EQ(Crews().count(Schluessel("NED 44", "NED", "05")), 1u) << "each new boat has its crew record";
    // Boat 7001 accounts for six of the eight lines and 7002 for two; NED 44 passes without any.
    // An invalid qualification rank costs only that value, not the boat.
    EXPECT_EQ(Protokoll(),
              QStringList({Prot("7001", "GER", "Krüger", "DSV-Nr \"DEN\" ist falsch."),
                           Prot("7001", "GER", "Krüger", "DSV-Nr \"N 101\" hat ungültiges Format"),
                           Prot("7001", "GER", "Krüger", "DSV-Nr fehlt"), Prot("7001", "GER", "Krüger", "DSV-Nr fehlt"),
                           Prot("7001", "GER", "Krüger", "DSV-Nr fehlt"), Prot("7001", "GER", "Krüger", "DSV-Nr fehlt"),
                           Prot("7002", "GER", "Brandt", "DSV-Nr \"H 306\" hat ungültiges Format"),
                           Prot("7002", "GER", "Brandt",
                                "Quali-Rang \"x\" ungültiger Wert. Der ungültige Wert wurde nicht übernommen.")}))
        << Protokoll().join("\n").toStdString();
}
