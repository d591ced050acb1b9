// The CSV entry import as the results office runs it: the column map listed in the import dialog
// (both presentations), "Weiter" with the file chosen, every line a boat with its key, its fields
// by their rules and the protocol lines of what was doubtful; the closing box, the failures, and
// the protocol window with its print and save.
#include "entry/LaufTestHilfe.h"

#include "entry/dialoge/MeldeImpProtokoll.h"
#include "entry/dialoge/MeldeImport.h"
#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "store/Filter.h"
#include "store/MeldeImportAblauf.h"
#include "support/Bildpruefung.h"
#include "support/ViewsHeard.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QScopedValueRollback>

#include <map>
#include <stdexcept>

using namespace tmk;
using namespace tmtest;

namespace {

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
    QString pkl{}, nat{}, snr{}, yacht{}, name{}, vname{}, jg{}, jgl{}, club{}, dsv{}, crew4{}, ystck{}, quali{}, ilc{}, gph{};
    QString Text() const
    {
        return QStringList{pkl, nat, snr, yacht, name, vname, jg, jgl, club, dsv, crew4, ystck, quali, ilc, gph}.join(';');
    }
};

QString Prot(const QString &snr, const QString &nat, const QString &name, const QString &meldung)
{
    return snr.leftJustified(10, QLatin1Char(' ')) + "\t" + nat + "\t" + name + "\t\t" + meldung;
}

QString Schluessel(const QString &snr, const QString &nat, const QString &kl, const QString &z = "00")
{
    return "00" + snr.rightJustified(10, QLatin1Char(' ')) + nat.leftJustified(3, QLatin1Char('#')) + "&&&" + kl + z;
}

const QString kKlassenHinweis = QStringLiteral(
    "\n\nWenn die Nummer der Primärklasse  n i c h t  importiert wurde, dann müssen \n"
    "die importierten Boote noch den Wertungsklassen zugeordnet werden.\n"
    "In der Funktion Segler wählen Sie bitte \"A\" für \"Alle Klassen\" und ordnen Sie\n"
    "die Boote in der Spalte \"P\" den entsprechenden Klassen zu.");

QString Erfolg(const QString &anzahl)
{
    return "Es wurden die Meldedaten von  " + anzahl + "  erfolgreich importiert!" + kKlassenHinweis;
}

QString Unstimmig(const QString &anzahl)
{
    return "Es wurden die Meldedaten von  " + anzahl +
           "  importiert!\nEs wurden aber Unstimmigkeiten bei den importierten Daten festgestellt (s. Fehlerprotokoll)!" +
           kKlassenHinweis;
}

using Datensatz = std::map<QString, QString>;

class MeldeImport : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(HauptfensterZeigen());
        KlasseAnlegen(3);
        KlasseAnlegen(5);
        KlasseAnlegen(7, {{"Kl_Art", "S"}});
        KlassenLaden();
        SetProgramNow(QDateTime(QDate(2025, 9, 6), QTime(9, 41, 17)));
        ASSERT_TRUE(MainForm->ActMeldeImport->isEnabled());
        ASSERT_TRUE(DataModule2->Crew.Active());
        ASSERT_TRUE(DataModule2->Cl.Active());
    }
    void TearDown() override
    {
        SetProgramNow({});
        LaufTest::TearDown();
    }

    // A column map in the ini folder: the general one or the entry service's.
    static void Karte(const QStringList &zeilen, const QString &datei = "MeldeDaten.ini")
    {
        QByteArray b = "[MeldeDatenfelder in der CSV-Datei]\r\n";
        for (const QString &z : zeilen)
            b += ToCodePage(z) + "\r\n";
        WriteAll(IniOrdner + datei, b);
    }
    static void KarteVon(const QString &fixture, const QString &datei)
    {
        QFile::remove(IniOrdner + datei);
        ASSERT_TRUE(QFile::copy(kFixtures + fixture, IniOrdner + datei));
    }
    QString Datei(const QByteArray &inhalt, const QString &name = "meldungen.csv")
    {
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
        BeimDialog([imDialog](QWidget *m) {
            ASSERT_EQ(m, MeldeImp);
            if (imDialog)
                imDialog(*MeldeImp);
            QTest::mouseClick(MeldeImp->BtnMeldeImport, Qt::LeftButton);
        });
        (entryport ? MainForm->ActEntryportImport : MainForm->ActMeldeImport)->trigger();
        EXPECT_FALSE(MeldeImp->isVisible()) << "the dialog closes when the import ends";
    }
    static void Klicken(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // Every boat of the sailors file as it is stored, by key.
    static std::map<QString, Datensatz> Boote() { return Lesen(SeglerDatei); }
    static std::map<QString, Datensatz> Crews() { return Lesen(CrewDatei); }
    static std::map<QString, Datensatz> Lesen(const QString &datei)
    {
        std::map<QString, Datensatz> m;
        Table probe("probe");
        probe.SetTableName(datei);
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next()) {
            Datensatz s;
            for (const Field *f : probe.Fields())
                s[f->FieldName()] =
                    f->DataType() == FieldType::Float && !f->IsNull() ? QString::number(f->AsFloat(), 'g', 9) : f->AsString();
            m[s["SSNr"]] = s;
        }
        return m;
    }
    static QStringList AlleSchluessel()
    {
        QStringList l;
        for (const auto &[k, s] : Boote())
            l << k;
        return l;
    }
    static QStringList Protokoll() { return MeldeImpProt->lbFehler->Items(); }
    // The regatta's tables as stored: every boat with every field, the crew records, the results.
    static QStringList Tabellen()
    {
        QStringList l;
        for (const auto &[datei, tabelle] : {std::pair{"S", Boote()}, std::pair{"C", Crews()}})
            for (const auto &[k, satz] : tabelle) {
                QStringList felder;
                for (const auto &[f, w] : satz)
                    felder << f + "=" + w;
                l << QString(datei) + ":" + felder.join('|');
            }
        return l + Ergebnisse();
    }
    // Every boat's key is made of the sail number, nation and class the boat stores.
    static void SchluesselPassenZuDenBooten()
    {
        for (const auto &[k, b] : Boote()) {
            const QString kl = b.at("PKl").isEmpty() ? "00" : b.at("PKl").rightJustified(2, '0');
            EXPECT_EQ(k.left(20), Schluessel(b.at("SNr"), b.at("Nat"), kl).left(20)) << k.toStdString();
        }
    }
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
        l.sort();
        return l;
    }
    // A club of the club database, laid down through the look-up view.
    static void Club(const QString &club, const QString &dsv)
    {
        Table &cl = DataModule2->Cl;
        cl.Append();
        cl.FieldByName("ClubIndex").SetAsString(club.leftJustified(8, QLatin1Char(' ')) + "09");
        cl.FieldByName("Club").SetAsString(club);
        cl.FieldByName("DSVNr").SetAsString(dsv);
        cl.FieldByName("ClubName").SetAsString("Verein " + club);
        cl.Post();
    }
};

} // namespace

TEST_F(MeldeImport, TheDialogListsTheMapInBothPresentations)
{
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
    EXPECT_EQ(boote.at(Schluessel("12345", "GER", "00")).at("StmName"), "Weiß") << "the second 12345 in class 3";
    EXPECT_EQ(boote.at(Schluessel("12345", "GER", "00")).at("PKl"), "");
    EXPECT_EQ(boote.at(Schluessel("4711", "NED", "05")).at("StmJGL"), "") << "1992-05-30 is no date of the form";
    EXPECT_EQ(boote.at(Schluessel("198765", "GER", "05")).at("PKl"), "5");
    EXPECT_EQ(boote.at(Schluessel("203", "DEN", "00")).at("StmDSV"), "DEN") << "a foreign club without a number";
    EXPECT_EQ(boote.at(Schluessel("88", "AUT", "00")).at("StmDSV"), "AUT");
    EXPECT_EQ(Protokoll(),
              QStringList({Prot("12345", "GER", "Jürgensen", "DSV-Nr \"N 101\" hat ungültiges Format"),
                           Prot("12345", "GER", "Weiß", "DSV-Nr \"B 218\" hat ungültiges Format"),
                           Prot("12345", "GER", "Weiß", "Segel-Nr und Landeskenner in der Klasse \"03\" bereits vorhanden"),
                           Prot("198765", "GER", "Schulze", "DSV-Nr fehlt"),
                           Prot("203", "DEN", "Sørensen", "Primär-Klasse 7 existiert nicht!")}))
        << Protokoll().join("\n").toStdString();

    // The entry service's export: its own map, two header lines, LF only.
    Club("WSVL", "H306");
    KarteVon("MeldeDatenEntryport.ini", "MeldeDatenEntryport.ini");
    Importieren(kFixtures + "entryport_export.csv", {Erfolg("3  Booten")}, {}, true);
    boote = Boote();
    ASSERT_EQ(boote.size(), 10u);
    const Datensatz &karl = boote.at(Schluessel("2207", "GER", "03"));
    EXPECT_EQ(karl.at("StmName"), "Möller");
    EXPECT_EQ(karl.at("StmVName"), "Karl");
    EXPECT_EQ(karl.at("VschJGL"), "03.06.80");
    EXPECT_EQ(karl.at("VschDSV"), "H306");
    EXPECT_EQ(karl.at("Boot"), "Pirat");
    EXPECT_EQ(boote.at(Schluessel("18", "SUI", "05")).at("YachtName"), "Föhn");
    EXPECT_EQ(boote.at(Schluessel("3319", "GER", "03")).at("VschDSV"), "S413") << "a club of the sample database";
    EXPECT_TRUE(Protokoll().isEmpty()) << "the lines of the last import only";
}

