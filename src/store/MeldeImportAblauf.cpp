#include "store/MeldeImportAblauf.h"

#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/CodePage.h"
#include "platform/text/IniFile.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/MeldeSatz.h"
#include "store/Oberflaeche.h"
#include "store/Stammdaten.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <utility>
#include <stdexcept>

namespace tmk {

namespace {

const QString kMeldeSektion = QStringLiteral("MeldeDatenfelder in der CSV-Datei");

// One person's six fields: label prefix, field prefix.
void MeldePerson(QStringList &l, const QString &label, const QString &feld)
{
    l << label + "-Name=" + feld + "Name20" << label + "-Vorname=" + feld + "VName15"
      << label + "-Geburtstag=" + feld + "JGL10" << label + "-Jahrgang=" + feld + "JG04"
      << label + "-Club=" + feld + "Club08" << label + "-DSV-Nr=" + feld + "DSV05";
}

// A mapped field and the column that holds it (0: none).
struct TSpalte {
    int feld;
    int spalte;
};

[[noreturn]] void ImportFehler(const QString &text) { throw std::runtime_error(text.toStdString()); }

// The column an item's number names: 0 for none (0, a negative number, one too large for any
// line); no value for a number that is no number. Blanks around it do not count, as the
// system's ini reading drops them.
std::optional<int> SpaltenNummer(const QString &text)
{
    const QString zahl = text.trimmed();
    const bool vorzeichen = zahl.startsWith(QLatin1Char('-')) || zahl.startsWith(QLatin1Char('+'));
    const QString ziffern = vorzeichen ? zahl.mid(1) : zahl;
    if (ziffern.isEmpty() || !NurZiffern(ziffern, 0))
        return std::nullopt;
    bool ok = false;
    const int n = ziffern.toInt(&ok);
    // A column beyond every line (or before the first) holds nothing.
    return ok && !zahl.startsWith(QLatin1Char('-')) ? n : 0;
}

// The dialog's items split: TAB, number, TAB, label of a field; none for another item.
std::optional<std::pair<int, QString>> SpaltenItem(const QString &item)
{
    const QStringList teile = item.split(QLatin1Char('\t'));
    if (teile.size() < 3)
        return std::nullopt;
    const int feld = MeldeFeldNummer(teile[2]);
    if (feld < 0)
        return std::nullopt;
    return std::pair{feld, teile[1]};
}

// The columns of the dialog's items, in their order. A number that is no number stops the import.
std::vector<TSpalte> SpaltenPlan(const QStringList &items)
{
    std::vector<TSpalte> plan;
    for (const QString &item : items) {
        const auto spalte = SpaltenItem(item);
        if (!spalte)
            continue;
        const std::optional<int> n = SpaltenNummer(spalte->second);
        if (!n)
            ImportFehler(QStringLiteral("Die Spalte des Feldes \"%1\" in der Ini-Datei \"%2\" ist keine Zahl: \"%3\".")
                             .arg(MeldeFelder()[size_t(spalte->first)].Label, QFileInfo(MeldeIniDatei()).fileName(),
                                  spalte->second));
        plan.push_back({spalte->first, *n});
    }
    return plan;
}

// No item gives a field a column: every line would become an empty boat. (A number that is no
// number is reported by the import itself.)
bool KeinFeldZugeordnet(const QStringList &items)
{
    for (const QString &item : items)
        if (const auto spalte = SpaltenItem(item)) {
            const std::optional<int> n = SpaltenNummer(spalte->second);
            if (!n || *n >= 1)
                return false;
        }
    return true;
}

// The line split once into its columns; each field takes the column its number names, the first
// of two fields with one number gets it.
TMeldeWerte Aufteilen(const QString &zeile, const std::vector<TSpalte> &plan)
{
    int hoechste = 0;
    for (const TSpalte &s : plan)
        hoechste = std::max(hoechste, s.spalte);
    std::vector<QStringView> spalten;
    const QStringView text(zeile);
    qsizetype anfang = 0;
    while (int(spalten.size()) < hoechste) {
        const qsizetype semikolon = text.indexOf(QLatin1Char(';'), anfang);
        if (semikolon < 0) {
            spalten.push_back(text.mid(anfang));
            break;
        }
        spalten.push_back(text.mid(anfang, semikolon - anfang));
        anfang = semikolon + 1;
    }
    TMeldeWerte werte;
    std::vector<int> vergeben;
    for (const TSpalte &s : plan) {
        if (s.spalte < 1 || s.spalte > int(spalten.size()) ||
            std::find(vergeben.begin(), vergeben.end(), s.spalte) != vergeben.end())
            continue;
        vergeben.push_back(s.spalte);
        // Whole: the writer cuts each value to its field's width, and names it whole in the protocol.
        werte[size_t(s.feld)] = spalten[size_t(s.spalte - 1)].toString();
    }
    return werte;
}

// A header line: its text before the first ";" holds "#".
bool Kopfzeile(const QString &zeile)
{
    const qsizetype semikolon = zeile.indexOf(QLatin1Char(';'));
    return QStringView(zeile).left(semikolon < 0 ? zeile.size() : semikolon).contains(QLatin1Char('#'));
}

// The file's lines as text: UTF-8 (a byte-order mark dropped) or Windows-1252.
QStringList DateiLesen(const QString &datei, bool utf8)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        ImportFehler(QStringLiteral("Die CSV-Datei \"%1\" kann nicht gelesen werden. %2").arg(datei, SystemFehlerText(f.errorString())));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        ImportFehler(QStringLiteral("Die CSV-Datei \"%1\" kann nicht gelesen werden. %2").arg(datei, SystemFehlerText(f.errorString())));
    if (utf8) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        return SplitTextLines(Utf8ToCodePageText(bytes));
    }
    return SplitTextLines(FromCodePage(bytes));
}

