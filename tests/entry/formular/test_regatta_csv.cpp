// The regatta CSV exchange through the main window's two commands: the file the export writes,
// a round trip into a new group, the 4.6 layout, the files of the corpus, and the import's refusals,
// which leave every table as it was.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "platform/text/CodePage.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/RegattaCSV.h"
#include "support/DateigruppeTestHilfe.h"
#include "support/TestSupport.h"
#include "support/ViewsHeard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

const QString kErfolg = QStringLiteral(
    "Die Regattadaten wurden erfolgreich aus der CSV-Datei importiert.\n"
    "WICHTIG:\n"
    "Vor der Verwendung dieser importierten Daten müssen Sie diese mit \"Speichern unter...\"\n"
    "unter einem Dateinamen Ihrer Wahl speichern.\n"
    "Danach können Sie diese neue Dateigruppe öffnen und verarbeiten.\n"
    "Anmerkung:\n"
    "Durch das Speichern und wieder Öffnen erfolgt die notwendige Initialisierung der importierten Daten.");

QString Fixture(const QString &name) { return QStringLiteral(TM_FIXTURES_DIR "/regatta-csv/") + name; }

QString FehlerNrBox(int nr)
{
    return QStringLiteral("Fehler-Nr.:  %1\nIn der Tidemark-Anwendung ist ein Fehler aufgetreten!").arg(nr);
}

// A record as it stands in a table, field by field, the way the program reads the values: a number
// not set reads 0, a flag not set reads false.
using Datensatz = QMap<QString, QString>;

QString Gelesen(const Field &f)
{
    switch (f.DataType()) {
    case FieldType::Boolean: return f.AsBoolean() ? "J" : "N";
    case FieldType::Float: return QString::number(f.AsFloat(), 'g', 15);
    case FieldType::Smallint:
    case FieldType::Integer: return QString::number(f.AsInteger());
    default: return f.AsString();
    }
}

// Every record of the file a component names, in key order, read through a cursor of its own.
QList<Datensatz> Saetze(const Table &t, const QStringList &ohne = {})
{
    QList<Datensatz> out;
    if (!t.Active())
        return out;
    Table probe(QStringLiteral("Probe"));
    probe.SetTableName(t.FilePath());
    probe.Open();
    for (probe.First(); !probe.Eof(); probe.Next()) {
        Datensatz s;
        for (const Field *f : probe.Fields())
            if (!ohne.contains(f->FieldName()))
                s[f->FieldName()] = Gelesen(*f);
        out << s;
    }
    return out;
}

// One record line of the given kind: the values named, every other one as an empty regatta
// would write it (text empty, flags "N", numbers "0").
QString Zeile(const QString &tag, const QStringList &liste, const QMap<QString, QString> &werte)
{
    QString z = tag;
    for (const QString &e : liste) {
        const QString name = e.left(e.lastIndexOf('#'));
        const QString art = e.mid(e.lastIndexOf('#') + 1);
        z += werte.value(name, art == "B" ? "N" : (art == "F" || art == "SI") ? "0" : "") + ";";
    }
    return z;
}

QString KlasseZeile(const QString &nr, const QString &name, const QMap<QString, QString> &mehr = {})
{
    QMap<QString, QString> w = mehr;
    w["KlNr"] = nr;
    w["KlName"] = name;
    w["Kl_Art"] = "P";
    w["Q_Fakt"] = w.value("Q_Fakt", "0");
    return Zeile("#Kla;", CSVFelder().Klassen, w);
}

QString SeglerZeile(const QString &ssnr, const QString &snr, const QMap<QString, QString> &mehr = {})
{
    QMap<QString, QString> w = mehr;
    w["SSNr"] = ssnr;
    w["SNr"] = snr;
    w["Nat"] = "GER";
    w["AnzZFP"] = w.value("AnzZFP", "1");
    return Zeile("#Seg;", CSVFelder().Segler, w);
}

class RegattaCSV : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(MainForm->ActExportCSVFile->isEnabled());
        ASSERT_TRUE(MainForm->ActImportCSVFile->isEnabled());
    }

    QString Pfad(const QString &name) const { return dir_.file(name); }

    static void Schreiben(const QString &datei, const QStringList &zeilen)
    {
        WriteAll(datei, ToCodePage(zeilen.join("\r\n") + "\r\n"));
    }

    // The main window's command, the file chosen in its dialog.
    void Exportieren(const QString &datei)
    {
        Dlg().QueueFile(datei);
        MainForm->ActExportCSVFile->trigger();
    }
    // The boxes the import is to show after its dialog, in their order.
    void Importieren(const QString &datei, const QList<ExpectedBox> &boxen)
    {
        Dlg().QueueFile(datei);
        for (const ExpectedBox &b : boxen)
            Dlg().Expect(b);
        MainForm->ActImportCSVFile->trigger();
    }
    void ImportierenErfolgreich(const QString &datei)
    {
        Importieren(datei, {{MrOk, kErfolg, {}, MsgKind::Warning, MsgButtons::Ok}});
    }
    // A refused import: the box with the number of the reader that failed, then the refusal with
    // where and why (the line and record kind, the reason).
    void ImportierenAbgewiesen(const QString &datei, int nr, const QString &woUndWarum)
    {
        Importieren(datei, {Enthaelt(FehlerNrBox(nr)),
                            {MrOk,
                             "Die Regattadaten wurden nicht importiert.\n" + woUndWarum +
                                 "\n\nDie Tabellen der Dateigruppe sind unverändert.",
                             {}, MsgKind::Error, MsgButtons::Ok}});
    }
    static ExpectedBox Enthaelt(const QString &teil) { return {MrOk, {}, teil, {}, {}}; }
    // A fresh group, the unsaved one closed without saving.
    void NeueGruppe()
    {
        if (!SpeichernStatus(0))
            Dlg().ExpectBoxContaining(kSichern, MrNo);
        DateigruppeNeu();
        ASSERT_TRUE(DataModule2->Klassen.Active());
    }

    struct Alles {
        QList<Datensatz> regatta, klassen, segler, crew, ergeb, wf;
        bool operator==(const Alles &) const = default;
    };
    static Alles Tabellen()
    {
        TDataModule2 &dm = *DataModule2;
        return {Saetze(dm.Regatta, {"RegBemerk"}), Saetze(dm.Klassen), Saetze(dm.Segler),
                Saetze(dm.Crew),                    Saetze(dm.Ergeb),   Saetze(dm.Wf, {"WfBemerkung"})};
    }
    static QStringList Dateien()
    {
        return {RegattaDatei, KlassenDatei, SeglerDatei, ErgebDatei, WfDatei, CrewDatei};
    }
    static QList<QStringList> Platte()
    {
        QList<QStringList> l;
        for (const QString &d : Dateien())
            l << (QFileInfo::exists(d) ? SqliteZeilen(d, "SELECT * FROM tm_data ORDER BY tm_id") : QStringList{"<fehlt>"});
        return l;
    }

    // A small regatta that holds every value the file treats in a way of its own.
    void KleineRegatta()
    {
        Table &r = DataModule2->Regatta;
        r.Edit();
        Setzen(r, {{"RegName", "Kieler Herbstpokal"}, {"RegDatum", "14.-15.10.2023"}, {"WfLeiter", "Jörg Brandt"},
                   {"Schiedsrichter", true}, {"SchiedsrName", "Anke Möller"}, {"Land", true}, {"KombiWert", 3},
                   {"TopMargin", 12.5}, {"BottomMargin", 0.0}, {"GrafikName", ",Stander;Werbung"},
                   {"MOF_Parameter", "1020"}, {"HTM_Param", true}, {"ReservB", true}, {"FontHTMKopf", "3,4"},
                   {"ResA5", "a b"}, {"RegBemerk", "bleibt zu Hause"}});
        r.Post();
        KlasseAnlegen(1, {{"KlName", "Opti A"}, {"Q_Fakt", 1.5}, {"TeamWertung", true}, {"RL_Wert", true},
                          {"KlHinweis", "Erste Zeile; mit Semikolon\nZweite Zeile\n\nvierte Zeile"}, {"ResB", true},
                          {"Gewert_Wf", "110000000000000"}, {"Anz_Strei", 1}, {"ReserveF", 0.25},
                          {"StartZeit", QStringLiteral("10:00:00").repeated(2) + QStringLiteral("00:00:00").repeated(13)}});
        KlasseAnlegen(2, {{"KlName", "Laser"}, {"Erg_Art", "Z"}, {"TeamWertung", false}});
        {
            // A class record without a number in use (as an earlier version could leave one).
            QScopedValueRollback<bool> routine(RoutinePostet, true);
            KlasseAnlegen(0, {{"KlName", "ungenutzt"}});
        }
        Boot("101", 1, {{"SSNr", "00       101GER&&&0100"}, {"StmName", "Müller"}, {"StmVName", "Jörg"},
                        {"YachtName", "Möwe"}, {"ILC", 1.0234}, {"GPH", 612.5}, {"StGeld", 25.5}, {"Sort", "Z"},
                        {"Count", 12}, {"CheckIn", true}, {"QualRg", 7}, {"StmEMail", "joerg@example.org"}});
        Boot("202", 2, {{"SSNr", "00       202GER&&&0200"}, {"StmName", "Schäfer"}, {"AnzZFP", 3}, {"SK1", "1"},
                        {"Team", "2"}});
        Table &c = DataModule2->Crew;
        for (const char *ssnr : {"00       101GER&&&0100", "00       202GER&&&0200"}) {
            OhneLink ohne(c);
            c.Append();
            Setzen(c, {{"SSNr", ssnr}, {"Crew4Name", "Vierter"}, {"Crew6DSV", "A 123"}});
            c.Post();
        }
        Ergebnis("101", 1, {{"SSNr", "00       101GER&&&0100"}, {"GesegRang", "1"}, {"AnzZFP", 0}, {"WfPkt", "1,0"}});
        Ergebnis("202", 1, {{"SSNr", "00       202GER&&&0200"}, {"DNF", "DPI"}, {"BerechRang", "DPI"},
                            {"WiedgutPkt", "3,5"}, {"ResS", 4}});
        Protokoll("0101G1", {{"WfArt", "Gültige Wf"}, {"WfStart", "10:05"}, {"BahnLaenge", "3,2"},
                           {"WfBemerkung", "bleibt zu Hause"}});
        KlassenLaden();
    }

    // Lifts the crew table's link to the current sailor for a test's own posts.
    struct OhneLink {
        explicit OhneLink(Table &t) : t_(t), link_(t.MasterFields()) { t_.SetMasterFields(QString()); }
        ~OhneLink() { t_.SetMasterFields(link_); }
        Table &t_;
        QString link_;
    };

    TempDir dir_;
};

} // namespace

