#include "store/IniOrdner.h"

#include "platform/text/CodePage.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Guard.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/IniNamen.h"
#include "store/MeldeImportAblauf.h"
#include "store/Stammdaten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tmk {

namespace {

const QString kVerweis = QStringLiteral("IniDateiOrdner.ini");
const QString kVerweisBU = QStringLiteral("IniDateiOrdnerBU.ini");
const QString kVerweis2 = QStringLiteral("IniDateiOrdner_2.ini");
const QString kGemeinsamer = QStringLiteral("Gemeinsamer");
const QString kOrdner = QStringLiteral("Ordner");
const QString kErsterStart = QStringLiteral("ErsterStart");
const QString kLetztesLW = QStringLiteral("LetztesLW");
const QString kTidmkIni = QStringLiteral("TidmkIni");
const QString kIniDatei = QStringLiteral("IniDatei");

QString konfigurationsOrdnerVorgabe;
QString programmIniNameVorgabe;
QString standardIniOrdner;

QString EntscheideStandardIniOrdner()
{
    return ProgrammOrdnerBeschreibbar(ProgrammOrdner) ? ProgrammOrdner : KonfigurationsOrdner();
}

void ProgrammIniDateiSetzen() { ProgrammIniDatei = IniOrdner + ProgrammIniName(); }

// The backup names the standard folder, and its first start is done.
void StandardInBackup(IniFile &backup, const QString &standard)
{
    backup.WritePath(kGemeinsamer, kOrdner, standard);
    backup.WriteBool(kGemeinsamer, kErsterStart, false);
}

// An entry that names an existing folder, with its separator; "" for any other entry (a file,
// a folder that is gone), which is then taken as no entry at all.
QString VorhandenerOrdner(const QString &eintrag)
{
    return !eintrag.isEmpty() && QFileInfo(eintrag).isDir() ? MitTrenner(eintrag) : QString();
}

// IniOrdner from "IniDateiOrdner.ini", or from its backup when it names none.
void IniOrdnerLesen()
{
    const QString standard = StandardIniOrdner();
    IniFile haupt(standard + kVerweis);
    const QString eintrag = haupt.ReadPath(kGemeinsamer, kOrdner, QString());
    const bool ersterStart = !eintrag.isEmpty() && haupt.ReadBool(kGemeinsamer, kErsterStart, false);
    const QString angepasst = OrdnerAufProgrammLaufwerk(eintrag, standard);
    IniOrdner = ersterStart ? standard : VorhandenerOrdner(angepasst);
    if (IniOrdner.isEmpty()) {
        IniOrdnerWiederherstellen();
        return;
    }
    if (ersterStart) {
        haupt.WritePath(kGemeinsamer, kOrdner, standard);
        haupt.WriteBool(kGemeinsamer, kErsterStart, false);
    } else if (angepasst != eintrag) {
        haupt.WritePath(kGemeinsamer, kOrdner, angepasst);
    }
    DateiKopieren(standard + kVerweis, standard + kVerweisBU);
}

// A first start: the sample club and boat-type databases are copied into the ini folder and
// opened automatically from there, so a new user has the yardsticks at hand; the entry service's
// column map comes with them. Only a database that is there afterwards is named; a folder without
// samples beside the program stays as it is.
void BeispielDatenbankenEinrichten()
{
    BeispielDatenbankenKopieren();
    EntryportKarteEinrichten();
    IniFile ini(ProgrammIniDatei);
    const std::pair<const char *, const char *> datenbanken[] = {{"ClubLesen", "Clubs-4_2014.db"},
                                                                 {"BootLesen", "Boote-4_2014.db"}};
    for (const auto &[key, name] : datenbanken)
        if (QFileInfo::exists(IniOrdner + QLatin1String(name)))
            ini.WritePath(kVerzeichnis, QLatin1String(key), IniOrdner + QLatin1String(name));
}

} // namespace

bool OrdnerBeschreibbar(const QString &ordner)
{
    // A file made and removed again is the only sure answer (read-only mounts, ACLs, root).
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return false;
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("tmk_probe_XXXXXX")));
    return probe.open();
}

bool (*ProgrammOrdnerBeschreibbar)(const QString &ordner) = OrdnerBeschreibbar;