const QString kExcelFehler = QStringLiteral(
    "Fehler-Nr.:  801\n"
    "In der Tidemark-Anwendung ist ein Fehler aufgetreten!\n"
    "\n"
    "Eine mögliche Ursache für diesen Fehler:\n"
    "Während des Imports ist die CSV-Datei in Excel geöffnet.\n"
    "Bitte schliessen Sie die CSV-Datei in Excel, und starten Sie dann den Import erneut.");

} // namespace

QStringList MeldeFeldListe()
{
    QStringList l = {"Primärklassen-Nr=PKl02", "LandesKenner=Nat03", "Segel-Nr=SNr10", "Yacht-Name=YachtName16"};
    MeldePerson(l, "Steuermann", "Stm");
    MeldePerson(l, "Vorschoter", "Vsch");
    MeldePerson(l, "3.Crew", "Vsch2");
    l << "Boots-Typ=Boot30" << "Yardstick=Ystck03" << "Yst-Korrektur=YstckK02" << "Yst-Korrekturgrund=YKGrund16"
      << "Steuermann-Strasse=StmStrasse30" << "Steuermann-PLZ-Ort=StmPLZOrt30" << "Steuermann-Telefon=StmTel16"
      << "Steuermann-EMail=StmEMail35" << "Steuermann-Sonstiges=Sonstiges12";
    MeldePerson(l, "4.Crew", "Crew4");
    MeldePerson(l, "5.Crew", "Crew5");
    MeldePerson(l, "6.Crew", "Crew6");
    l << "Quali für Gruppenwertung=QualRg04" << "ORC-TMF=ILC06" << "ORC-GPH=GPH05" << "ORC-PLT=PLT05"
      << "ORC-PLD=PLD05";
    return l;
}