// ---------------------------------------------------------------- export

TEST_F(RegattaCSV, TheExportWritesEveryRecordKindInItsLayout)
{
    KleineRegatta();
    const QString datei = Pfad("Kiel.csv");
    Exportieren(datei);
    EXPECT_FALSE(QFileInfo::exists(datei));
    const QByteArray bytes = ReadAll(Pfad("Kiel_V4.7.csv"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n")) << "every line break is CR LF";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("M\xfcller")) << "Windows-1252, no UTF-8";
    EXPECT_FALSE(bytes.startsWith("\xef\xbb\xbf"));

    // Lines in their order; a record whose remark has line breaks runs over several lines.
    const QStringList zeilen = SplitTextLines(FromCodePage(bytes));
    QStringList tags;
    for (const QString &z : zeilen)
        tags << (z.startsWith('#') ? z.left(z.indexOf(';') + 1) : QString("+"));
    EXPECT_EQ(tags, (QStringList{"#Reg_V4.7;", "#Kla;", "+", "+", "+", "#Kla;", "#Seg;", "#Seg;", "#Crw;", "#Crw;",
                                 "#Er;", "#Er;", "#WfP;"}))
        << "class 0 is not in use: not written";

    auto werte = [](const QString &z) {
        QStringList w = z.mid(z.indexOf(';') + 1).split(';');
        EXPECT_EQ(w.takeLast(), "") << "every value is followed by \";\"";
        return w;
    };
    const QStringList kopf = werte(zeilen[0]);
    const QStringList klasse1 = werte(zeilen.mid(1, 4).join("\n"));
    const QStringList klasse2 = werte(zeilen[5]);
    const QStringList boot1 = werte(zeilen[6]), boot2 = werte(zeilen[7]);
    const QStringList ergebnis1 = werte(zeilen[10]), ergebnis2 = werte(zeilen[11]);
    EXPECT_EQ(kopf.size(), 56 + 1);
    EXPECT_EQ(kopf[56], "Datensaetze=10") << "after the header's fields: the records of the file, the header included";
    EXPECT_EQ(klasse1.size(), 29 + 1) << "the remark holds one \";\"";
    EXPECT_EQ(klasse2.size(), 29);
    EXPECT_EQ(boot1.size(), 74);
    EXPECT_EQ(werte(zeilen[8]).size(), 19);
    EXPECT_EQ(ergebnis1.size(), 21);
    EXPECT_EQ(werte(zeilen[12]).size(), 25);

    EXPECT_EQ(kopf.mid(0, 6), (QStringList{"Kieler Herbstpokal", "14.-15.10.2023", "Jörg Brandt", "J", "Anke Möller", "J"}));
    EXPECT_EQ(kopf[11], "3");
    EXPECT_EQ(kopf[20], "12,5") << "floats with the decimal comma";
    EXPECT_EQ(kopf[21], "0");
    EXPECT_EQ(kopf[25], ",Stander:Werbung") << "GrafikName's \";\" as \":\"";
    EXPECT_EQ(kopf[53], "3,4");
    EXPECT_EQ(kopf[55], "J");
    EXPECT_EQ(klasse1.mid(0, 2), (QStringList{"1", "Opti A"}));
    EXPECT_EQ(klasse1[8], "1,5");
    EXPECT_EQ(klasse1[24], "1") << "TeamWertung as 1/0";
    EXPECT_EQ(klasse1[25], "0,25");
    EXPECT_EQ(zeilen.mid(1, 4).join("|").section(';', 28), "Erste Zeile; mit Semikolon|Zweite Zeile||vierte Zeile;J;");
    EXPECT_EQ(klasse2[8], "0") << "an empty factor";
    EXPECT_EQ(klasse2[24], "0");
    EXPECT_EQ(klasse2[27], "") << "an empty remark";
    EXPECT_EQ(boot1[0], "00       101GER&&&0100");
    EXPECT_EQ(boot1[27], "1,0234");
    EXPECT_EQ(boot1[28], "612,5");
    EXPECT_EQ(boot1[44], "J") << "CheckIn";
    EXPECT_EQ(boot1[45], "12") << "Count as its number";
    EXPECT_EQ(boot2[45], "") << "an empty Count";
    EXPECT_EQ(boot1[60], "") << "Sort is written empty";
    EXPECT_EQ(boot1[68], "1") << "a sailor's Z-flag count 0 is written 1";
    EXPECT_EQ(boot2[68], "3");
    EXPECT_EQ(ergebnis1[17], "0") << "a result's Z-flag count stays 0";
    EXPECT_EQ(ergebnis2[15], "DPI");
}

TEST_F(RegattaCSV, TheExportOffersTheGroupsNameAndAsksBeforeItOverwrites)
{
    KleineRegatta();
    Dlg().QueueFile(Pfad("Kiel"));
    DateigruppeSpeichernUnter();
    ASSERT_EQ(QFileInfo(DateiName).fileName(), "Kiel.r47");

    const QString ziel = Pfad("Kiel_V4.7.csv");
    WriteAll(ziel, "alt");
    Dlg().QueueFile(Pfad("Kiel.csv"));
    Dlg().Expect({MrNo, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?", {}, MsgKind::Warning,
                  MsgButtons::YesNo});
    MainForm->ActExportCSVFile->trigger();
    const ShownDialog &dialog = Dlg().Shown()[Dlg().Shown().size() - 2];
    EXPECT_EQ(dialog.Type, DialogType::SaveFile);
    EXPECT_EQ(dialog.File.FileName, "Kiel.csv");
    EXPECT_EQ(dialog.File.Title, "CSV-Datei Speichern unter...");
    EXPECT_EQ(dialog.File.Filter, "CSV-Datei (*.csv)|*.csv");
    EXPECT_EQ(ReadAll(ziel), "alt") << "declined: the file stays";

    Dlg().QueueFile(Pfad("Kiel.csv")).Expect({MrYes, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?",
                                               {}, {}, {}});
    MainForm->ActExportCSVFile->trigger();
    EXPECT_TRUE(ReadAll(ziel).startsWith("#Reg_V4.7;Kieler Herbstpokal;"));
    EXPECT_EQ(Dateidialoge().SaveDlgCSVDatei.InitialDir, QFileInfo(ziel).absolutePath());

    Dlg().QueueFileCancel();
    MainForm->ActExportCSVFile->trigger();
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.csv"}), QStringList{"Kiel_V4.7.csv"}) << "cancelled: nothing written";

    // The version goes in front of the extension, whatever its length: never into the folder name.
    ASSERT_TRUE(QDir().mkpath(Pfad("a.b")));
    Exportieren(Pfad("a.b/x.c"));
    EXPECT_TRUE(QFileInfo::exists(Pfad("a.b/x_V4.7.c")));
    Exportieren(Pfad("a.b/ohne"));
    EXPECT_TRUE(QFileInfo::exists(Pfad("a.b/ohne_V4.7.csv"))) << "the dialog's default extension";
}

TEST_F(RegattaCSV, AGroupWithoutCrewTableAndEmptyTablesWriteNoLinesOfTheirKind)
{
    DataModule2->Crew.Close();
    QFile::remove(CrewDatei);
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("GrafikName").SetAsString(QString());
    r.Post();
    Exportieren(Pfad("leer.csv"));
    const QStringList zeilen = SplitTextLines(FromCodePage(ReadAll(Pfad("leer_V4.7.csv"))));
    ASSERT_EQ(zeilen.size(), 1) << zeilen.join('\n').toStdString();
    EXPECT_EQ(zeilen[0].section(';', 26, 26), ",:") << "an empty GrafikName";

    NeueGruppe();
    ImportierenErfolgreich(Pfad("leer_V4.7.csv"));
    EXPECT_EQ(DataModule2->Regatta.FieldByName("GrafikName").AsString(), ",;") << "read back as a comma and \";\"";
}

// Texts that would break the file: the export lists each record and field and writes nothing.
TEST_F(RegattaCSV, TextsThatWouldBreakTheFileAreListedAndNothingIsWritten)
{
    KleineRegatta();
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", "00       101GER&&&0100"));
    s.Edit();
    s.FieldByName("YachtName").SetAsString("Wind;Welle");
    s.FieldByName("Boot").SetAsString(QStringLiteral("Łódka")); // no character of Windows-1252
    s.Post();
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 2));
    {
        QScopedValueRollback<bool> routine(RoutinePostet, true);
        k.Edit();
        k.FieldByName("KlHinweis").SetAsString("Start 10 Uhr\n#2 folgt");
        k.FieldByName("W_Art").SetAsString("Klassen\nWertung");
        k.Post();
    }
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("GrafikName").SetAsString(",Logo;Werbung;2");
    r.Post();

    Dlg().Expect({MrOk,
                  "Die Regattadaten wurden nicht exportiert: diese Werte würden die CSV-Datei unbrauchbar machen.\n\n"
                  "Regatta-Kopfdaten, Feld GrafikName: enthält mehr als ein \";\"\n"
                  "Klasse 2 (Laser), Feld W_Art: enthält einen Zeilenumbruch\n"
                  "Klasse 2 (Laser), Feld KlHinweis: eine Zeile beginnt mit \"#\"\n"
                  "Boot GER 101 (Müller), Feld YachtName: enthält \";\"\n"
                  "Boot GER 101 (Müller), Feld Boot: enthält das Zeichen \"Ł\" (U+0141), das der Zeichensatz der "
                  "CSV-Datei nicht kennt\n\n"
                  "Bitte ändern Sie diese Werte und exportieren Sie dann erneut.",
                  {}, MsgKind::Error, MsgButtons::Ok});
    MainForm->ActExportCSVFile->trigger();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList()) << "no file, not even its dialog";
    EXPECT_EQ(FehlerNr, 0);
}