TEST_F(MeldeImport, EveryColumnOfAUtf8FileWithCrewAndOrcValues)
{
    KarteVon("MeldeDatenVoll.ini", "MeldeDaten.ini");
    Importieren(kFixtures + "voll_utf8.csv", {Unstimmig("3  Booten")}, [](TMeldeImp &d) {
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
    const Datensatz &ned = boote.at(Schluessel("NED 44", "NED", "05"));
    EXPECT_FLOAT_EQ(float(ned.at("ILC").toDouble()), 1.012f) << "a point at the decimal position";
    EXPECT_FLOAT_EQ(float(ned.at("GPH").toDouble()), 598.0f);
    EXPECT_EQ(ned.at("StmDSV"), "NED");
    EXPECT_EQ(Crews().count(Schluessel("NED 44", "NED", "05")), 1u) << "each new boat has its crew record";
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

TEST_F(MeldeImport, HeaderLinesEmptyLinesAndLineEnds)
{
    Karte({"Segel-Nr=1", "Landeskenner=2", "Steuermann-Name=3"});
    // Two header lines, a boat, an empty line (a boat too) and a "#" in the first column of a
    // later line (a boat, not a header). The same with CR LF and with LF alone.
    for (const char *ende : {"\r\n", "\n"}) {
        SCOPED_TRACE(ende[0] == '\r' ? "CR LF" : "LF");
        QByteArray text = QByteArray("#Segel-Nr;Land;Name") + ende + "# zweiter Kopf;x;y" + ende + "101;GER;Lange" + ende +
                          ende + "#7;DEN;Berg" + ende + "102;GER;Kurz";
        Importieren(Datei(text), {Erfolg("4  Booten")});
        EXPECT_EQ(AlleSchluessel(),
                  QStringList({Schluessel("#7", "DEN", "00"), Schluessel("101", "GER", "00"), Schluessel("102", "GER", "00"),
                               Schluessel("SNr FEHLT", "", "00")}));
        EXPECT_EQ(Boote().at(Schluessel("SNr FEHLT", "", "00")).at("StmName"), "NAME FEHLT");
        // The same file again finds its four boats.
        Importieren(Datei(text), {Erfolg("4  Booten")});
        EXPECT_EQ(Boote().size(), 4u);
        DataModule2->Segler.EmptyTable();
        DataModule2->Crew.EmptyTable();
    }
}

TEST_F(MeldeImport, Utf8OnlyInTheGeneralModeWithTheChoice)
{
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Steuermann-Vorname=3"});
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Steuermann-Vorname=3"}, "MeldeDatenEntryport.ini");
    const QString utf8 = Datei(QByteArray("\xEF\xBB\xBF") + "1;Müller;Jörg\r\n");
    const QString ansi = Datei(ToCodePage("2;Müller;Jörg\r\n"), "ansi.csv");
    const auto utf8Waehlen = [](bool an) {
        return [an](TMeldeImp &d) {
            if (d.cbUTF8->isVisible() && d.cbUTF8->isChecked() != an)
                Klicken(d.cbUTF8);
        };
    };
    Importieren(utf8, {Erfolg("1  Boot")}, utf8Waehlen(true));
    Importieren(ansi, {Erfolg("1  Boot")}, utf8Waehlen(false));
    auto boote = Boote();
    EXPECT_EQ(boote.at(Schluessel("1", "", "00")).at("StmName"), "Müller") << "UTF-8, the byte-order mark dropped";
    EXPECT_EQ(boote.at(Schluessel("1", "", "00")).at("SNr"), "1");
    EXPECT_EQ(boote.at(Schluessel("2", "", "00")).at("StmVName"), "Jörg");

    // Without the choice the UTF-8 bytes are taken as Windows-1252; in the service's mode always.
    DataModule2->Segler.EmptyTable();
    Importieren(utf8, {Erfolg("1  Boot")}, utf8Waehlen(false));
    EXPECT_EQ(Boote().begin()->second.at("StmName"), "MÃ¼ller");
    DataModule2->Segler.EmptyTable();
    MeldeImp->cbUTF8->setChecked(true);
    Importieren(utf8, {Erfolg("1  Boot")}, {}, true);
    EXPECT_EQ(Boote().begin()->second.at("StmName"), "MÃ¼ller") << "the service's export is Windows-1252";
    EXPECT_TRUE(MeldeImp->cbUTF8->isChecked()) << "the choice is kept for the next general import";
}

TEST_F(MeldeImport, TheKeyOfANewBoatAndItsPlaceholders)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{}, Zeile{"3", "GER", "123", "Möwe", "Meier", "Hans"}, Zeile{"03", "GER", "123", "Adler", "Schulz", "Eva"},
                       Zeile{"3", "GER", "123", "Falke", "Brandt", "Ole"}, Zeile{"3", "GER", " ", "", "Ohne", ""}}),
                {Unstimmig("5  Booten")});
    const auto boote = Boote();
    const QString fehlt = "00 SNr FEHLT###&&&0000";
    ASSERT_EQ(AlleSchluessel(), QStringList({"00       123GER&&&0000", "00       123GER&&&0001", "00       123GER&&&0300",
                                             fehlt, "00 SNr FEHLTGER&&&0300"}));
    EXPECT_EQ(boote.at(fehlt).at("SNr"), "SNr FEHLT");
    EXPECT_EQ(boote.at(fehlt).at("StmName"), "NAME FEHLT");
    EXPECT_EQ(boote.at("00 SNr FEHLTGER&&&0300").at("SNr"), "SNr FEHLT") << "a single blank is no sail number";
    EXPECT_EQ(boote.at("00       123GER&&&0300").at("StmName"), "Meier");
    EXPECT_EQ(boote.at("00       123GER&&&0300").at("PKl"), "3");
    EXPECT_EQ(boote.at("00       123GER&&&0000").at("StmName"), "Schulz");
    EXPECT_EQ(boote.at("00       123GER&&&0000").at("PKl"), "") << "a second boat of the class loses its class";
    EXPECT_EQ(boote.at("00       123GER&&&0001").at("StmName"), "Brandt");
    EXPECT_EQ(boote.at("00       123GER&&&0001").at("PKl"), "");
    EXPECT_EQ(Protokoll(), QStringList({Prot("123", "GER", "Brandt", "Segel-Nr und Landeskenner in der Klasse \"03\" bereits vorhanden"),
                                        Prot("123", "GER", "Schulz", "Segel-Nr und Landeskenner in der Klasse \"03\" bereits vorhanden")}));
}

TEST_F(MeldeImport, ABoatFoundInOtherLetterCaseKeepsItsKeyValues)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"3", "GER", "abc1", "Möwe", "Meier", "Hans", "", "", "", "", "", "105"}}), {Erfolg("1  Boot")});
    Importieren(Datei({Zeile{"3", "ger", "ABC1", "Seeadler", "MEIER ", "hans", "", "", "", "", "", "98"}}), {Erfolg("1  Boot")});
    const auto boote = Boote();
    ASSERT_EQ(boote.size(), 1u) << "found again, not made a second time";
    const Datensatz &b = boote.begin()->second;
    EXPECT_EQ(b.at("SSNr"), Schluessel("abc1", "GER", "03"));
    EXPECT_EQ(b.at("Nat"), "GER");
    EXPECT_EQ(b.at("SNr"), "abc1");
    EXPECT_EQ(b.at("StmName"), "Meier");
    EXPECT_EQ(b.at("StmVName"), "Hans");
    EXPECT_EQ(b.at("YachtName"), "Seeadler") << "its other fields are overwritten";
    EXPECT_EQ(b.at("Ystck"), "98");
    // Another first name is another boat.
    Importieren(Datei({Zeile{"3", "GER", "abc1", "Möwe", "Meier", "Hanna"}}), {Unstimmig("1  Boot")});
    EXPECT_EQ(Boote().size(), 2u);
}