void MeldeIniAnlegen()
{
    IniFile ini(IniOrdner + QStringLiteral("MeldeDaten.ini"));
    for (const char *hinweis : {"Die Reihenfolge der Felder der CSV-Datei mit der entsprechenden Ziffer rechts vom Feldnamen",
                                "eingeben. Felder, die in der CSV-Datei nicht vorkommen, erhalten keine Ziffer.",
                                "Zum Schluß die Ini-Datei speichern."})
        ini.WriteString(QStringLiteral("Hinweis"), QString::fromUtf8(hinweis), QString());
    QStringList labels;
    for (const QString &e : MeldeFeldListe())
        labels << e.left(e.indexOf(QLatin1Char('=')));
    // Each person's birth year comes before the birth date; the nation is written "Landeskenner".
    for (qsizetype i = 0; i + 1 < labels.size(); ++i)
        if (labels[i].endsWith(QLatin1String("-Geburtstag")) && labels[i + 1].endsWith(QLatin1String("-Jahrgang")))
            labels.swapItemsAt(i, i + 1);
    for (QString &l : labels)
        if (l == QLatin1String("LandesKenner"))
            l = QStringLiteral("Landeskenner");
    for (const QString &l : labels)
        ini.WriteString(kMeldeSektion, l, QString());
}

QString MeldeIniSicherstellen()
{
    const QString name = IniOrdner + QStringLiteral("MeldeDaten.ini");
    if (!QFileInfo::exists(name)) {
        MeldeIniAnlegen();
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Ini-Datei zum Import der Meldedaten\n\n\"") + name +
                             QStringLiteral("\"\n\nwurde nicht gefunden.\nEs wird eine neue Ini-Datei angelegt."),
                         MsgButtons::Ok);
    }
    return name;
}

QString MeldeIniDatei()
{
    return IniOrdner + (EntryportImport ? QStringLiteral("MeldeDatenEntryport.ini") : QStringLiteral("MeldeDaten.ini"));
}

void EntryportKarteEinrichten()
{
    const QString karte = QStringLiteral("MeldeDatenEntryport.ini");
    const QString quelle = BeispielOrdner + karte;
    if (!QFileInfo::exists(quelle))
        return;
    for (const QString &name : {karte, QStringLiteral("MeldeDatenEntryportBU.ini")})
        if (!QFileInfo::exists(IniOrdner + name)) {
            // Through a temporary file: a map cut by a full disk would never be set up again.
            SicherKopieren(quelle, IniOrdner + name);
            DatumUebernehmen(quelle, IniOrdner + name);
        }
}

QStringList MeldeSpaltenLesen(const QString &iniDatei)
{
    const IniFile ini(iniDatei);
    QStringList items;
    for (const TMeldeFeld &f : MeldeFelder()) {
        QString wert = ini.ReadString(kMeldeSektion, f.Label, QString()).trimmed();
        if (wert.isEmpty())
            continue;
        if (wert.size() == 1)
            wert.prepend(QLatin1Char('0'));
        items << QLatin1Char('\t') + wert + QLatin1Char('\t') + f.Label;
    }
    std::stable_sort(items.begin(), items.end(), [](const QString &a, const QString &b) { return CompareTextCp(a, b) < 0; });
    return items;
}