TEST_F(RegattaCSV, AFileThatCannotBeWrittenGetsItsMessageAndNoFile)
{
    KleineRegatta();
    const QString ordner = Pfad("gesperrt");
    ASSERT_TRUE(QDir().mkpath(ordner));
    {
        Schreibgeschuetzt gesperrt(ordner);
        if (!gesperrt.Wirksam())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        Dlg().QueueFile(ordner + "/Kiel.csv");
        Dlg().Expect({MrOk, {},
                      "Fehler beim Speichern der CSV-Datei!\nMöglicherweise enthält der Dateiname unerlaubte Zeichen\n\n"
                      "Der Zugriff wurde verweigert",
                      MsgKind::Error, MsgButtons::Ok});
        MainForm->ActExportCSVFile->trigger();
    }
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A full disk: the number of the export, the export's box, no half file, the old one kept.
    const QString datei = Pfad("voll_V4.7.csv");
    WriteAll(datei, "alt");
    // Saved: the export then writes no count into the tables, which the limit would stop first.
    SpeichernStatus(1);
    Dlg().QueueFile(Pfad("voll.csv")).Expect({MrYes, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?", {}, {}, {}});
    Dlg().ExpectBoxContaining(FehlerNrBox(841));
    Dlg().ExpectBoxContaining("Beim Export der Regattadaten in eine CSV-Datei ist ein Fehler aufgetreten!\n\n"
                              "Die Datei \"" + datei + "\" kann nicht geschrieben werden. Auf dem Datenträger ist kein "
                              "Platz mehr frei.");
    {
        Dateigrenze grenze(200);
        MainForm->ActExportCSVFile->trigger();
    }
    EXPECT_EQ(ReadAll(datei), "alt");
    EXPECT_EQ(QDir(dir_.path()).entryList({"voll*"}, QDir::Files | QDir::Hidden), QStringList{"voll_V4.7.csv"});
}

// A program killed while it writes the file (the system ends it at a file-size limit) leaves the
// file of that name as it was; the same run with room to write replaces it.
TEST_F(RegattaCSV, AnExportKilledWhileItWritesLeavesTheOldFile)
{
    KleineRegatta();
    Dlg().QueueFile(Pfad("Kiel"));
    DateigruppeSpeichernUnter();
    const QString gruppe = DateiName;
    ASSERT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    const QString ziel = Pfad("Kiel_V4.7.csv");
    WriteAll(ziel, "alt");
    auto exportieren = [&](const char *grenze, bool &getoetet) {
        return tmtest::KillHelfer({"exportieren", ProgramFolder(), gruppe, Pfad("Kiel.csv"), grenze}, &getoetet);
    };
    bool getoetet = false;
    const QString aus = exportieren("300", getoetet);
    EXPECT_TRUE(getoetet);
    EXPECT_EQ(aus, "");
    EXPECT_EQ(ReadAll(ziel), "alt") << "the old file is whole";
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.csv*"}, QDir::Files | QDir::Hidden), QStringList{"Kiel_V4.7.csv"})
        << "no half file beside it";

    const QString fertig = exportieren("100000000", getoetet);
    ASSERT_FALSE(getoetet);
    EXPECT_EQ(fertig, "fertig\n");
    EXPECT_TRUE(ReadAll(ziel).startsWith("#Reg_V4.7;Kieler Herbstpokal;"));
    EXPECT_TRUE(ReadAll(ziel).endsWith("\r\n"));
}

TEST_F(RegattaCSV, AClassNumberOutsideOneToFifteenIsTheClassWritersFailure)
{
    KleineRegatta();
    {
        QScopedValueRollback<bool> routine(RoutinePostet, true);
        KlasseAnlegen(16);
    }
    Dlg().ExpectBoxContaining(FehlerNrBox(843));
    Dlg().Expect({MrOk,
                  "Beim Export der Regattadaten in eine CSV-Datei ist ein Fehler aufgetreten!\n\n"
                  "Die Klassen-Nr. 16 liegt außerhalb von 1 bis 15.\n\nEs wurde keine CSV-Datei geschrieben.",
                  {}, MsgKind::Error, MsgButtons::Ok});
    MainForm->ActExportCSVFile->trigger();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(DataModule2->Klass.IndexName(), "");
    EXPECT_EQ(DataModule2->Crew.MasterFields(), "SSNr");
}

// ---------------------------------------------------------------- round trip

TEST_F(RegattaCSV, ARoundTripGivesEqualTables)
{
    KleineRegatta();
    Exportieren(Pfad("runde.csv"));
    // After the export: it posts and counts the boats of each class first, as a save does.
    const Alles vorher = Tabellen();
    NeueGruppe();
    ImportierenErfolgreich(Pfad("runde_V4.7.csv"));
    Alles nachher = Tabellen();

    // What the format changes on purpose: the unused class stays home, a sailor's Z-flag count
    // of 0 comes back as 1, the sort key empty.
    Alles erwartet = vorher;
    erwartet.klassen.removeIf([](const Datensatz &s) { return s["KlNr"] == "0"; });
    for (Datensatz &s : erwartet.segler) {
        s["Sort"] = "";
        if (s["AnzZFP"] == "0")
            s["AnzZFP"] = "1";
    }
    EXPECT_EQ(nachher.regatta, erwartet.regatta);
    EXPECT_EQ(nachher.klassen, erwartet.klassen);
    EXPECT_EQ(nachher.segler, erwartet.segler);
    EXPECT_EQ(nachher.crew, erwartet.crew);
    EXPECT_EQ(nachher.ergeb, erwartet.ergeb);
    EXPECT_EQ(nachher.wf, erwartet.wf);
    // The class remark comes back in the form the table keeps it.
    ASSERT_TRUE(DataModule2->Klassen.Locate("KlNr", 1));
    EXPECT_EQ(DataModule2->Klassen.FieldByName("KlHinweis").AsString(),
              "Erste Zeile; mit Semikolon\nZweite Zeile\n\nvierte Zeile");
    EXPECT_TRUE(Klasse[1].Belegt && Klasse[2].Belegt) << "the class table is loaded again";
    EXPECT_FALSE(SpeichernStatus(0)) << "imported data are unsaved";
    EXPECT_FALSE(ImportLaeuft);
}

// ---------------------------------------------------------------- import

TEST_F(RegattaCSV, TheCorpusImportsIntoANewGroup)
{
    for (const char *name : {"kiel_V4.7.csv", "warnemuende_V4.6.csv", "punkt_V4.7.csv"}) {
        SCOPED_TRACE(name);
        NeueGruppe();
        ImportierenErfolgreich(Fixture(name));
        EXPECT_GT(Saetze(DataModule2->Segler).size(), 0);
        EXPECT_GT(Saetze(DataModule2->Ergeb).size(), 0);
        EXPECT_FALSE(Saetze(DataModule2->Klassen).isEmpty());
    }
}

TEST_F(RegattaCSV, AFourSixFileIsReadWithItsFieldCounts)
{
    ImportierenErfolgreich(Fixture("warnemuende_V4.6.csv"));
    TDataModule2 &dm = *DataModule2;
    EXPECT_EQ(dm.Regatta.FieldByName("RegName").AsString(), "Warnemünder Woche");
    EXPECT_EQ(dm.Regatta.FieldByName("ResA5").AsString(), "R5") << "the last of the 53 header fields";
    EXPECT_TRUE(dm.Regatta.FieldByName("FontHTMKopf").IsNull()) << "not in a 4.6 file";
    ASSERT_TRUE(dm.Klassen.Locate("KlNr", 1));
    EXPECT_EQ(dm.Klassen.FieldByName("KlHinweis").AsString(), "Bahn 2; Ziel an der Mole\nStartschiff: Greif;")
        << "in 4.6 the remark runs to the record's last separator";
    EXPECT_TRUE(dm.Klassen.FieldByName("ResB").IsNull());
    EXPECT_FALSE(dm.Klassen.FieldByName("RL_Wert").AsBoolean()) << "a lower-case j is false";
    EXPECT_TRUE(dm.Klassen.FieldByName("Jahrgang").AsBoolean());
    EXPECT_DOUBLE_EQ(dm.Klassen.FieldByName("Q_Fakt").AsFloat(), 1.2);
    Table &s = dm.Segler;
    s.SetFiltered(false);
    ASSERT_TRUE(s.Locate("SSNr", "00         7GER&&&0100"));
    EXPECT_EQ(s.FieldByName("AnzZFP").AsInteger(), 1) << "the last of the 69 sailor fields";
    for (const char *neuer : {"Tage", "Sonstiges", "StGeld2", "ResA1", "ResS"})
        EXPECT_TRUE(s.FieldByName(neuer).IsNull()) << neuer;
    Table &e = dm.Ergeb;
    e.SetFiltered(false);
    ASSERT_TRUE(e.FindKey({"00         7GER&&&0100", 2}));
    EXPECT_EQ(e.FieldByName("BerechRang").AsString(), "RET") << "RAF of earlier versions";
    EXPECT_EQ(e.FieldByName("DNF").AsString(), "RET");
    ASSERT_TRUE(e.FindKey({"00        12GER&&&0100", 2}));
    EXPECT_EQ(e.FieldByName("DNF").AsString(), "DPI") << "DPL of earlier versions";
    EXPECT_EQ(e.FieldByName("Reserve").AsString(), "R8") << "the last of the 19 result fields";
    EXPECT_TRUE(e.FieldByName("ResS").IsNull());
}

// The codes of earlier versions are recognised as the field holds them: a trailing blank or a
// fourth character would otherwise store an old code the program does not know.
TEST_F(RegattaCSV, OldCodesAreReadAsTheFieldHoldsThem)
{
    const QStringList felder = CSVFelder().Ergeb;
    auto ergebnis = [&felder](int wf, const QString &berech, const QString &dnf) {
        return Zeile("#Er;", felder, {{"SSNr", "00 1"}, {"Wfx", QString::number(wf)}, {"Wf", QString::number(wf)},
                                      {"BerechRang", berech}, {"DNF", dnf}});
    };
    Schreiben(Pfad("codes.csv"), {ergebnis(1, "DPL", "RAF"), ergebnis(2, "DPL ", "RAFX"), ergebnis(3, "dpl", "DNF")});
    ImportierenErfolgreich(Pfad("codes.csv"));
    QStringList codes;
    for (const Datensatz &e : Saetze(DataModule2->Ergeb))
        codes << e["BerechRang"] + "/" + e["DNF"];
    EXPECT_EQ(codes, (QStringList{"DPI/RET", "DPI/RET", "dpl/DNF"}));
}

TEST_F(RegattaCSV, FloatsReadWithACommaOrAPoint)
{
    ImportierenErfolgreich(Fixture("punkt_V4.7.csv"));
    TDataModule2 &dm = *DataModule2;
    ASSERT_TRUE(dm.Klassen.Locate("KlNr", 1));
    EXPECT_DOUBLE_EQ(dm.Klassen.FieldByName("Q_Fakt").AsFloat(), 1.5);
    EXPECT_DOUBLE_EQ(dm.Regatta.FieldByName("TopMargin").AsFloat(), 10.25);
    dm.Segler.SetFiltered(false);
    ASSERT_TRUE(dm.Segler.Locate("SNr", "4711"));
    EXPECT_DOUBLE_EQ(dm.Segler.FieldByName("ILC").AsFloat(), 0.9876);
    EXPECT_DOUBLE_EQ(dm.Segler.FieldByName("GPH").AsFloat(), 612.5);
    ASSERT_TRUE(dm.Segler.Locate("SNr", "12345"));
    EXPECT_DOUBLE_EQ(dm.Segler.FieldByName("StGeld").AsFloat(), 25.5);
}

TEST_F(RegattaCSV, RecordsAreFoundByTheirTagAndRemarksRunOverTheirLines)
{
    Schreiben(Pfad("zeilen.csv"),
              {"Kopf ohne Raute",                                        // 1: no record
               KlasseZeile("1", "Opti").section(';', 0, 27) + ";Zeile eins", // 2: a remark over three lines
               "",                                                       // 3: an empty line goes on with it
               "Zeile drei; mit Semikolon;J;",                           // 4
               "#Xyz;1;",                                                // 5: no record kind
               "#K;2;",                                                  // 6: ";" too early
               "#Er",                                                    // 7: no ";"
               "#Klb;3;x;",                                              // 8: a class line of no kind ...
               "mit Fortsetzung",                                        // 9: ... with its continuation
               KlasseZeile("4", "Vier"),                                 // 10
               SeglerZeile("00 4", "4") + "zu;viel;"});                  // 11: values past the 74th
    ImportierenErfolgreich(Pfad("zeilen.csv"));
    TDataModule2 &dm = *DataModule2;
    const QList<Datensatz> klassen = Saetze(dm.Klassen);
    ASSERT_EQ(klassen.size(), 2);
    EXPECT_EQ(klassen[0]["KlNr"], "1");
    EXPECT_EQ(klassen[0]["KlHinweis"], "Zeile eins\n\nZeile drei; mit Semikolon");
    EXPECT_EQ(klassen[0]["ResB"], "J");
    EXPECT_EQ(klassen[1]["KlNr"], "4");
    EXPECT_EQ(Saetze(dm.Segler).value(0)["SSNr"], "00 4");
}

TEST_F(RegattaCSV, AClassRemarkWithSemicolonsKeepsItsReserveFlag)
{
    QMap<QString, QString> w = {{"KlHinweis", "a;b;c"}, {"ResB", "J"}, {"TeamWertung", "1"}, {"Q_Fakt", "1,1"}};
    const QString zeile = KlasseZeile("5", "Pirat", w);
    Schreiben(Pfad("hinweis.csv"), {zeile, KlasseZeile("6", "Hinweis ohne Semikolon", {{"KlHinweis", "Start 10 Uhr"}})});
    ImportierenErfolgreich(Pfad("hinweis.csv"));
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 5));
    EXPECT_EQ(k.FieldByName("KlHinweis").AsString(), "a;b;c");
    EXPECT_TRUE(k.FieldByName("ResB").AsBoolean());
    EXPECT_TRUE(k.FieldByName("TeamWertung").AsBoolean());
    ASSERT_TRUE(k.Locate("KlNr", 6));
    EXPECT_EQ(k.FieldByName("KlHinweis").AsString(), "Start 10 Uhr");
    EXPECT_FALSE(k.FieldByName("ResB").AsBoolean());
    EXPECT_TRUE(k.FieldByName("Q_Fakt").IsNull()) << "a factor \"0\" leaves the field empty";
    EXPECT_EQ(k.FieldByName("StartZeit").AsString(), "") << "an imported class brings its own start times";
}