// A file imported a second time leaves every table as the first import left it, whatever the
// boats were before; the boats' keys agree with the sail number, nation and class they keep.
TEST_F(MeldeImport, TheSameFileImportedTwiceGivesTheTablesOfOneImport)
{
    KlasseAnlegen(1);
    KlassenLaden();
    struct Fall {
        const char *name;
        QStringList karte;
        const char *datei;
        QString kasten;
        QStringList schluessel; // the boats' keys after the import
        std::function<void()> pruefen{};
    };
    const QStringList ohneKlasse = {"Segel-Nr=1", "Steuermann-Name=2", "Landeskenner=3", "Primärklassen-Nr=4"};
    const Fall faelle[] = {
        // The club column comes after the federation number: the check reads the line's club,
        // not the one the first import stored, so a foreign sailor gets his nation both times.
        {"club after the number",
         {"Segel-Nr=1", "Steuermann-Name=2", "Landeskenner=3", "Steuermann-DSV-Nr=4", "Steuermann-Club=5"},
         "zweimal_club.csv",
         Erfolg("1  Boot"),
         {Schluessel("77", "NED", "00")},
         [] {
             const Datensatz b = Boote().begin()->second;
             EXPECT_EQ(b.at("StmClub"), "KZV");
             EXPECT_EQ(b.at("StmDSV"), "NED");
         }},
        // One boat in two lines with two nations: it keeps the nation of its first line, and so
        // does its key; Anna (GER, class 1) is another boat.
        {"a boat keeps its nation",
         {"Segel-Nr=1", "Steuermann-Name=2", "Steuermann-Vorname=3", "Landeskenner=4", "Primärklassen-Nr=5"},
         "zweimal_nation.csv",
         Erfolg("3  Booten"),
         {Schluessel("123", "GER", "01"), Schluessel("123", "ger", "00")},
         [] {
             const auto boote = Boote();
             EXPECT_EQ(boote.at(Schluessel("123", "ger", "00")).at("StmVName"), "Jürgen");
             EXPECT_EQ(boote.at(Schluessel("123", "ger", "00")).at("PKl"), "") << "its last line names no class";
             EXPECT_EQ(boote.at(Schluessel("123", "GER", "01")).at("StmVName"), "Anna");
             EXPECT_EQ(boote.at(Schluessel("123", "GER", "01")).at("PKl"), "1");
         }},
        // Two boats of one sail number leave their classes: their counters stay.
        {"counters",
         ohneKlasse,
         "zweimal_zaehler.csv",
         Erfolg("5  Booten"),
         {Schluessel("5", "GER", "00", "00"), Schluessel("5", "GER", "00", "01"), Schluessel("5", "GER", "03")},
         [] {
             const auto boote = Boote();
             EXPECT_EQ(boote.at(Schluessel("5", "GER", "00", "00")).at("StmName"), "Claussen");
             EXPECT_EQ(boote.at(Schluessel("5", "GER", "00", "01")).at("StmName"), "Albers");
             EXPECT_EQ(boote.at(Schluessel("5", "GER", "03")).at("StmName"), "Brandt");
         }},
        // The files of the results office.
        {"herbstpokal", {}, "herbstpokal.csv", "", {}},
        {"entry service", {}, "entryport_export.csv", "", {}},
        {"every column", {}, "voll_utf8.csv", "", {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        DataModule2->Segler.EmptyTable();
        DataModule2->Crew.EmptyTable();
        bool utf8 = false;
        if (f.karte.isEmpty()) {
            const QString datei = f.datei;
            utf8 = datei.contains("utf8");
            KarteVon(datei.startsWith("entryport") ? "MeldeDatenEntryport.ini"
                     : utf8                         ? "MeldeDatenVoll.ini"
                                                    : "MeldeDaten.ini",
                     "MeldeDaten.ini");
        } else {
            Karte(f.karte);
        }
        const auto utf8Waehlen = [utf8](TMeldeImp &d) {
            if (d.cbUTF8->isChecked() != utf8)
                Klicken(d.cbUTF8);
        };
        Importieren(kFixtures + f.datei, {f.kasten.isEmpty() ? "*Es wurden die Meldedaten von" : f.kasten}, utf8Waehlen);
        if (!f.schluessel.isEmpty()) {
            EXPECT_EQ(AlleSchluessel(), f.schluessel);
        }
        if (f.pruefen)
            f.pruefen();
        SchluesselPassenZuDenBooten();
        const QStringList einmal = Tabellen();
        Importieren(kFixtures + f.datei, {f.kasten.isEmpty() ? "*Es wurden die Meldedaten von" : f.kasten}, utf8Waehlen);
        EXPECT_EQ(Tabellen(), einmal);
    }
    if (MeldeImp->cbUTF8->isChecked())
        Klicken(MeldeImp->cbUTF8);
}

// A class that a boat leaves further down the file goes to the first line that names it, as on
// the next import; a second line that names it gets the duplicate line.
TEST_F(MeldeImport, AClassLeftFurtherDownTheFileGoesToTheFirstLineThatNamesIt)
{
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Landeskenner=3", "Primärklassen-Nr=4"});
    Importieren(Datei("7;Jansen;GER;3\r\n"), {Erfolg("1  Boot")});
    const QString jansen = Schluessel("7", "GER", "03");
    for (int w = 1; w <= 2; ++w) {
        Table &e = DataModule2->Ergeb;
        e.Append();
        Setzen(e, {{"SSNr", jansen}, {"Wfx", w}, {"Wf", w}, {"Nat", "GER"}, {"SNr", "7"}, {"GesegRang", QString::number(w)}});
        e.Post();
    }

    // Iversen and Kühn name class 3, which Jansen leaves for class 5 in the last line.
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        Importieren(kFixtures + "zweimal_klasse_frei.csv", {Unstimmig("3  Booten")});
        const auto boote = Boote();
        ASSERT_EQ(AlleSchluessel(),
                  QStringList({Schluessel("7", "GER", "00", "01"), Schluessel("7", "GER", "03"), Schluessel("7", "GER", "05")}));
        EXPECT_EQ(boote.at(Schluessel("7", "GER", "03")).at("StmName"), "Iversen");
        EXPECT_EQ(boote.at(Schluessel("7", "GER", "03")).at("PKl"), "3");
        EXPECT_EQ(boote.at(Schluessel("7", "GER", "05")).at("StmName"), "Jansen");
        EXPECT_EQ(boote.at(Schluessel("7", "GER", "00", "01")).at("StmName"), "Kuehn");
        EXPECT_EQ(boote.at(Schluessel("7", "GER", "00", "01")).at("PKl"), "");
        EXPECT_EQ(Ergebnisse(), QStringList({Schluessel("7", "GER", "05") + "/1/1/7", Schluessel("7", "GER", "05") + "/2/2/7"}))
            << "Jansen's results go with him";
        EXPECT_EQ(Crews().size(), 3u);
        EXPECT_EQ(Protokoll(), QStringList({Prot("7", "GER", "Kuehn", "Segel-Nr und Landeskenner in der Klasse \"03\" bereits vorhanden")}));
        SchluesselPassenZuDenBooten();
    }
}

// Two boats with the same sail number and names (typed on the sailors page): the file's line
// goes to the one in the class it names, so the boat it moved there is found again.
TEST_F(MeldeImport, OfTwoBoatsWithTheSameNamesTheOneInTheFilesClassIsFound)
{
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        for (const char *z : {"00", "01"}) {
            s.Append();
            Setzen(s, {{"SSNr", Schluessel("9", "GER", "00", z)}, {"Nat", "GER"}, {"SNr", "9"}, {"StmName", "Ohm"},
                       {"YachtName", QString("Boot ") + z}});
            s.Post();
        }
    }
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Landeskenner=3", "Primärklassen-Nr=4", "Yacht-Name=5"});
    const QString datei = Datei("9;Ohm;GER;3;Neu\r\n");
    Importieren(datei, {Erfolg("1  Boot")});
    const QStringList einmal = Tabellen();
    EXPECT_EQ(Boote().at(Schluessel("9", "GER", "03")).at("YachtName"), "Neu") << "the first of the two";
    EXPECT_EQ(Boote().at(Schluessel("9", "GER", "00", "01")).at("YachtName"), "Boot 01");
    Importieren(datei, {Erfolg("1  Boot")});
    EXPECT_EQ(Tabellen(), einmal);
    EXPECT_TRUE(Protokoll().isEmpty());
}