QString KonfigurationsOrdner()
{
    QString ordner = konfigurationsOrdnerVorgabe;
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ordner = QDir(ordner).absolutePath();
    QDir().mkpath(ordner);
    return MitTrenner(ordner);
}

void SetKonfigurationsOrdnerVorgabe(const QString &ordner) { konfigurationsOrdnerVorgabe = ordner; }

QString StandardIniOrdner()
{
    if (standardIniOrdner.isEmpty())
        standardIniOrdner = EntscheideStandardIniOrdner();
    return standardIniOrdner;
}

void SetProgrammIniNameVorgabe(const QString &name) { programmIniNameVorgabe = name; }

QString ProgrammIniName()
{
    if (!programmIniNameVorgabe.isEmpty())
        return programmIniNameVorgabe;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    if (exe.fileName().isEmpty())
        return QStringLiteral("tidemark.ini");
    return (exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName()) + QStringLiteral(".ini");
}

bool HatLaufwerk(const QString &text)
{
    return text.size() >= 2 && text[1] == QLatin1Char(':') && text[0].isLetter() && text[0].unicode() < 128;
}

QString OrdnerAufProgrammLaufwerk(const QString &ordner, const QString &programmOrdner)
{
    if (HatLaufwerk(ordner) && HatLaufwerk(programmOrdner) && ordner[0] != programmOrdner[0] &&
        ordner.mid(1) == programmOrdner.mid(1))
        return programmOrdner.left(1) + ordner.mid(1);
    return ordner;
}

QString LaufwerkAngleichen(const QString &wert, const QString &programmOrdner)
{
    if (HatLaufwerk(wert) && HatLaufwerk(programmOrdner))
        return programmOrdner.left(1) + wert.mid(1);
    return wert;
}

void IniOrdnerBestimmen()
{
    standardIniOrdner = EntscheideStandardIniOrdner();
    Guarded(IniOrdnerLesen);
    if (IniOrdner.isEmpty())
        IniOrdner = standardIniOrdner; // the files could not be read or written at all
    ProgrammIniDateiSetzen();
    BeispielOrdner = ProgrammOrdner + QStringLiteral("Beisp-Daten/");
    Guarded(VerzeichnisseAnpassen);
}

void IniOrdnerWiederherstellen()
{
    const QString standard = StandardIniOrdner();
    const QString backupName = standard + kVerweisBU;
    IniFile backup(backupName);
    const QString ordner = backup.ReadPath(kGemeinsamer, kOrdner, QString());
    if (!ordner.isEmpty() && backup.ReadBool(kGemeinsamer, kErsterStart, false)) {
        IniOrdner = standard;
        ProgrammIniDateiSetzen();
        StandardInBackup(backup, standard);
        DateiKopieren(backupName, standard + kVerweis);
    } else if (!ordner.isEmpty()) {
        // Only the standard folder itself (also on another drive letter) is taken from the
        // backup; "IniDateiOrdner.ini" keeps its empty entry, so the next start decides again.
        const QString angepasst = OrdnerAufProgrammLaufwerk(ordner, standard);
        if (angepasst != ordner && !VorhandenerOrdner(angepasst).isEmpty()) {
            IniOrdner = MitTrenner(angepasst);
            backup.WritePath(kGemeinsamer, kOrdner, angepasst);
        } else if (MitTrenner(ordner) == standard) {
            IniOrdner = standard;
        } else {
            IniOrdner = standard;
            StandardInBackup(backup, standard);
        }
    } else {
        IniOrdner = standard;
        ProgrammIniDateiSetzen();
        StandardInBackup(backup, standard);
        if (QFileInfo::exists(backupName))
            DateiKopieren(backupName, standard + kVerweis);
    }
}

void IniOrdnerEintragen(const QString &ordner)
{
    const QString standard = StandardIniOrdner();
    IniFile haupt(standard + kVerweis);
    haupt.WritePath(kTidmkIni, kIniDatei, ordner + ProgrammIniName());
    haupt.WritePath(kGemeinsamer, kOrdner, ordner);
    IniOrdner = ordner;
    ProgrammIniDateiSetzen();
    DateiKopieren(standard + kVerweis, standard + kVerweisBU);
}