// A refused record rolls every table back, on disk and in the cursors, and names its line.
TEST_F(RegattaCSV, ADuplicateClassOnLineSevenLeavesEveryTableAsBefore)
{
    KlasseAnlegen(5, {{"KlName", "Alt"}});
    Boot("55", 5);
    Ergebnis("55", 1, {{"GesegRang", "2"}});
    KlassenLaden();
    SpeichernStatus(1);
    const Alles vorher = Tabellen();
    const QList<QStringList> platte = Platte();
    DataModule2->Segler.SetFiltered(false);
    ASSERT_TRUE(DataModule2->Segler.Locate("SNr", "55"));

    Schreiben(Pfad("doppelt.csv"),
              {Zeile("#Reg_V4.7;", CSVFelder().Regatta, {{"RegName", "Neu"}}), KlasseZeile("1", "Opti"),
               SeglerZeile("00          1GER&&&0100", "1"),
               Zeile("#Crw;", CSVFelder().Crew, {{"SSNr", "00          1GER&&&0100"}, {"Crew4Name", "X"}}),
               Zeile("#Er;", CSVFelder().Ergeb, {{"SSNr", "00          1GER&&&0100"}, {"Wfx", "1"}, {"Wf", "1"}}),
               Zeile("#WfP;", CSVFelder().Wf, {{"KlWf", "0101"}, {"KlNr", "1"}}), KlasseZeile("1", "Opti doppelt")});
    ImportierenAbgewiesen(Pfad("doppelt.csv"), 853,
                          "Zeile 7 der CSV-Datei (Klasse, \"#Kla;\") kann nicht übernommen werden:\n\nDie Klasse 1 ist "
                          "bereits vorhanden.");

    EXPECT_EQ(Tabellen(), vorher);
    EXPECT_EQ(Platte(), platte);
    EXPECT_FALSE(Klasse[1].Belegt) << "the class table is loaded again";
    EXPECT_TRUE(Klasse[5].Belegt);
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing changed: still saved";
    EXPECT_EQ(DataModule2->Segler.FieldByName("SNr").AsString(), "55") << "the sailors' cursor stays";
    for (Table *t : DataModule2->GroupTables())
        EXPECT_FALSE(t->Editing()) << t->Name().toStdString();
    EXPECT_EQ(FehlerNr, 0);
    EXPECT_FALSE(ImportLaeuft);
}