TEST_F(MeldeImport, EachKindOfFieldHasItsRule)
{
    Karte(kKarte);
    struct Fall {
        const char *jg, *jgl, *ystck, *quali, *ilc, *gph;
        const char *stmJG, *stmJGL, *ystckGespeichert, *qualRg;
        float ilcWert, gphWert;
        bool zeile; // the qualification rank's protocol line
    } faelle[] = {
        {"", "12.03.1985", "105", "12", "1,0234", "612,5", "85", "12.03.85", "105", "12", 1.0234f, 612.5f, false},
        {"", "1985-03-12", "9", "", "1.0234", "612.5", "", "", "", "", 1.0234f, 612.5f, false},
        {"1985", "", "1a5", "x1", "10234", "61,25", "85", "", "", "", 0.0f, 0.0f, true},
        {"5", "12.03.20", "88", "007", "1,2,3", "abc", "20", "12.03.20", "88", "7", 0.0f, 0.0f, false},
        {"87", "01.02.2003", "1234", "0", ",5", "612,", "03", "01.02.03", "123", "0", 0.0f, 612.0f, false},
        {"2x", "1.2.1990", "", "9999", "", "", "", "", "", "", 0.0f, 0.0f, true}, // above the page's 999
        {"5", "", "1", "", "", "", "", "", "", "", 0.0f, 0.0f, false},
    };
    QList<Zeile> zeilen;
    int nr = 0;
    for (const Fall &f : faelle)
        zeilen << Zeile{"", "GER", QString::number(++nr), "", "Name", "", f.jg, f.jgl, "", "", "", f.ystck, f.quali, f.ilc, f.gph};
    Importieren(Datei(zeilen), {Unstimmig("7  Booten")}, [](TMeldeImp &d) { EXPECT_TRUE(d.cbPlausiMeldeImp->isChecked()); });
    const auto boote = Boote();
    nr = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(++nr);
        const Datensatz &b = boote.at(Schluessel(QString::number(nr), "GER", "00"));
        EXPECT_EQ(b.at("StmJG"), f.stmJG);
        EXPECT_EQ(b.at("StmJGL"), f.stmJGL);
        EXPECT_EQ(b.at("Ystck"), f.ystckGespeichert);
        EXPECT_EQ(b.at("QualRg"), f.qualRg);
        EXPECT_FLOAT_EQ(float(b.at("ILC").toDouble()), f.ilcWert);
        EXPECT_FLOAT_EQ(float(b.at("GPH").toDouble()), f.gphWert);
        EXPECT_EQ(Protokoll().contains(Prot(QString::number(nr), "GER", "Name",
                                            QString("Quali-Rang \"%1\" ungültiger Wert. Der ungültige Wert wurde nicht übernommen.")
                                                .arg(f.quali))),
                  f.zeile);
    }
    EXPECT_EQ(Protokoll().size(), 2);
}

// The values the sailors page refuses are not stored by the import either: an ORC value or a
// qualification rank outside the field's range, a yardstick correction the page does not take.
// They stay empty with their protocol line, which names the value as the file gives it (not cut
// to the field's width); the values at the ends of the ranges are stored. A rank is checked
// whole: cut to four characters, "00012" would be 1 and "12345" 1234.
TEST_F(MeldeImport, TheImportKeepsToTheFieldRulesOfTheSailorsPage)
{
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Quali für Gruppenwertung=3", "ORC-TMF=4", "ORC-GPH=5", "ORC-PLT=6",
           "ORC-PLD=7", "Yst-Korrektur=8"});
    const QString nichtUebernommen = "\" ungültiger Wert. Der ungültige Wert wurde nicht übernommen.";
    struct Fall {
        const char *feld, *wert;
        QString gespeichert; // as Boote() reads it
    } faelle[] = {
        {"QualRg", "999", "999"},     {"QualRg", "5000", ""},       {"QualRg", "12345", ""},  {"QualRg", "00012", "12"},
        {"QualRg", "99999999999", ""}, {"ILC", "2,0000", "2"},      {"ILC", "5,000", ""},
        {"ILC", "9,999", ""},         {"GPH", "999,9", "999.900024"}, {"GPH", "-99,9", ""},   {"GPH", "0,0", "0"},
        {"PLT", "2,000", "2"},        {"PLT", "2,001", ""},         {"PLD", "999,9", "999.900024"}, {"PLD", "-10,0", ""},
        {"YstckK", "3", "+3"},        {"YstckK", "-9", "-9"},       {"YstckK", "-0", ""},     {"YstckK", "5+", ""},
        {"YstckK", "X", ""},
    };
    const QStringList spalten = {"QualRg", "ILC", "GPH", "PLT", "PLD", "YstckK"};
    const QStringList bezeichnung = {"Quali-Rang", "ORC-TMF", "ORC-GPH", "ORC-PLT", "ORC-PLD", "Yst-Korrektur"};
    QByteArray text;
    QStringList zeilen;
    int nr = 0;
    for (const Fall &f : faelle) {
        QStringList werte(spalten.size());
        werte[spalten.indexOf(f.feld)] = f.wert;
        text += QByteArray::number(++nr) + ";Name;" + werte.join(';').toLatin1() + "\r\n";
        if (f.gespeichert.isEmpty())
            zeilen << Prot(QString::number(nr), "", "Name", bezeichnung[spalten.indexOf(f.feld)] + " \"" + f.wert + nichtUebernommen);
    }
    const QString datei = Datei(text);
    for (const bool plausi : {true, false}) {
        SCOPED_TRACE(plausi);
        DataModule2->Segler.EmptyTable();
        DataModule2->Crew.EmptyTable();
        Importieren(datei, {plausi ? Unstimmig("20  Booten") : Erfolg("20  Booten")}, [plausi](TMeldeImp &d) {
            if (d.cbPlausiMeldeImp->isChecked() != plausi)
                Klicken(d.cbPlausiMeldeImp);
        });
        const auto boote = Boote();
        nr = 0;
        for (const Fall &f : faelle) {
            const QString schluessel = Schluessel(QString::number(++nr), "", "00");
            SCOPED_TRACE(QString("%1 %2").arg(f.feld, f.wert).toStdString());
            ASSERT_EQ(boote.count(schluessel), 1u);
            EXPECT_EQ(boote.at(schluessel).at(f.feld), f.gespeichert);
        }
        std::sort(zeilen.begin(), zeilen.end(), [](const QString &a, const QString &b) { return CompareTextCp(a, b) < 0; });
        EXPECT_EQ(Protokoll(), plausi ? zeilen : QStringList()) << "the lines are those of the plausibility check";
    }
    Klicken(MeldeImp->cbPlausiMeldeImp);
}

TEST_F(MeldeImport, ThePrimaryClassOfTheFile)
{
    Karte(kKarte);
    const std::pair<const char *, const char *> faelle[] = {
        // value, stored class ("" with the line of the value)
        {"3", "3"}, {"05", "5"}, {"7", ""}, {"16", ""}, {"4", ""}, {"0", ""}, {"x", ""}, {"", ""}, {"05x", "5"}, {"315", ""},
    };
    QList<Zeile> zeilen;
    int nr = 0;
    for (const auto &[wert, pkl] : faelle)
        zeilen << Zeile{wert, "GER", QString::number(100 + ++nr), "", "Name"};
    Importieren(Datei(zeilen), {Unstimmig("10  Booten")});
    const auto boote = Boote();
    nr = 0;
    for (const auto &[wert, pkl] : faelle) {
        ++nr;
        const QString snr = QString::number(100 + nr);
        const QString kl = QString(pkl).isEmpty() ? "00" : QString(pkl).rightJustified(2, '0');
        ASSERT_EQ(boote.count(Schluessel(snr, "GER", kl)), 1u) << wert;
        EXPECT_EQ(boote.at(Schluessel(snr, "GER", kl)).at("PKl"), pkl) << wert;
    }
    EXPECT_EQ(Protokoll(), QStringList({Prot("103", "GER", "Name", "Primär-Klasse 7 existiert nicht!"),
                                        Prot("104", "GER", "Name", "Primär-Klasse 16 ist ungültig!"),
                                        Prot("105", "GER", "Name", "Primär-Klasse 4 existiert nicht!"),
                                        Prot("106", "GER", "Name", "Primär-Klasse 0 ist ungültig!"),
                                        Prot("107", "GER", "Name", "Primär-Klasse x ist ungültig!"),
                                        Prot("110", "GER", "Name", "Primär-Klasse 31 ist ungültig!")}))
        << "\"05x\" and \"315\" are cut to the field's two characters first";
}