TMeldeImportErgebnis MeldeDatenImportieren(const TMeldeImportEingaben &eingaben)
{
    TMeldeImportErgebnis erg;
    TDataModule2 &dm = *DataModule2;
    FehlerNr = 801;
    {
        // What the import holds still while it writes, given back however it ends.
        std::optional<TableWalk> sesta, seg;
        std::optional<AllViewsHeld> gehalten;
        std::optional<OhneMasterLink> crew;
        std::optional<QScopedValueRollback<bool>> laeuft, routine;
        std::optional<TMeldeSatzSchreiber> schreiber;
        try {
            if (!dm.Segler.Active() || !dm.SeSta.Active() || !dm.Seg.Active())
                throw EAbort();
            if (KeinFeldZugeordnet(eingaben.Spalten)) {
                FehlerNr = 0;
                erg.KeinFeld = true;
                Dlg().MessageBox(MsgKind::Warning,
                                 QStringLiteral("In der Ini-Datei\n\n\"") + MeldeIniDatei() +
                                     QStringLiteral("\"\n\nist keinem Feld der Meldedaten eine Spalte der CSV-Datei "
                                                    "zugeordnet. Ohne diese Zuordnung wird nichts importiert.") +
                                     (EntryportImport ? QString()
                                                      : QStringLiteral("\n\nBitte tragen Sie die Spalten mit \"Ini-Datei\" "
                                                                       "ein, speichern die Ini-Datei und starten den "
                                                                       "Import erneut.")),
                                 MsgButtons::Ok);
                throw EAbort();
            }
            FileDialogSetup &dlg = Dateidialoge().OpenDlgMeldeDaten;
            if (!Dlg().OpenFile(dlg))
                throw EAbort();
            const QString datei = dlg.FileName;
            if (!QFileInfo::exists(datei)) {
                FehlerNr = 0;
                Dlg().MessageBox(MsgKind::Warning,
                                 QStringLiteral("Die CSV-Datei mit den Meldedaten\n") + datei +
                                     QStringLiteral("\nwurde nicht gefunden!"),
                                 MsgButtons::Ok);
                throw EAbort();
            }
            dlg.InitialDir = QFileInfo(datei).absolutePath();

            // What is being typed is posted with its checks first: the import may write that boat.
            FehlerNr = 0;
            AllePosten();
            FehlerNr = 801;

            laeuft.emplace(ImportLaeuft, true);
            routine.emplace(RoutinePostet, true);
            sesta.emplace(dm.SeSta, TableWalk::KeepOrderAndFilter | TableWalk::ReleaseFully);
            sesta->PrimaryUnfiltered();
            seg.emplace(dm.Seg, TableWalk::KeepOrderAndFilter | TableWalk::ReleaseFully);
            seg->PrimaryUnfiltered();
            // Grids and edit fields follow once at the end, not at every boat.
            gehalten.emplace(std::vector<Table *>{&dm.Segler, &dm.Crew, &dm.Ergeb});
            if (dm.Crew.Active())
                crew.emplace(dm.Crew); // the crew records are found by their key

            const QStringList zeilen = DateiLesen(datei, eingaben.Utf8 && !EntryportImport);
            // One transaction for the whole import over the files it writes (a boat, its crew
            // record and the results that follow its key: a kill keeps all of them or none);
            // what was written stays also when a line fails.
            WriteBatch stapel(WriteBatch::CommitAlways, {dm.Segler.File(), dm.Crew.File(), dm.Ergeb.File()});
            std::vector<TSpalte> plan;
            // Every line is split before the first is written: the lines of one boat are known.
            std::vector<TMeldeWerte> daten;
            for (const QString &zeile : zeilen) {
                if (erg.Zeilen == 0 && Kopfzeile(zeile))
                    continue;
                ++erg.Zeilen;
                if (erg.Zeilen == 1) {
                    plan = SpaltenPlan(eingaben.Spalten);
                    std::vector<int> reihenfolge;
                    for (const TSpalte &s : plan)
                        reihenfolge.push_back(s.feld);
                    schreiber.emplace(std::move(reihenfolge), eingaben.Plausi);
                }
                daten.push_back(Aufteilen(zeile, plan));
                schreiber->Vormerken(daten.back());
            }
            for (const TMeldeWerte &werte : daten) {
                if (schreiber->Schreiben(werte))
                    ++erg.Boote;
                else
                    erg.Uebersprungen = true;
            }
            if (schreiber)
                schreiber->Abschliessen();
            stapel.Commit();
            FehlerNr = 0;
        } catch (const EAbort &) {
            // Nothing to import: no group, no file chosen, a file not found, a typed value refused.
            if (FehlerNr == 801)
                FehlerNr = 0;
            if (FehlerNr > 0)
                erg.Fehler = std::current_exception();
        } catch (...) {
            erg.Fehler = std::current_exception();
        }
        if (schreiber)
            erg.Protokoll = schreiber->Protokoll();
        if (FehlerNr == 801) {
            Dlg().MessageBox(MsgKind::Error, kExcelFehler, MsgButtons::Ok);
            FehlerNr = 0;
        } else if (FehlerNr > 0) {
            FehlerMeldung(FehlerNr);
        }
    }
    // The sailor views have their order, filter and controls back; the sailors page shows the
    // last boat.
    if (dm.Segler.Active()) {
        TableWalk halt(dm.Segler, TableWalk::FreezeOnly);
        dm.Segler.Last();
    }
    Oberflaeche().SeglerAktionenSetzen();
    return erg;
}

} // namespace tmk