// Each reader's failure shows its number and names the line and record kind.
TEST_F(RegattaCSV, EachRecordKindsFailureShowsItsNumberAndLine)
{
    const TCSVFelder f = CSVFelder();
    struct Fall {
        QString zeile;
        int nr;
        QString art, grund;
    };
    const QList<Fall> faelle = {
        {Zeile("#Reg_V4.7;", f.Regatta, {{"KombiWert", "drei"}}), 852, "Regatta-Kopfdaten, \"#Reg_V4.7;\"",
         "Der Wert \"drei\" des Feldes KombiWert ist keine ganze Zahl."},
        {KlasseZeile("16", "zu hoch"), 853, "Klasse, \"#Kla;\"", "Die Klassen-Nr. \"16\" ist ungültig: gültig sind 1 bis 15."},
        {KlasseZeile("2", "Faktor", {{"Q_Fakt", "2,5"}}), 853, "Klasse, \"#Kla;\"",
         "'2,5' ist kein gültiger Wert für das Feld 'Q_Fakt'. Der erlaubte Bereich ist 1 bis 2."},
        {SeglerZeile("00 1", "1", {{"LNr", ""}}), 854, "Segler, \"#Seg;\"", "Der Wert \"\" des Feldes LNr ist keine ganze Zahl."},
        {SeglerZeile("", "1"), 854, "Segler, \"#Seg;\"", "Das Boot hat keinen Schlüssel (SSNr)."},
        {SeglerZeile("00 1", "1", {{"AnzZFP", "0"}}), 854, "Segler, \"#Seg;\"",
         "'0' ist kein gültiger Wert für das Feld 'AnzZFP'. Der erlaubte Bereich ist 1 bis 9."},
        {SeglerZeile("00 1", "1", {{"ILC", "1,0,1"}}), 854, "Segler, \"#Seg;\"", "Der Wert \"1,0,1\" des Feldes ILC ist keine Zahl."},
        {Zeile("#Crw;", f.Crew, {}), 855, "Crew, \"#Crw;\"", "Die Crew hat keinen Schlüssel (SSNr)."},
        {Zeile("#Er;", f.Ergeb, {{"SSNr", "00 1"}, {"Wfx", "x"}}), 856, "Ergebnis, \"#Er;\"",
         "Der Wert \"x\" des Feldes Wfx ist keine ganze Zahl."},
        {Zeile("#Er;", f.Ergeb, {{"SSNr", "00 1"}, {"Wfx", "99999"}}), 856, "Ergebnis, \"#Er;\"",
         "'99999' ist kein gültiger Wert für das Feld 'Wfx'."},
        {Zeile("#WfP;", f.Wf, {}), 857, "Wettfahrt-Protokoll, \"#WfP;\"", "Das Protokoll hat keinen Schlüssel (KlWf)."},
    };
    const Alles vorher = Tabellen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zeile.toStdString());
        Schreiben(Pfad("fehler.csv"), {KlasseZeile("9", "gut"), "ohne Raute", fall.zeile});
        ImportierenAbgewiesen(Pfad("fehler.csv"), fall.nr,
                              "Zeile 3 der CSV-Datei (" + fall.art + ") kann nicht übernommen werden:\n\n" + fall.grund);
        EXPECT_EQ(Tabellen(), vorher);
    }
}