TEST_F(MeldeImport, TheFederationNumbersAreChecked)
{
    Karte(kKarte);
    Club("SVX", "H123");
    Club("YCQ", "BH456");
    struct Fall {
        const char *nat, *club, *dsv;
        const char *gespeichert;
        QString meldung; // "" for none
    } faelle[] = {
        {"NED", "", "NED", "NED", ""},
        {"GER", "SVX", "H123", "H123", ""},
        {"GER", "svx", "h123", "H123", ""},
        {"G", "YCB", "H123", "H123", "Club-Abkürzung \"YCB\" und DSV-Nr \"H123\" stimmen nicht überein"},
        {"GER", "", "H123", "H123", ""},
        {"GER", "YCQ", "BH456", "BH456", ""},
        {"GER", "SVX", "H999", "H999", "DSV-Nr \"H999\" wurde in Club-Datei nicht gefunden"},
        {"GER", "", "ABC", "ABC", "DSV-Nr \"ABC\" ist falsch."},
        {"NED", "", "GER", "GER", "DSV-Nr \"GER\" ist falsch."},
        {"GER", "SVX", "X1", "X1", "DSV-Nr \"X1\" hat ungültiges Format"},
        {"GER", "SVX", "H12", "H12", "DSV-Nr \"H12\" ist falsch."},
        {"GER", "SVX", "1234", "1234", "DSV-Nr \"1234\" hat ungültiges Format"},
        {"GER", "SVX", "", "", "DSV-Nr fehlt"},
        {"GER", "", "", "", ""},
        {"NED", "ZZV", "", "NED", ""},
        {"DEN", "SSB", "7", "DEN", "DSV-Nr \"7\" hat ungültiges Format"},
        {"NED", "", "", "", ""},
    };
    QList<Zeile> zeilen;
    int nr = 0;
    for (const Fall &f : faelle)
        zeilen << Zeile{"", f.nat, QString::number(++nr), "", "Name", "", "", "", f.club, f.dsv};
    const QString datei = Datei(zeilen);
    Importieren(datei, {Unstimmig("17  Booten")});
    auto boote = Boote();
    QStringList erwartet;
    nr = 0;
    for (const Fall &f : faelle) {
        ++nr;
        SCOPED_TRACE(nr);
        EXPECT_EQ(boote.at(Schluessel(QString::number(nr), f.nat, "00")).at("StmDSV"), f.gespeichert);
        if (!f.meldung.isEmpty())
            erwartet << Prot(QString::number(nr), f.nat, "Name", f.meldung);
    }
    std::sort(erwartet.begin(), erwartet.end(), [](const QString &a, const QString &b) { return CompareTextCp(a, b) < 0; });
    EXPECT_EQ(Protokoll(), erwartet);

    // With "DSV-Nummer unterdrücken ?" set, or without the plausibility check, nothing is checked:
    // the numbers are stored in upper case as they stand.
    for (bool unterdrueckt : {true, false}) {
        SCOPED_TRACE(unterdrueckt);
        DataModule2->Segler.EmptyTable();
        DataModule2->Crew.EmptyTable();
        Table &r = DataModule2->Regatta;
        r.Edit();
        r.FieldByName("DSV").SetAsBoolean(unterdrueckt);
        r.Post();
        Importieren(datei, {Erfolg("17  Booten")}, [unterdrueckt](TMeldeImp &d) {
            // Suppressed with the check, or the check off.
            if (d.cbPlausiMeldeImp->isChecked() != unterdrueckt)
                Klicken(d.cbPlausiMeldeImp);
        });
        EXPECT_TRUE(Protokoll().isEmpty());
        boote = Boote();
        EXPECT_EQ(boote.at(Schluessel("3", "GER", "00")).at("StmDSV"), "H123");
        EXPECT_EQ(boote.at(Schluessel("15", "NED", "00")).at("StmDSV"), "") << "no nation in place of a missing number";
    }
    Klicken(MeldeImp->cbPlausiMeldeImp); // as it was
}

// The sample club database holds its federation numbers as the import checks and looks them up:
// an entry of each of its clubs under its own number gives no protocol line.
TEST_F(MeldeImport, EveryClubOfTheSampleDatabaseIsImportedWithoutAProtocolLine)
{
    ASSERT_TRUE(ClubsDatei.endsWith("/Datenbanken/Clubs-4_2014.db")) << "the build's sample, as the tests open it";
    Karte(kKarte);
    QList<Zeile> zeilen;
    QStringList nummern;
    Table &cl = DataModule2->Cl;
    for (cl.First(); !cl.Eof(); cl.Next()) {
        const QString dsv = cl.FieldByName("DSVNr").AsString();
        // A foreign club's number is its nation code.
        const QString nat = dsv.size() == 3 ? dsv : "GER";
        zeilen << Zeile{"", nat, QString::number(zeilen.size() + 1), "", "Name", "", "", "", cl.FieldByName("Club").AsString(), dsv};
        nummern << dsv;
    }
    ASSERT_GE(zeilen.size(), 10);
    Importieren(Datei(zeilen), {Erfolg(QString::number(zeilen.size()) + "  Booten")});
    EXPECT_TRUE(Protokoll().isEmpty()) << Protokoll().join("\n").toStdString();
    int nr = 0;
    for (const QString &dsv : nummern) {
        ++nr;
        EXPECT_EQ(Boote().at(Schluessel(QString::number(nr), zeilen[nr - 1].nat, "00")).at("StmDSV"), dsv);
    }
}

TEST_F(MeldeImport, CrewMemberFourWithAndWithoutACrewTable)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"", "GER", "1", "", "Name", "", "", "", "", "", "Vierter"}}), {Erfolg("1  Boot")});
    EXPECT_EQ(Crews().at(Schluessel("1", "GER", "00")).at("Crew4Name"), "Vierter");
    // A regatta without a crew table drops the crew members' values.
    DataModule2->Crew.Close();
    Importieren(Datei({Zeile{"", "GER", "2", "", "Name", "", "", "", "", "", "Vierter"}}), {Erfolg("1  Boot")});
    EXPECT_EQ(Boote().size(), 2u);
    EXPECT_EQ(Crews().size(), 1u) << "nothing written into the file of the crew table";
    EXPECT_FALSE(DataModule2->Crew.Active());
}