bool ZweiteIniNeu() { return IniFile(IniOrdner + kVerweis2).ReadPath(kGemeinsamer, kOrdner, QString()).isEmpty(); }

void ZweiteIniSchreiben()
{
    IniFile zwei(IniOrdner + kVerweis2);
    zwei.WritePath(kGemeinsamer, kOrdner, IniOrdner);
    zwei.WriteString(kGemeinsamer, kLetztesLW, ProgrammOrdner.left(1));
    zwei.WritePath(kTidmkIni, kIniDatei, IniOrdner + ProgrammIniName());
}

void VerzeichnisseAnpassen()
{
    const bool neu = ZweiteIniNeu();
    // Neither file of a folder in use: nothing is set up here yet.
    const bool unbenutzt = neu && !QFileInfo::exists(ProgrammIniDatei);
    const QString altesLW =
        neu ? QString() : IniFile(IniOrdner + kVerweis2).ReadString(kGemeinsamer, kLetztesLW, QString());
    const QString laufwerk = ProgrammOrdner.left(1);
    ZweiteIniSchreiben();
    if (unbenutzt)
        BeispielDatenbankenEinrichten();
    if (neu)
        return;

    IniFile ini(ProgrammIniDatei);
    if (altesLW == QLatin1String("*")) {
        // A prepared ini folder: the folders of the sample data and the databases beside it.
        const QString beispiel = BeispielOrdner;
        for (const char *key : {"DatenLesen", "DatenSpeichern", "TextDatei", "HtmlDatei"})
            ini.WritePath(kVerzeichnis, QLatin1String(key), beispiel);
        ini.WritePath(kVerzeichnis, QStringLiteral("MeldeCSVDatei"), beispiel + QStringLiteral("Meldedaten-Import/"));
        for (const char *key : {"StammLesen", "StammSpeichern", "StammLoeschen", "StammExport"})
            ini.WritePath(kVerzeichnis, QLatin1String(key), beispiel + QStringLiteral("SegStamm/"));
        for (const char *key : {"BackupInput", "BackupOutput"})
            ini.WritePath(kVerzeichnis, QLatin1String(key), beispiel);
        ini.WritePath(kVerzeichnis, QStringLiteral("ClubLesen"), IniOrdner + QStringLiteral("Clubs-4_2014.db"));
        ini.WritePath(kVerzeichnis, QStringLiteral("BootLesen"), IniOrdner + QStringLiteral("Boote-4_2014.db"));
        ini.WritePath(kDrucken, kGrafikDir, ProgrammOrdner);
        BeispielDatenbankenKopieren();
        EntryportKarteEinrichten();
        return;
    }
    if (!altesLW.isEmpty() && UpperCaseCp(altesLW) == UpperCaseCp(laufwerk))
        return;
    // Started from another drive letter: the stored names follow the program folder's.
    struct Schluessel {
        const QString &abschnitt;
        const char *key;
    };
    const Schluessel schluessel[] = {
        {kVerzeichnis, "DatenLesen"},   {kVerzeichnis, "DatenSpeichern"}, {kVerzeichnis, "TextDatei"},
        {kVerzeichnis, "HtmlDatei"},    {kVerzeichnis, "MeldeCSVDatei"},  {kVerzeichnis, "StammLesen"},
        {kVerzeichnis, "StammSpeichern"}, {kVerzeichnis, "StammLoeschen"}, {kVerzeichnis, "StammExport"},
        {kVerzeichnis, "BackupInput"},  {kVerzeichnis, "BackupOutput"},   {kVerzeichnis, "ClubLesen"},
        {kVerzeichnis, "BootLesen"},    {kDrucken, "GrafikDir"}};
    for (const Schluessel &s : schluessel) {
        const QString key = QLatin1String(s.key);
        const QString wert = ini.ReadPath(s.abschnitt, key, QString());
        const QString neuerWert = LaufwerkAngleichen(wert, ProgrammOrdner);
        if (!wert.isEmpty() && neuerWert != wert)
            ini.WritePath(s.abschnitt, key, neuerWert);
    }
}

} // namespace tmk