TEST_F(RegattaCSV, AMissingFileAndAFileWithoutRecordsAreSaid)
{
    const QString fehlt = Pfad("fehlt.csv");
    Importieren(fehlt, {{MrOk, "Die CSV-Datei mit den Regattadaten\n" + fehlt + "\nwurde nicht gefunden!", {},
                         MsgKind::Warning, MsgButtons::Ok}});
    Dlg().QueueFileCancel();
    MainForm->ActImportCSVFile->trigger();

    WriteAll(Pfad("bild.csv"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    Importieren(Pfad("bild.csv"),
                {{MrOk, "Die Datei \"" + Pfad("bild.csv") + "\" enthält keine Regattadaten.\nEs wurde nichts importiert.",
                  {}, MsgKind::Warning, MsgButtons::Ok}});
    EXPECT_EQ(FehlerNr, 0);
}

// "#Crw;" records for a group without crew table make the table instead of being dropped.
TEST_F(RegattaCSV, CrewRecordsMakeTheCrewTable)
{
    DataModule2->Crew.Close();
    QFile::remove(CrewDatei);
    ASSERT_FALSE(QFileInfo::exists(CrewDatei));
    const TCSVFelder f = CSVFelder();
    Schreiben(Pfad("crew.csv"),
              {SeglerZeile("00 1", "1"), Zeile("#Crw;", f.Crew, {{"SSNr", "00 1"}, {"Crew5Name", "Fünfte"}}),
               SeglerZeile("00 2", "2"), Zeile("#Crw;", f.Crew, {{"SSNr", "00 2"}, {"Crew4Club", "KYC"}})});
    ImportierenErfolgreich(Pfad("crew.csv"));
    ASSERT_TRUE(DataModule2->Crew.Active());
    const QList<Datensatz> crew = Saetze(DataModule2->Crew);
    ASSERT_EQ(crew.size(), 2) << "two crew records give two";
    EXPECT_EQ(crew[0]["Crew5Name"], "Fünfte");
    EXPECT_EQ(crew[1]["Crew4Club"], "KYC");
    EXPECT_EQ(DataModule2->Crew.MasterFields(), "SSNr") << "the crew follows the current sailor again";

    // Refused later on, the table the import made goes again.
    DataModule2->Crew.Close();
    QFile::remove(CrewDatei);
    Schreiben(Pfad("crew2.csv"), {Zeile("#Crw;", f.Crew, {{"SSNr", "00 3"}}), SeglerZeile("00 1", "1")});
    Importieren(Pfad("crew2.csv"), {Enthaelt(FehlerNrBox(854)), Enthaelt("Das Boot \"00 1\" ist bereits vorhanden.")});
    EXPECT_FALSE(QFileInfo::exists(CrewDatei));
    EXPECT_FALSE(DataModule2->Crew.Active());
}

// The import stores records as a stored group holds them: the flag stays up while it runs, the
// checks of typed sailors and race protocols do not run.
TEST_F(RegattaCSV, TheImportRunsWithoutTheChecksOfTypedInput)
{
    const TCSVFelder f = CSVFelder();
    Schreiben(Pfad("roh.csv"),
              {SeglerZeile("00 roh", "", {{"PKl", "3"}}),
               Zeile("#WfP;", f.Wf, {{"KlWf", "0301"}, {"WfStart", "99:99"}, {"WfArt", ""}})});
    bool waehrend = false;
    Dlg().OnShown = [&waehrend](const ShownDialog &) { waehrend = ImportLaeuft; };
    ImportierenErfolgreich(Pfad("roh.csv"));
    Dlg().OnShown = nullptr;
    EXPECT_TRUE(waehrend);
    EXPECT_FALSE(ImportLaeuft);
    EXPECT_EQ(Saetze(DataModule2->Segler).value(0)["SSNr"], "00 roh") << "a boat without sail number, key as given";
    EXPECT_EQ(Saetze(DataModule2->Wf).value(0)["WfStart"], "99:99");
}

// Malformed input never crashes or hangs: each file is taken or refused whole.
TEST_F(RegattaCSV, MalformedInputIsTakenOrRefusedWhole)
{
    // Every byte but the line ends, three times: the key is taken, the running number is none.
    QByteArray binaer = "#Seg;";
    for (int i = 0; i < 3 * 256; ++i)
        if (i % 256 != '\r' && i % 256 != '\n')
            binaer.append(char(i % 256));
    QByteArray endlos = ToCodePage(KlasseZeile("1", "Endlos").section(';', 0, 27) + ";Anfang\r\n");
    for (int i = 0; i < 20000; ++i)
        endlos.append("Fortsetzung ohne Ende\r\n");
    endlos.append(";J;\r\n");
    enum Ausgang { Genommen, Abgewiesen, Nichts };
    struct Fall {
        const char *name;
        QByteArray inhalt;
        Ausgang ausgang;
    };
    const QList<Fall> faelle = {
        {"ohne Semikolon", "#Reg_V4.7 ohne Trenner\r\n#Kla\r\n#Seg\r\n", Nichts},
        {"leer", "", Nichts},
        {"binaer", binaer, Abgewiesen},
        {"endlose Fortsetzung", endlos, Genommen},
        {"sehr lange Zeile", ToCodePage(SeglerZeile("00 1", "1", {{"YachtName", QString(300000, 'x')}}) + "\r\n"), Genommen},
        {"zu wenig Felder", "#Er;00 1;1;\r\n#Kla;4;Vier;\r\n", Abgewiesen},
        {"zu lange Werte", ToCodePage(SeglerZeile("00" + QString(500, 'A'), QString(300, '9'))) + "\r\n", Genommen},
        {"Nullbytes", ToCodePage(Zeile("#WfP;", CSVFelder().Wf, {{"KlWf", QStringLiteral("0101\0")}}) + "\r\n"), Genommen},
        {"nur CR", ToCodePage(KlasseZeile("2", "CR") + "\r" + KlasseZeile("3", "CR") + "\r"), Genommen},
        {"ohne Zeilenende am Schluss", ToCodePage(KlasseZeile("2", "CR") + "\r" + KlasseZeile("3", "CR")), Abgewiesen},
        {"zu viele Felder im Kopf", ToCodePage(Zeile("#Reg_V4.7;", CSVFelder().Regatta, {}) + "1;2;3;\r\n"), Genommen},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        NeueGruppe();
        const Alles vorher = Tabellen();
        WriteAll(Pfad("kaputt.csv"), fall.inhalt);
        switch (fall.ausgang) {
        case Genommen: ImportierenErfolgreich(Pfad("kaputt.csv")); break;
        case Abgewiesen:
            Importieren(Pfad("kaputt.csv"), {Enthaelt("Fehler-Nr.:  "), Enthaelt("Die Regattadaten wurden nicht importiert.")});
            EXPECT_EQ(Tabellen(), vorher);
            break;
        case Nichts:
            Importieren(Pfad("kaputt.csv"), {Enthaelt("enthält keine Regattadaten.")});
            EXPECT_EQ(Tabellen(), vorher);
            break;
        }
        if (QByteArray(fall.name) == "endlose Fortsetzung") {
            const QList<Datensatz> k = Saetze(DataModule2->Klassen);
            ASSERT_EQ(k.size(), 1);
            EXPECT_EQ(k[0]["KlHinweis"].size(), 250) << "the remark is cut to its field";
            EXPECT_EQ(k[0]["ResB"], "J");
        }
    }
}

// ---------------------------------------------------------------- cut files

// A file the program wrote, cut off in a transfer: in the middle of a sailor record, or at the
// line end after one. Either is refused whole with its line; the whole file reads.
TEST_F(RegattaCSV, AFileCutOffIsRefusedWholeWithItsLine)
{
    KlasseAnlegen(9, {{"KlName", "da"}});
    KlassenLaden();
    SpeichernStatus(1);
    const Alles vorher = Tabellen();
    const QList<QStringList> platte = Platte();
    ImportierenAbgewiesen(Fixture("kiel_mitten_im_satz_V4.7.csv"), 854,
                          "Zeile 9 der CSV-Datei (Segler, \"#Seg;\") kann nicht übernommen werden:\n\nDie CSV-Datei "
                          "endet mitten in diesem Datensatz (ohne Zeilenende): sie ist abgeschnitten.");
    EXPECT_EQ(Tabellen(), vorher);
    ImportierenAbgewiesen(Fixture("kiel_am_zeilenende_V4.7.csv"), 851,
                          "Die CSV-Datei endet nach Zeile 8 mit 5 der 32 Datensätze, die ihr Kopf ankündigt: sie ist "
                          "unvollständig (abgeschnitten).");
    EXPECT_EQ(Tabellen(), vorher);
    EXPECT_EQ(Platte(), platte);
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing changed: still saved";

    NeueGruppe();
    ImportierenErfolgreich(Fixture("kiel_export_V4.7.csv"));
    EXPECT_EQ(Saetze(DataModule2->Segler).size(), 6);
    EXPECT_EQ(Saetze(DataModule2->Crew).size(), 2);
    EXPECT_EQ(Saetze(DataModule2->Ergeb).size(), 16);
    EXPECT_EQ(Saetze(DataModule2->Wf).size(), 5);
}

// Every cut of an exported file, at a line end or inside a line, is refused; so is the file with
// a record dropped or added.
TEST_F(RegattaCSV, EveryCutOfAnExportedFileIsRefused)
{
    KleineRegatta();
    Exportieren(Pfad("ganz.csv"));
    const QByteArray ganz = ReadAll(Pfad("ganz_V4.7.csv"));
    NeueGruppe();
    const Alles leer = Tabellen();
    QList<qsizetype> schnitte;
    for (qsizetype i = 0; i < ganz.size(); ++i)
        if (ganz[i] == '\n') {
            schnitte << i + 1;             // at the line end
            schnitte << i + 1 + 20;        // inside the next line
        }
    schnitte << 30; // inside the header
    for (const qsizetype n : schnitte) {
        if (n >= ganz.size())
            continue;
        SCOPED_TRACE(n);
        WriteAll(Pfad("teil.csv"), ganz.left(n));
        Importieren(Pfad("teil.csv"), {Enthaelt("Fehler-Nr.:  "), Enthaelt("Die Regattadaten wurden nicht importiert.")});
        EXPECT_EQ(Tabellen(), leer);
    }
    const QStringList zeilen = SplitTextLines(FromCodePage(ganz));
    QStringList ohne = zeilen, mehr = zeilen;
    ohne.removeAt(zeilen.size() - 2); // a result
    mehr.insert(6, zeilen[6]);        // a sailor twice: the announced number tells first
    mehr[7].replace("101GER", "909GER");
    for (const QStringList &l : {ohne, mehr}) {
        Schreiben(Pfad("teil.csv"), l);
        Importieren(Pfad("teil.csv"), {Enthaelt(FehlerNrBox(851)), Enthaelt("Datensätze")});
        EXPECT_EQ(Tabellen(), leer);
    }
    ImportierenErfolgreich(Pfad("ganz_V4.7.csv"));
}

// A record with fewer values than its version's layout: refused with its line and the counts.
TEST_F(RegattaCSV, ARecordWithFewerValuesThanItsLayoutIsRefused)
{
    const TCSVFelder f = CSVFelder();
    const QString kopf46 = Zeile("#Reg_V4.6;", f.Regatta.mid(0, 53), {});
    const QString segler = SeglerZeile("00 1", "1");
    struct Fall {
        QStringList zeilen;
        int nr;
        QString art, grund;
    };
    auto grund = [](int ist, int soll, const char *version) {
        return QStringLiteral("Der Datensatz ist unvollständig: er hat %1 der %2 Werte eines Datensatzes der Version "
                              "%3. Die CSV-Datei ist abgeschnitten oder beschädigt.")
            .arg(ist)
            .arg(soll)
            .arg(QLatin1String(version));
    };
    const QList<Fall> faelle = {
        {{Zeile("#Reg_V4.7;", f.Regatta.mid(0, 53), {})}, 852, "Regatta-Kopfdaten, \"#Reg_V4.7;\"", grund(53, 56, "4.7")},
        {{KlasseZeile("6", "ohne ResB").section(';', 0, 27) + ";Hinweis;"}, 853, "Klasse, \"#Kla;\"", grund(28, 29, "4.7")},
        {{KlasseZeile("7", "kurz").section(';', 0, 10) + ";"}, 853, "Klasse, \"#Kla;\"", grund(10, 29, "4.7")},
        {{segler.section(';', 0, 69) + ";"}, 854, "Segler, \"#Seg;\"", grund(69, 74, "4.7")},
        {{kopf46, segler.section(';', 0, 68) + ";"}, 854, "Segler, \"#Seg;\"", grund(68, 69, "4.6")},
        {{Zeile("#Crw;", f.Crew.mid(0, 18), {{"SSNr", "00 1"}})}, 855, "Crew, \"#Crw;\"", grund(18, 19, "4.7")},
        {{"#Er;00 1;1;"}, 856, "Ergebnis, \"#Er;\"", grund(2, 21, "4.7")},
        {{kopf46, Zeile("#Er;", f.Ergeb.mid(0, 18), {{"SSNr", "00 1"}})}, 856, "Ergebnis, \"#Er;\"", grund(18, 19, "4.6")},
        {{Zeile("#WfP;", f.Wf.mid(0, 24), {{"KlWf", "0101G1"}})}, 857, "Wettfahrt-Protokoll, \"#WfP;\"", grund(24, 25, "4.7")},
    };
    const Alles vorher = Tabellen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zeilen.join('\n').toStdString());
        Schreiben(Pfad("kurz.csv"), QStringList{KlasseZeile("9", "gut")} + fall.zeilen);
        ImportierenAbgewiesen(Pfad("kurz.csv"), fall.nr,
                              QStringLiteral("Zeile %1 der CSV-Datei (").arg(fall.zeilen.size() + 1) + fall.art +
                                  ") kann nicht übernommen werden:\n\n" + fall.grund);
        EXPECT_EQ(Tabellen(), vorher);
    }
}