TEST_F(MeldeImport, TheClosingBoxAndTheProtocolWindow)
{
    Karte(kKarte);
    // One boat, nothing doubtful.
    Importieren(Datei({Zeile{"3", "GER", "1", "", "Eins"}}), {Erfolg("1  Boot")});
    EXPECT_FALSE(MeldeImpProt->isVisible());
    EXPECT_TRUE(Protokoll().isEmpty());
    EXPECT_EQ(MeldeImpProt->Label1->text(), DatumZeitText());

    // Three boats with doubts: the protocol window is shown before the box.
    bool fensterBeimKasten = false;
    Dlg().OnShown = [&](const ShownDialog &s) {
        if (s.Type == DialogType::Message && s.Text.startsWith("Es wurden die Meldedaten"))
            fensterBeimKasten = MeldeImpProt->isVisible();
    };
    SetProgramNow(QDateTime(QDate(2025, 9, 6), QTime(10, 2, 3)));
    const QString zweifel = Datei({Zeile{"7", "GER", "2", "", "Zwei"}, Zeile{"", "GER", "3", "", "Drei", "", "", "", "", "", "", "",
                                        "x"},
                                   Zeile{"", "GER", "4", "", "Vier"}});
    Importieren(zweifel, {Unstimmig("3  Booten")});
    EXPECT_TRUE(fensterBeimKasten);
    EXPECT_TRUE(MeldeImpProt->isVisible());
    EXPECT_TRUE(MeldeImpProt->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(MeldeImpProt->Label1->text(), DatumZeitText()) << "the time of the last import";
    EXPECT_EQ(Protokoll().size(), 2);
    Klicken(MeldeImpProt->BtnSchliess);
    EXPECT_FALSE(MeldeImpProt->isVisible());
    EXPECT_EQ(Protokoll().size(), 2) << "the lines stay until the next import";

    // Without the plausibility check: a success, the window stays hidden, the lines of the class
    // are listed all the same.
    fensterBeimKasten = false;
    DataModule2->Segler.EmptyTable();
    DataModule2->Crew.EmptyTable();
    Importieren(zweifel, {Erfolg("3  Booten")}, [](TMeldeImp &d) { Klicken(d.cbPlausiMeldeImp); });
    EXPECT_FALSE(fensterBeimKasten);
    EXPECT_FALSE(MeldeImpProt->isVisible());
    EXPECT_EQ(Protokoll(), QStringList({Prot("2", "GER", "Zwei", "Primär-Klasse 7 existiert nicht!")}));
    EXPECT_FALSE(MeldeImp->cbPlausiMeldeImp->isChecked()) << "kept while the program runs";
    Dlg().OnShown = {};

    // A file of header lines only: no box at all.
    Importieren(Datei("#Kopf;nur\r\n"), {});
}

// A map that gives no field a column imports nothing: "Weiter" says so and leaves the dialog
// open, no file is asked for and no boat made. So in both modes, also with the service's map
// missing together with its backup.
TEST_F(MeldeImport, AMapWithoutColumnsImportsNothing)
{
    const QString hinweis = "\"\n\nist keinem Feld der Meldedaten eine Spalte der CSV-Datei zugeordnet. Ohne diese "
                            "Zuordnung wird nichts importiert.";
    const QString iniDatei = "\n\nBitte tragen Sie die Spalten mit \"Ini-Datei\" ein, speichern die Ini-Datei und starten den "
                             "Import erneut.";
    struct Fall {
        const char *name;
        std::function<void()> karte;
        bool entryport;
        QStringList vorher; // the boxes before the dialog
    } faelle[] = {
        {"the default map", [] { QFile::remove(IniOrdner + "MeldeDaten.ini"); }, false,
         {"*MeldeDaten.ini\"\n\nwurde nicht gefunden.\nEs wird eine neue Ini-Datei angelegt."}},
        {"columns 0 and -1", [] { Karte({"Segel-Nr=0", "Steuermann-Name=-1"}); }, false, {}},
        {"the service's map and backup missing", [] {
             QFile::remove(IniOrdner + "MeldeDatenEntryport.ini");
             QFile::remove(IniOrdner + "MeldeDatenEntryportBU.ini");
         },
         true,
         {"*MeldeDatenEntryport.ini\"\n\nwurde nicht gefunden.", "*MeldeDatenEntryportBU.ini\"\n\nwurde auch nicht gefunden!"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        f.karte();
        for (const QString &b : f.vorher)
            Dlg().ExpectBoxContaining(b.mid(1));
        const int dateiDialoge = int(Dlg().Shown().size());
        BeimDialog([&](QWidget *m) {
            ASSERT_EQ(m, MeldeImp);
            EXPECT_EQ(MeldeImp->lbMeldeImp->count(), QString(f.name).startsWith("columns") ? 2 : 0);
            Dlg().ExpectBox("In der Ini-Datei\n\n\"" + IniOrdner +
                            (f.entryport ? "MeldeDatenEntryport.ini" : "MeldeDaten.ini") + hinweis +
                            (f.entryport ? QString() : iniDatei));
            QTest::mouseClick(MeldeImp->BtnMeldeImport, Qt::LeftButton);
            EXPECT_TRUE(MeldeImp->isVisible()) << "the dialog stays for the map";
            Screenshot(MeldeImp, "dialog_meldeimp_ohne_spalten.png");
            Klicken(MeldeImp->BtnMeldeImpCancel);
        });
        (f.entryport ? MainForm->ActEntryportImport : MainForm->ActMeldeImport)->trigger();
        EXPECT_FALSE(MeldeImp->isVisible());
        for (qsizetype i = dateiDialoge; i < Dlg().Shown().size(); ++i)
            EXPECT_NE(Dlg().Shown()[i].Type, DialogType::OpenFile) << "no file asked for";
        EXPECT_TRUE(Boote().empty());
    }
}

TEST_F(MeldeImport, AColumnNumberThatIsNoNumberFailsWithItsBox)
{
    Karte({"Segel-Nr=1", "Steuermann-Name=zwei"});
    Importieren(Datei("1;Meier\r\n"),
                {"Fehler-Nr.:  801\nIn der Tidemark-Anwendung ist ein Fehler aufgetreten!\n\nEine mögliche Ursache für diesen "
                 "Fehler:\nWährend des Imports ist die CSV-Datei in Excel geöffnet.\nBitte schliessen Sie die CSV-Datei in "
                 "Excel, und starten Sie dann den Import erneut.",
                 "Die Spalte des Feldes \"Steuermann-Name\" in der Ini-Datei \"MeldeDaten.ini\" ist keine Zahl: \"zwei\"."});
    EXPECT_TRUE(Boote().empty());
    EXPECT_EQ(FehlerNr, 0);
    // A file without data lines does not read the numbers.
    Importieren(Datei("#nur ein Kopf\r\n"), {});
}

TEST_F(MeldeImport, NothingChosenOrAFileNotFoundLeavesTheViewsAsTheyWere)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"3", "GER", "1", "", "Eins"}, Zeile{"5", "GER", "2", "", "Zwei"}}), {Erfolg("2  Booten")});
    Table &seg = DataModule2->Seg, &sesta = DataModule2->SeSta;
    FilterSegKlasse(3);
    sesta.SetIndexName("PKl");
    sesta.SetFilter("PKl = '5'");
    sesta.SetFiltered(true);
    const auto zustand = [&] {
        return QStringList{seg.IndexName(), seg.Filter(), QString::number(seg.Filtered()), QString::number(seg.RecordCount()),
                           sesta.IndexName(), sesta.Filter(), QString::number(sesta.Filtered()),
                           QString::number(sesta.RecordCount()), QString::number(seg.ControlsDisabled()),
                           QString::number(sesta.ControlsDisabled())};
    };
    const QStringList vorher = zustand();
    ASSERT_EQ(seg.RecordCount(), 1);
    Importieren(QString(), {});
    EXPECT_EQ(zustand(), vorher);
    const QString fehlt = programDir_.file("fehlt.csv");
    Importieren(fehlt, {"Die CSV-Datei mit den Meldedaten\n" + fehlt + "\nwurde nicht gefunden!"});
    EXPECT_EQ(zustand(), vorher);
    // An import gives them back too, with the new boat in them where it belongs.
    Importieren(Datei({Zeile{"5", "GER", "3", "", "Drei"}}), {Erfolg("1  Boot")});
    EXPECT_EQ(zustand().mid(0, 3), vorher.mid(0, 3));
    EXPECT_EQ(sesta.RecordCount(), 2);
    EXPECT_EQ(sesta.IndexName(), "PKl");
    EXPECT_FALSE(seg.ControlsDisabled());
    EXPECT_EQ(Boote().size(), 3u);
}

TEST_F(MeldeImport, EachLabelTakesItsOwnColumn)
{
    // Columns 2, 2, 3, 5, 6: the nation ("Landeskenner" sorts before "Segel-Nr") gets column 2,
    // the sail number none; the later labels keep their own columns.
    Karte({"Landeskenner=2", "Segel-Nr=2", "Yacht-Name=3", "Steuermann-Name=5", "Steuermann-Vorname=6"});
    Importieren(Datei(ToCodePage("x;GER;Möwe;y;Meier;Hans\r\n")), {Erfolg("1  Boot")});
    auto boote = Boote();
    ASSERT_EQ(boote.size(), 1u);
    Datensatz b = boote.begin()->second;
    EXPECT_EQ(b.at("SSNr"), Schluessel("SNr FEHLT", "GER", "00"));
    EXPECT_EQ(b.at("Nat"), "GER");
    EXPECT_EQ(b.at("SNr"), "SNr FEHLT");
    EXPECT_EQ(b.at("YachtName"), "Möwe");
    EXPECT_EQ(b.at("StmName"), "Meier");
    EXPECT_EQ(b.at("StmVName"), "Hans");

    // 0, a column past the line's end and one past 99 hold nothing and move nothing.
    DataModule2->Segler.EmptyTable();
    DataModule2->Crew.EmptyTable();
    Karte({"Boots-Typ=0", "Segel-Nr=1", "Yacht-Name=7", "Yardstick=100", "Steuermann-Name=2", "Steuermann-Vorname=3",
           "Steuermann-Club=-4", "Steuermann-EMail=99999999999"});
    Importieren(Datei("11;Lange;Ute;SVX;x\r\n"), {Erfolg("1  Boot")});
    boote = Boote();
    ASSERT_EQ(boote.size(), 1u);
    b = boote.begin()->second;
    EXPECT_EQ(b.at("SNr"), "11");
    EXPECT_EQ(b.at("StmName"), "Lange");
    EXPECT_EQ(b.at("StmVName"), "Ute");
    EXPECT_EQ(b.at("Boot"), "");
    EXPECT_EQ(b.at("YachtName"), "");
    EXPECT_EQ(b.at("StmClub"), "");
}

TEST_F(MeldeImport, AFailureOnLineThreeKeepsTheBoatsBeforeAndStoresNothingOfItsOwn)
{
    Karte(kKarte);
    // Storing a field of the third boat fails.
    Field &yacht = DataModule2->SeSta.FieldByName("YachtName");
    yacht.OnChange = [](Field &f) {
        if (f.AsString() == "Bruch")
            throw EDatabaseError("Die Seglerdatei kann nicht geschrieben werden.");
    };
    Table &seg = DataModule2->Seg;
    FilterSegKlasse(3);
    const QString segFilter = seg.Filter();
    Importieren(Datei({Zeile{"3", "GER", "1", "Eins", "A"}, Zeile{"3", "GER", "2", "Zwei", "B"},
                       Zeile{"3", "GER", "3", "Bruch", "C", "", "", "", "", "", "Crew C"},
                       Zeile{"3", "GER", "4", "Vier", "D"}}),
                {"*Fehler-Nr.:  803\nIn der Tidemark-Anwendung ist ein Fehler aufgetreten!",
                 "Die Seglerdatei kann nicht geschrieben werden."});
    yacht.OnChange = {};
    EXPECT_EQ(AlleSchluessel(), QStringList({Schluessel("1", "GER", "03"), Schluessel("2", "GER", "03")}))
        << "the third boat is not stored half-written, the fourth line is not read";
    EXPECT_EQ(Crews().count(Schluessel("3", "GER", "03")), 0u);
    EXPECT_EQ(Crews().size(), 2u);
    EXPECT_EQ(DataModule2->SeSta.State(), DataSetState::Browse);
    EXPECT_EQ(DataModule2->Crew.State(), DataSetState::Browse);
    EXPECT_EQ(seg.Filter(), segFilter);
    EXPECT_TRUE(seg.Filtered());
    EXPECT_FALSE(seg.ControlsDisabled());
    EXPECT_EQ(FehlerNr, 0);
    EXPECT_FALSE(ImportLaeuft);
}