// ---------------------------------------------------------------- values

// A value an earlier entry import kept through single precision (GPH 999.9 as 999.900024414063)
// travels as typed and within its range; a file of an earlier version that wrote it with all its
// digits reads as well.
TEST_F(RegattaCSV, ValuesKeptThroughSinglePrecisionTravelAsTyped)
{
    KlasseAnlegen(1, {{"KlName", "ORC"}});
    Boot("1", 1);
    Boot("2", 1, {{"GPH", 612.5}, {"ILC", 0.9876}, {"PLT", 2.0}});
    // Stored as the entry import stored them: through single precision, past the field rules.
    ASSERT_GT(double(999.9f), 999.9) << "the value lies above the field's range";
    Table &roh = DataModule2->SeSta;
    roh.SetFiltered(false);
    ASSERT_TRUE(roh.Locate("SSNr", SSNr("1")));
    roh.Edit();
    Setzen(roh, {{"GPH", double(999.9f)}, {"ILC", double(1.0234f)}, {"PLD", double(0.1f)}, {"StGeld", double(25.5f)}});
    roh.Post();
    Exportieren(Pfad("einfach.csv"));
    const QStringList zeilen = SplitTextLines(FromCodePage(ReadAll(Pfad("einfach_V4.7.csv"))));
    QStringList werte;
    for (const QString &z : zeilen)
        if (z.startsWith("#Seg;"))
            werte << z.section(';', 28, 31) + "|" + z.section(';', 41, 41);
    EXPECT_EQ(werte, (QStringList{"1,0234;999,9;0;0,1|25,5", "0,9876;612,5;2;0|0"}));

    NeueGruppe();
    ImportierenErfolgreich(Pfad("einfach_V4.7.csv"));
    TDataModule2 &dm = *DataModule2;
    dm.Segler.SetFiltered(false);
    ASSERT_TRUE(dm.Segler.Locate("SSNr", SSNr("1")));
    EXPECT_EQ(dm.Segler.FieldByName("GPH").AsFloat(), 999.9) << "the value typed, not the single's";
    EXPECT_EQ(dm.Segler.FieldByName("ILC").AsFloat(), 1.0234);
    EXPECT_EQ(dm.Segler.FieldByName("PLD").AsFloat(), 0.1);
    ASSERT_TRUE(dm.Segler.Locate("SSNr", SSNr("2")));
    EXPECT_EQ(dm.Segler.FieldByName("ILC").AsFloat(), 0.9876) << "a value of full precision stays";

    // As an earlier version wrote it.
    QStringList alt = zeilen;
    for (QString &z : alt)
        z.replace(";999,9;", ";999,900024414063;").replace("1,0234;", "1,02339994907379;");
    ASSERT_NE(alt, zeilen);
    Schreiben(Pfad("alt.csv"), alt.filter(QRegularExpression("^#(Reg|Seg)")).replaceInStrings("Datensaetze=4;", "Datensaetze=3;"));
    NeueGruppe();
    ImportierenErfolgreich(Pfad("alt.csv"));
    dm.Segler.SetFiltered(false);
    ASSERT_TRUE(dm.Segler.Locate("SSNr", SSNr("1")));
    EXPECT_EQ(dm.Segler.FieldByName("GPH").AsFloat(), 999.9);
    EXPECT_EQ(dm.Segler.FieldByName("ILC").AsFloat(), 1.0234);
}

// Values outside their field's range (an earlier entry import stored them past the field rules)
// would make the file unreadable at the other installation: they are listed, nothing is written.
TEST_F(RegattaCSV, ValuesOutsideTheirRangeAreListedAndNothingIsWritten)
{
    KlasseAnlegen(1, {{"KlName", "ORC"}});
    KlasseAnlegen(2, {{"KlName", "Opti"}});
    Boot("1", 1, {{"StmName", "Hansen"}});
    Boot("2", 1, {{"StmName", "Kühl"}});
    // Stored as the entry import stored them: through a view without the field rules.
    Table &roh = DataModule2->SeSta;
    roh.SetFiltered(false);
    ASSERT_TRUE(roh.Locate("SSNr", SSNr("1")));
    roh.Edit();
    Setzen(roh, {{"GPH", -99.9}, {"ILC", 5.0}, {"QualRg", 5000}});
    roh.Post();
    ASSERT_TRUE(roh.Locate("SSNr", SSNr("2")));
    roh.Edit();
    Setzen(roh, {{"PLT", double(2.0001f)}, {"StGeld2", 1000.0}, {"AnzZFP", 12}});
    roh.Post();
    Table &kl = DataModule2->Klass;
    ASSERT_TRUE(kl.Locate("KlNr", 2));
    kl.Edit();
    kl.FieldByName("Q_Fakt").SetValue(0.5);
    kl.Post();
    KlassenLaden();

    Dlg().Expect({MrOk,
                  "Die Regattadaten wurden nicht exportiert: diese Werte würden die CSV-Datei unbrauchbar machen.\n\n"
                  "Klasse 2 (Opti), Feld Q_Fakt: der Wert 0,5 liegt außerhalb des erlaubten Bereichs 1 bis 2\n"
                  "Boot R1 (Hansen), Feld ILC: der Wert 5 liegt außerhalb des erlaubten Bereichs 0 bis 2\n"
                  "Boot R1 (Hansen), Feld GPH: der Wert -99,9 liegt außerhalb des erlaubten Bereichs 0 bis 999,9\n"
                  "Boot R1 (Hansen), Feld QualRg: der Wert 5000 liegt außerhalb des erlaubten Bereichs 0 bis 999\n"
                  "Boot R2 (Kühl), Feld PLT: der Wert 2,0001 liegt außerhalb des erlaubten Bereichs 0 bis 2\n"
                  "Boot R2 (Kühl), Feld AnzZFP: der Wert 12 liegt außerhalb des erlaubten Bereichs 1 bis 9\n"
                  "Boot R2 (Kühl), Feld StGeld2: der Wert 1000 liegt außerhalb des erlaubten Bereichs 0 bis 999,99\n\n"
                  "Bitte ändern Sie diese Werte und exportieren Sie dann erneut.",
                  {}, MsgKind::Error, MsgButtons::Ok});
    MainForm->ActExportCSVFile->trigger();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList()) << "no file, not even its dialog";

    // Mended on the sailors' table, the regatta exports and reads into another group.
    ASSERT_TRUE(roh.Locate("SSNr", SSNr("1")));
    roh.Edit();
    Setzen(roh, {{"GPH", 99.9}, {"ILC", 1.0}, {"QualRg", 500}});
    roh.Post();
    ASSERT_TRUE(roh.Locate("SSNr", SSNr("2")));
    roh.Edit();
    Setzen(roh, {{"PLT", 2.0}, {"StGeld2", 10.0}, {"AnzZFP", 2}});
    roh.Post();
    ASSERT_TRUE(kl.Locate("KlNr", 2));
    kl.Edit();
    kl.FieldByName("Q_Fakt").SetValue(1.0);
    kl.Post();
    Exportieren(Pfad("gut.csv"));
    NeueGruppe();
    ImportierenErfolgreich(Pfad("gut_V4.7.csv"));
    EXPECT_EQ(Saetze(DataModule2->Segler).size(), 2);
}