// Every import that wrote boats leaves the regatta to be saved, also one that failed after its
// first lines; an import that wrote nothing leaves it saved.
TEST_F(MeldeImport, AnImportThatWroteMarksTheRegattaModified)
{
    Karte(kKarte);
    Dlg().QueueFile(programDir_.file("Regatta"));
    MainForm->ActFileSave->trigger();
    ASSERT_TRUE(SpeichernStatus(0));
    Importieren(Datei(ToCodePage("#nur ein Kopf\r\n")), {});
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing written";

    Importieren(Datei({Zeile{"3", "GER", "1", "", "Eins"}, Zeile{"3", "GER", "2", "", "Zwei"}}), {Erfolg("2  Booten")});
    EXPECT_FALSE(SpeichernStatus(0));
    MainForm->ActFileSave->trigger();
    ASSERT_TRUE(SpeichernStatus(0));

    // The second line's boat cannot be stored: the first one is.
    Field &yacht = DataModule2->SeSta.FieldByName("YachtName");
    yacht.OnChange = [](Field &f) {
        if (f.AsString() == "Bruch")
            throw EDatabaseError("Die Seglerdatei kann nicht geschrieben werden.");
    };
    Importieren(Datei({Zeile{"3", "GER", "4", "Vier", "Vier"}, Zeile{"3", "GER", "5", "Bruch", "Fünf"}}),
                {"*Fehler-Nr.:  803", "Die Seglerdatei kann nicht geschrieben werden."});
    yacht.OnChange = {};
    EXPECT_EQ(Boote().count(Schluessel("4", "GER", "03")), 1u);
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(MeldeImport, ABoatFoundAgainKeepsItsKeyResultsAndCrewUnlessItsClassChanges)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"3", "GER", "1", "Eins", "Meier", "", "", "", "", "", "Crew Eins"},
                       Zeile{"", "GER", "2", "Zwei", "Kurz", "", "", "", "", "", "Crew Zwei"}}),
                {Erfolg("2  Booten")});
    const QString eins = Schluessel("1", "GER", "03"), zwei = Schluessel("2", "GER", "00");
    ASSERT_EQ(AlleSchluessel(), QStringList({eins, zwei}));
    for (const QString &k : {eins, zwei}) {
        Table &e = DataModule2->Ergeb;
        for (int w = 1; w <= 2; ++w) {
            e.Append();
            Setzen(e, {{"SSNr", k}, {"Wfx", w}, {"Wf", w}, {"Nat", "GER"}, {"SNr", k.mid(2, 10).trimmed()},
                       {"GesegRang", QString::number(w)}});
            e.Post();
        }
    }
    const QStringList ergebnisse = Ergebnisse();

    // A map without the class column: the boats keep their keys, results and crew.
    Karte(kKarte.mid(1));
    // The first column still holds a class, but nothing reads it.
    const QList<Zeile> ohneKlasse{Zeile{"5", "GER", "1", "Neu Eins", "Meier", "", "", "", "", "", "Crew neu"},
                                  Zeile{"5", "GER", "2", "Neu Zwei", "Kurz", "", "", "", "", "", "Crew neu"}};
    Importieren(Datei(ohneKlasse), {Erfolg("2  Booten")});
    EXPECT_EQ(AlleSchluessel(), QStringList({eins, zwei}));
    EXPECT_EQ(Boote().at(eins).at("YachtName"), "Neu Eins");
    EXPECT_EQ(Boote().at(eins).at("PKl"), "3");
    EXPECT_EQ(Ergebnisse(), ergebnisse);
    EXPECT_EQ(Crews().size(), 2u);
    EXPECT_EQ(Crews().at(eins).at("Crew4Name"), "Crew neu");

    // With the class column: the same class keeps the key; a boat without class whose line names
    // no primary class keeps its key too (its own record is no duplicate). The map has no crew
    // column from now on, so the crew record shows what it held.
    QStringList ohneCrew = kKarte;
    ohneCrew.removeAll("4.Crew-Name=11");
    Karte(ohneCrew);
    Importieren(Datei({Zeile{"03", "GER", "1", "Eins", "Meier"}, Zeile{"16", "GER", "2", "Zwei", "Kurz"}}),
                {Unstimmig("2  Booten")});
    EXPECT_EQ(AlleSchluessel(), QStringList({eins, zwei}));
    EXPECT_EQ(Ergebnisse(), ergebnisse);
    EXPECT_EQ(Crews().at(eins).at("Crew4Name"), "Crew neu");

    // Another class: the key changes, the results and the crew record go with it.
    Importieren(Datei({Zeile{"5", "GER", "1", "Eins", "Meier"}}), {Erfolg("1  Boot")});
    const QString einsNeu = Schluessel("1", "GER", "05");
    EXPECT_EQ(AlleSchluessel(), QStringList({einsNeu, zwei}));
    EXPECT_EQ(Boote().at(einsNeu).at("PKl"), "5");
    EXPECT_EQ(Ergebnisse(), QStringList({einsNeu + "/1/1/1", einsNeu + "/2/2/1", zwei + "/1/1/2", zwei + "/2/2/2"}));
    EXPECT_EQ(Crews().count(eins), 0u);
    EXPECT_EQ(Crews().at(einsNeu).at("Crew4Name"), "Crew neu");
    EXPECT_EQ(Crews().size(), 2u);
}

TEST_F(MeldeImport, ALineWithoutAFreeKeyIsSkippedWithItsLine)
{
    Karte(kKarte);
    // A hundred boats 777 GER without class: counters 00 to 99 are taken.
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        for (int z = 0; z < 100; ++z) {
            s.Append();
            Setzen(s, {{"SSNr", Schluessel("777", "GER", "00", QString::number(z).rightJustified(2, '0'))},
                       {"Nat", "GER"}, {"SNr", "777"}, {"StmName", QString("Boot %1").arg(z)}});
            s.Post();
        }
    }
    Importieren(Datei({Zeile{"", "GER", "777", "", "Neu"}, Zeile{"3", "GER", "777", "", "Neu2"}, Zeile{"", "GER", "778", "", "Da"}}),
                {Unstimmig("2  Booten")}, [](TMeldeImp &d) { Klicken(d.cbPlausiMeldeImp); }); // not even without the check
    EXPECT_EQ(Boote().size(), 102u) << "777 in class 3 and 778";
    EXPECT_EQ(Boote().count(Schluessel("777", "GER", "03")), 1u);
    EXPECT_EQ(Protokoll(),
              QStringList({Prot("777", "GER", "Neu",
                                "100 Boote ohne Klasse mit dieser Segel-Nr und diesem Landeskenner vorhanden: Boot nicht importiert!")}));
    EXPECT_TRUE(MeldeImpProt->isVisible());
    Klicken(MeldeImp->cbPlausiMeldeImp);
}

TEST_F(MeldeImport, MalformedFilesAndMapsNeverStopTheProgram)
{
    Karte({"Segel-Nr=1", "Steuermann-Name=2", "Yacht-Name=98", "Boots-Typ=99", "ORC-TMF=3", "Yardstick=4"});
    QByteArray riesig;
    riesig += "1;" + QByteArray(3'000'000, 'A') + ";1,5;105\r\n";                     // a huge name
    riesig += "2;" + QByteArray(500'000, ';') + "\r\n";                               // a huge count of columns
    riesig += QByteArray(1'000'000, 'x') + "\r\n";                                    // no ";" at all
    riesig += QByteArray("3;\x00\x01\x02\xff\xfe;\x81\x8d;\x7f", 13) + "\r\n";       // binary bytes
    riesig += "4;\xC3\x28\xE2\x82;\xF0\x9F\x98\x80\r\n";                              // broken UTF-8, an emoji
    Importieren(Datei(riesig), {Erfolg("5  Booten")}, [](TMeldeImp &d) {
        if (!d.cbUTF8->isChecked())
            Klicken(d.cbUTF8);
    });
    const auto boote = Boote();
    ASSERT_EQ(boote.size(), 5u);
    EXPECT_EQ(boote.at(Schluessel("1", "", "00")).at("StmName"), QString(20, 'A'));
    EXPECT_FLOAT_EQ(float(boote.at(Schluessel("1", "", "00")).at("ILC").toDouble()), 1.5f);
    const QString kaputt = boote.at(Schluessel("4", "", "00")).at("StmName");
    EXPECT_TRUE(kaputt.startsWith("?(") && kaputt.count('?') == kaputt.size() - 1) << "what is no UTF-8 becomes \"?\"";
    EXPECT_EQ(boote.at(Schluessel("4", "", "00")).at("YachtName"), "") << "column 98 is past the line";
    EXPECT_EQ(boote.at(Schluessel("xxxxxxxxxx", "", "00")).at("StmName"), "NAME FEHLT");
    Klicken(MeldeImp->cbUTF8);
}

// A hint longer than the window is read to its end: the list scrolls as far as its longest line
// reaches, whichever line that is.
TEST_F(MeldeImport, LongProtocolLinesCanBeReadToTheirEnd)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"16", "GER", "1", "", "Kurz"},
                       Zeile{"", "GER", "2", "", "Lang", "", "", "", "", "", "", "", "zu lang"}}),
                {Unstimmig("2  Booten")});
    TabbedListBox *lb = MeldeImpProt->lbFehler;
    ASSERT_EQ(lb->count(), 2);
    MeldeImpProt->resize(760, 300);
    QApplication::processEvents();
    const QFontMetrics fm(lb->font());
    int laengste = 0;
    for (int i = 0; i < lb->count(); ++i) {
        const QString zeile = lb->Item(i);
        const int ende = lb->PartPositions(zeile).last() + fm.horizontalAdvance(zeile.section('\t', -1));
        EXPECT_GE(lb->visualItemRect(lb->item(i)).width(), ende) << zeile.toStdString();
        laengste = std::max(laengste, ende);
    }
    ASSERT_GT(laengste, lb->viewport()->width()) << "a line longer than the window";
    EXPECT_TRUE(lb->horizontalScrollBar()->isVisible());
    lb->horizontalScrollBar()->setValue(lb->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect lang = lb->visualItemRect(lb->item(1));
    EXPECT_LE(lang.left() + laengste, lb->viewport()->width()) << "scrolled to the end, the end is in sight";
    Screenshot(MeldeImpProt, "fenster_meldeimpprot_lang.png");
    Klicken(MeldeImpProt->BtnSchliess);
}

TEST_F(MeldeImport, TheProtocolIsPrintedOrSavedAsRichText)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"7", "GER", "2", "", "Zwei"}, Zeile{"16", "NED", "1", "", "Eins"},
                       Zeile{"", "GER", "3", "", "Brühl", "", "", "", "SVX", "X1"}}),
                {Unstimmig("3  Booten")});
    ASSERT_TRUE(MeldeImpProt->isVisible());
    EXPECT_EQ(MeldeImpProt->windowTitle(), "Fehlerprotokoll für Meldedaten-Import");
    EXPECT_EQ(MeldeImpProt->PaKopf->text(), "   Segel-Nr      Land      Segler                       Hinweis");
    const QStringList zeilen = {Prot("1", "NED", "Eins", "Primär-Klasse 16 ist ungültig!"),
                                Prot("2", "GER", "Zwei", "Primär-Klasse 7 existiert nicht!"),
                                Prot("3", "GER", "Brühl", "DSV-Nr \"X1\" hat ungültiges Format")};
    EXPECT_EQ(Protokoll(), zeilen);
    MeldeImpProt->resize(760, 300);
    Screenshot(MeldeImpProt, "fenster_meldeimpprot.png");

    // Cancelled: the memo holds the lines, nothing else happens.
    SetProgramNow(QDateTime(QDate(2025, 9, 6), QTime(11, 0, 0)));
    Dlg().QueuePrint(false);
    Klicken(MeldeImpProt->BtnDruck);
    const QStringList memo = QStringList{"FEHLERPROTOKOLL - Meldedatenimport", QString(8, '\t') + DatumZeitText(),
                                         "  Seg-Nr\tLand\tSegler\t\tHinweis", " "} +
                             zeilen;
    EXPECT_EQ(MeldeImpProt->RichEdFehler->toPlainText(), memo.join('\n'));
    EXPECT_FALSE(MeldeImpProt->RichEdFehler->isVisible());
    EXPECT_TRUE(Dlg().Shown().last().Print.OfferPrintToFile);

    // Printing into a file asks for its name and writes the memo as rich text; it prints nothing.
    const QString pdf = programDir_.file("drucker.pdf");
    AppPrinter().setOutputFileName(pdf);
    const QString rtf = programDir_.file("protokoll");
    Dlg().QueuePrint(true, true).QueueFile(rtf);
    Klicken(MeldeImpProt->BtnDruck);
    EXPECT_EQ(Dlg().Shown().last().File.Title, "Drucken in Datei: ");
    const QByteArray inhalt = ReadAll(rtf + ".rtf");
    EXPECT_TRUE(inhalt.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << inhalt.left(40).toStdString();
    EXPECT_TRUE(inhalt.contains("FEHLERPROTOKOLL - Meldedatenimport\\par"));
    EXPECT_TRUE(inhalt.contains("3         \\tab GER\\tab Br\\'fchl\\tab \\tab DSV-Nr \"X1\" hat ung\\'fcltiges Format\\par"))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.trimmed().endsWith('}'));
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing printed";

    // Printing: the memo goes to the printer chosen (here one that prints into a PDF file).
    Dlg().QueuePrint(true);
    Klicken(MeldeImpProt->BtnDruck);
    EXPECT_TRUE(QFile::exists(pdf));
    AppPrinter().setOutputFileName(QString());

    // A file that cannot be written is reported with the system's reason.
    Dlg().QueuePrint(true, true).QueueFile(programDir_.file("fehlt/ordner/protokoll.rtf"));
    Dlg().ExpectBoxContaining("Die Datei \"" + programDir_.file("fehlt/ordner/protokoll.rtf") +
                              "\" kann nicht geschrieben werden.");
    Klicken(MeldeImpProt->BtnDruck);
    Klicken(MeldeImpProt->BtnSchliess);
    EXPECT_FALSE(MeldeImpProt->isVisible());
}

// The grids and edit fields hear of the boats, crew records and results the import writes once,
// at its end, not of each record: here a boat that moves into another class with its results and
// crew record, and a new boat with its crew record.
TEST_F(MeldeImport, TheViewsHearOfTheImportOnceAtItsEnd)
{
    Karte(kKarte);
    Importieren(Datei({Zeile{"3", "GER", "1", "Eins", "Meier", "", "", "", "", "", "Crew Eins"}}), {Erfolg("1  Boot")});
    const QString eins = Schluessel("1", "GER", "03");
    Table &e = DataModule2->Ergeb;
    for (int w = 1; w <= 2; ++w) {
        e.Append();
        Setzen(e, {{"SSNr", eins}, {"Wfx", w}, {"Wf", w}, {"Nat", "GER"}, {"SNr", "1"}, {"GesegRang", QString::number(w)}});
        e.Post();
    }

    TDataModule2 &dm = *DataModule2;
    ViewsHeard gehoert(dm.GroupTables());
    Importieren(Datei({Zeile{"5", "GER", "1", "Eins", "Meier", "", "", "", "", "", "Crew Eins"},
                       Zeile{"3", "GER", "2", "Zwei", "Kurz", "", "", "", "", "", "Crew Zwei"}}),
                {Erfolg("2  Booten")});
    const QString einsNeu = Schluessel("1", "GER", "05"), zwei = Schluessel("2", "GER", "03");
    EXPECT_EQ(AlleSchluessel(), QStringList({einsNeu, zwei}));
    EXPECT_EQ(Ergebnisse(), QStringList({einsNeu + "/1/1/1", einsNeu + "/2/2/1"}));
    EXPECT_EQ(Crews().at(einsNeu).at("Crew4Name"), "Crew Eins");
    EXPECT_EQ(Crews().at(zwei).at("Crew4Name"), "Crew Zwei");
    EXPECT_EQ(gehoert.Zeilen(), QStringList()) << "no view was told of single records";
    for (Table *t : {&dm.Segler, &dm.SeSta, &dm.Seg, &dm.Crew, &dm.Ergeb})
        EXPECT_GE(gehoert.Ganz(*t), 1) << t->Name().toStdString() << " heard that its rows changed";
}

// The club database's numbers are read once for an import: a number is found whatever the case
// it is stored in, and of several clubs with one number the first in the club database's order
// is the one the line's club is compared with.
TEST_F(MeldeImport, AFederationNumberIsFoundInAnyCaseAndOfSeveralClubsTheFirst)
{
    Karte(kKarte);
    Club("KVN", "n777");
    Club("BBB", "R321");
    Club("AAA", "R321");
    Importieren(Datei({Zeile{"", "GER", "1", "", "Name", "", "", "", "KVN", "N777"},
                       Zeile{"", "GER", "2", "", "Name", "", "", "", "AAA", "R321"},
                       Zeile{"", "GER", "3", "", "Name", "", "", "", "BBB", "r321"},
                       Zeile{"", "GER", "4", "", "Name", "", "", "", "KVN", "N778"}}),
                {Unstimmig("4  Booten")});
    EXPECT_EQ(Protokoll(),
              QStringList({Prot("3", "GER", "Name", "Club-Abkürzung \"BBB\" und DSV-Nr \"R321\" stimmen nicht überein"),
                           Prot("4", "GER", "Name", "DSV-Nr \"N778\" wurde in Club-Datei nicht gefunden")}));
    EXPECT_EQ(Boote().at(Schluessel("3", "GER", "00")).at("StmDSV"), "R321");
}