// A late fee that is empty stays empty (a late fee of 0 comes back empty as well: the file writes
// both "0", as it does for the class factor).
TEST_F(RegattaCSV, AnEmptyLateFeeStaysEmpty)
{
    KlasseAnlegen(1);
    Boot("1", 1, {{"StGeld", 20.0}});
    Boot("2", 1, {{"StGeld", 20.0}, {"StGeld2", 10.0}});
    Boot("3", 1, {{"StGeld", 20.0}, {"StGeld2", 0.0}});
    Exportieren(Pfad("gebuehr.csv"));
    NeueGruppe();
    ImportierenErfolgreich(Pfad("gebuehr_V4.7.csv"));
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    QStringList nach;
    for (const char *b : {"1", "2", "3"}) {
        ASSERT_TRUE(s.Locate("SSNr", SSNr(b)));
        nach << (s.FieldByName("StGeld2").IsNull() ? QString("leer") : s.FieldByName("StGeld2").AsString());
    }
    EXPECT_EQ(nach, (QStringList{"leer", "10", "leer"}));
    ASSERT_TRUE(s.Locate("SSNr", SSNr("1")));
    EXPECT_EQ(s.FieldByName("StGeld").AsFloat(), 20.0);
}

// ---------------------------------------------------------------- race protocols

// The project's file of version 4.7 keys its protocols "010100": they are stored under the key
// the program builds, so that scoring finds them instead of adding its own.
TEST_F(RegattaCSV, RaceProtocolsOfAnotherKeyFormAreStoredUnderTheProgramsKey)
{
    ASSERT_TRUE(HauptfensterZeigen());
    ImportierenErfolgreich(Fixture("kiel_V4.7.csv"));
    const QList<Datensatz> wf = Saetze(DataModule2->Wf);
    QStringList keys;
    for (const Datensatz &d : wf)
        keys << d["KlWf"] + " " + d["KlNr"] + "/" + d["WfNr"] + " " + d["WfStart"];
    EXPECT_EQ(keys, (QStringList{"0101G1 1/1 10:01", "0102G1 1/2 10:02", "0103G1 1/3 10:03", "0201G1 2/1 10:01",
                                 "0202G1 2/2 10:02"}));

    // Class 1 scored on its page: the imported protocols take the race's counts.
    FormA->PageControl1->SetActivePage(FormA->TSheetWertung);
    QApplication::processEvents();
    FormA->EdWeKlNr->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(FormA->EdWeKlNr, "1");
    QTest::keyClick(FormA->EdWeKlNr, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(AktKlNr, 1);
    for (int w = 1; w <= 3; ++w)
        if (!FormA->ChBWeWf[size_t(w)]->isChecked())
            FormA->ChBWeWf[size_t(w)]->click();
    FormA->WeStart->click();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(WfAnzahl(), 5) << "no protocol added beside the imported ones";
    EXPECT_EQ(WfText("0101G1", "WfStart"), "10:01");
    EXPECT_EQ(WfText("0101G1", "SegGemeldet"), "4");
    EXPECT_EQ(WfText("0103G1", "SegGestartet"), "4");
}

// A group of an earlier version held an imported "010100" beside the "0101G1" its scoring added:
// its file gives one protocol per race. Abandoned starts keep a digit of their own; a file read
// twice adds nothing. The file: 010100 and 0101G1 of race 1, an abandoned start 010200 beside
// 0102A1, a "Voll-Wf" keyed "0103" without class and race numbers.
TEST_F(RegattaCSV, TwoProtocolsOfOneRaceBecomeOne)
{
    const TCSVFelder f = CSVFelder();
    auto wf = [&f](const QMap<QString, QString> &w) { return Zeile("#WfP;", f.Wf, w); };
    ImportierenErfolgreich(Fixture("protokolle_V4.7.csv"));
    QStringList keys;
    for (const Datensatz &d : Saetze(DataModule2->Wf))
        keys << d["KlWf"] + " " + d["KlNr"] + "/" + d["WfNr"] + " " + d["WfStart"] + " " + d["BahnLaenge"] + " " +
                    d["SegGemeldet"];
    EXPECT_EQ(keys, (QStringList{"0101G1 1/1 10:05 2,5 4", "0102A1 1/2 11:30  ", "0102A2 1/2 11:00  ",
                                 "0103V1 1/3   "}))
        << "the values of the key in the program's form first, empty fields filled from the other";

    const Alles einmal = Tabellen();
    Importieren(Fixture("protokolle_V4.7.csv"),
                {Enthaelt(FehlerNrBox(857)),
                 Enthaelt("Zeile 1 der CSV-Datei (Wettfahrt-Protokoll, \"#WfP;\") kann nicht übernommen werden:\n\n"
                          "Das Protokoll \"0101G1\" (in der Datei \"010100\") ist bereits vorhanden.")});
    EXPECT_EQ(Tabellen(), einmal);
    // Only the abandoned start of the earlier form: the same start is found by its values.
    Schreiben(Pfad("abgebrochen.csv"),
              {wf({{"KlWf", "010200"}, {"KlNr", "1"}, {"WfNr", "2"}, {"WfArt", "Abgebrochen"}, {"WfStart", "11:00"}})});
    Importieren(Pfad("abgebrochen.csv"),
                {Enthaelt(FehlerNrBox(857)),
                 Enthaelt("Der abgebrochene Start der Wettfahrt 2 der Klasse 1 ist bereits vorhanden (Protokoll "
                          "\"0102A2\").")});
    EXPECT_EQ(Tabellen(), einmal);
}

// ---------------------------------------------------------------- saved state

// An import that stored records leaves the group modified, also when the header is all it holds
// and the header was posted since the group was opened.
TEST_F(RegattaCSV, AnImportMarksTheGroupModified)
{
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("RegName").SetAsString("Vorher");
    r.Post();
    Dlg().QueueFile(Pfad("Gruppe"));
    DateigruppeSpeichernUnter();
    ASSERT_TRUE(SpeichernStatus(0));
    Schreiben(Pfad("kopf.csv"), {Zeile("#Reg_V4.7;", CSVFelder().Regatta, {{"RegName", "Aus der Datei"}})});
    ImportierenErfolgreich(Pfad("kopf.csv"));
    EXPECT_EQ(r.FieldByName("RegName").AsString(), "Aus der Datei");
    EXPECT_FALSE(SpeichernStatus(0));
    Dlg().ExpectBoxContaining(kSichern, MrNo);
    MainForm->ActFileClose->trigger();
    EXPECT_FALSE(r.Active());
}

// A write of many records: the grids and edit fields are not told of each record the import
// stores, but once at its end, and then show them: the sailors page every boat, its fields the
// boat its grid stands on. The import is chosen while the class field of the sailors page has
// the focus (the grid of an empty group takes none): the first boat stored does not take the
// focus to the grid (leaving the field filtered the table in the middle of the insert, and the
// import failed).
TEST_F(RegattaCSV, TheViewsHearOfTheImportOnceAtItsEndAndThenShowItsRecords)
{
    ASSERT_TRUE(HauptfensterZeigen());
    TFormA &f = *FormA;
    f.PageControl1->SetActivePage(f.TSheetSegler);
    f.Ed2KlNr->setFocus();
    QTest::keyClicks(f.Ed2KlNr, "A"); // every class
    ASSERT_TRUE(f.Ed2KlNr->hasFocus());
    ASSERT_EQ(f.cxGridSe->RowCount(), 0);
    TDataModule2 &dm = *DataModule2;
    ViewsHeard gehoert(dm.GroupTables());
    ImportierenErfolgreich(Fixture("kiel_V4.7.csv"));
    EXPECT_EQ(gehoert.Zeilen(), QStringList()) << "no view was told of single records";
    for (Table *t : {&dm.Regatta, &dm.Klassen, &dm.Segler, &dm.SeSta, &dm.Seg, &dm.Crew, &dm.Ergeb, &dm.Wf})
        EXPECT_GE(gehoert.Ganz(*t), 1) << t->Name().toStdString() << " heard that its rows changed";

    // The class typed is taken when the field is left.
    QTest::keyClick(f.Ed2KlNr, Qt::Key_Tab);
    QApplication::processEvents();
    const QList<Datensatz> boote = Saetze(dm.Segler);
    ASSERT_EQ(boote.size(), 6);
    DbGrid &g = *f.cxGridSe;
    ASSERT_EQ(g.RowCount(), boote.size()) << "the sailors grid shows every boat";
    QStringList gezeigt, gespeichert;
    for (int i = 0; i < g.RowCount(); ++i)
        gezeigt << g.CellText(i, g.ColumnByName("tvGridSeSNr"));
    for (const Datensatz &b : boote)
        gespeichert << b["SNr"];
    gezeigt.sort();
    gespeichert.sort();
    EXPECT_EQ(gezeigt, gespeichert);
    ASSERT_FALSE(dm.Segler.IsEmpty());
    EXPECT_EQ(g.FocusedRecord(), dm.Segler.GetBookmark()) << "the grid stands on the current boat";
    EXPECT_EQ(f.EdSNr->text(), dm.Segler.FieldByName("SNr").AsString()) << "its field shows that boat";
}
