#include "store/Dateigruppe.h"

#include "platform/db/TableFile.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/GruppenSicherung.h"
#include "store/IniOrdner.h"
#include "store/KlassenTabelle.h"
#include "store/Oberflaeche.h"
#include "platform/text/SystemFehler.h"
#include "store/Optionen.h"
#include "store/Stammdaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tmk {

bool GruppeUnbenannt = false;
bool SpeichernUnterLaeuft = false;
bool SchliessenErlaubt = true;
bool SchliessenAbgebrochen = false;
bool CrewWarLeer = false;

namespace {

// The saved files of a group: the five a complete group has, then the optional crew file.
const QStringList kEndungen = {".R47", ".K47", ".S47", ".E47", ".W47"};
const QStringList kEndungenMitCrew = kEndungen + QStringList{".C47"};

QString Nativ(const QString &f) { return QDir::toNativeSeparators(f); }

[[noreturn]] void Fehler(const QString &text) { throw std::runtime_error(text.toStdString()); }

void ArbeitsnamenSetzen()
{
    RegattaDatei = DateiBasis + QStringLiteral("R.db");
    KlassenDatei = DateiBasis + QStringLiteral("K.db");
    SeglerDatei = DateiBasis + QStringLiteral("S.db");
    ErgebDatei = DateiBasis + QStringLiteral("E.db");
    WfDatei = DateiBasis + QStringLiteral("W.db");
    CrewDatei = DateiBasis + QStringLiteral("C.db");
}

QStringList Arbeitsdateien()
{
    return {RegattaDatei, KlassenDatei, SeglerDatei, ErgebDatei, WfDatei, CrewDatei};
}

void Titel(const QString &t) { Oberflaeche().Titel(t); }

void LoeschenWennDa(const QString &f)
{
    if (QFileInfo::exists(f))
        DateiEntfernen(f);
}

// Posts a table's pending edit or insert; true when there was one.
bool Posten(Table &t)
{
    if (!t.Active() || !t.Editing())
        return false;
    t.Post();
    return true;
}

// Freezes tables' bound controls for the save; afterwards, however the save ends, releases them
// completely and shows the reopened data.
struct Eingefroren {
    std::vector<std::unique_ptr<TableWalk>> tabellen;
    void Dazu(Table &t) { tabellen.push_back(std::make_unique<TableWalk>(t, TableWalk::FreezeOnly | TableWalk::ReleaseFully)); }
    void Freigeben()
    {
        for (auto &w : tabellen) {
            w->Release();
            Table *t = &w->Walked();
            if (t->Active())
                Guarded([t] { t->Refresh(); });
        }
        tabellen.clear();
    }
    ~Eingefroren() { Freigeben(); }
};

// One box: the reason, what holds now, and the error number.
void Speicherfehler(const std::exception &e, int nr)
{
    Dlg().MessageBox(MsgKind::Error,
                     QStringLiteral("Die Dateigruppe konnte nicht gespeichert werden!\n") + ExceptionText(e) +
                         QStringLiteral("\n\nDie zuletzt gespeicherte Fassung ist unverändert.\n"
                                        "Die Regatta bleibt geöffnet und ist nicht gesichert.\n\nFehler-Nr.:  ") +
                         QString::number(nr),
                     MsgButtons::Ok);
    FehlerNr = 0;
}

// The group was written (was: what was saved or copied where), but tidying up afterwards failed:
// what was left, and that it changes nothing of the saved group.
void MitRestenGespeichert(const QString &was, const QString &uebrig)
{
    Dlg().MessageBox(MsgKind::Warning,
                     was + QStringLiteral("\nBeim Aufräumen danach ist ein Fehler aufgetreten:\n") + uebrig,
                     MsgButtons::Ok);
}

// A table of the group could not be created or opened: "Beim Erzeugen der neuen Datei" or
// "Beim Öffnen der Datei", with the file's name and why: the reason given, else the one noted
// with the file.
void TabellenFehlerMelden(const QString &beim, const QString &grund = QString())
{
    const QString warum = grund.isEmpty() ? FehlerGrund : grund;
    Dlg().MessageBox(MsgKind::Warning,
                     beim + QStringLiteral(" \"") + FehlerDatei + QStringLiteral("\"\nist ein Fehler aufgetreten!") +
                         (warum.isEmpty() ? QString() : QStringLiteral("\n") + warum),
                     MsgButtons::Ok);
}

// Takes the lock of the group at DateiBasis for this program; when another running program
// holds it, shows the text and leaves no group. schonUnser: this program held it already, so the
// working files there are its own.
bool GruppeBelegen(const QString &text, bool &schonUnser)
{
    schonUnser = OffeneGruppe().Fuer(DateiBasis);
    if (OffeneGruppe().Nehmen(DateiBasis))
        return true;
    Dlg().MessageBox(MsgKind::Warning, text, MsgButtons::Ok);
    DateiBasis.clear();
    return false;
}

void GruppeLoslassen()
{
    DateiBasis.clear();
    OffeneGruppe().Freigeben();
}

// The saved files of the group at DateiBasis in the order of the working files.
QStringList GespeicherteDateien()
{
    QStringList l = {QFileInfo::exists(DateiName) ? DateiName : GruppenDatei(DateiBasis, kEndungen[0])};
    for (int i = 1; i < 6; ++i)
        l << GruppenDatei(DateiBasis, kEndungenMitCrew[i]);
    return l;
}

// The same file by its spelled path, or, when both exist, by identity.
bool DieselbeDatei(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath() ||
           (QFileInfo::exists(a) && QFileInfo::exists(b) && GleicheDatei(a, b));
}

// Working files that were taken up could not be opened: they stay where they are for the next
// try, and no group is open.
void AufgenommeneLiegenLassen()
{
    TabellenFehlerMelden(QStringLiteral("Beim Öffnen der Datei"));
    TabellenSchliessen();
    GruppeLoslassen();
    Titel(QString());
    DateigruppeSchliessen();
}

// The group of this file is open in another running program: it is neither deleted, copied nor
// overwritten (was: "gelöscht", "kopiert", "überschrieben").
void AnderswoGeoeffnet(const QString &datei, const QString &was)
{
    Dlg().MessageBox(MsgKind::Warning,
                     QStringLiteral("Die Regatta \"%1\" ist in einem anderen laufenden Tidemark geöffnet und kann nicht "
                                    "%2 werden.")
                         .arg(QFileInfo(datei).fileName(), was),
                     MsgButtons::Ok);
}

// Whether the chosen ".R47" file is that of the open group.
bool GruppeOffen(const QString &name)
{
    return !DateiBasis.isEmpty() && GleicheDatei(name, DateiNameAlt.isEmpty() ? DateiName : DateiNameAlt);
}

// The class and race choices of the work form's pages, which closing the tables empties; the
// save gives them back as typed input.
TSeitenAuswahl AuswahlMerken()
{
    const TDataModule2 &dm = *DataModule2;
    const TOberflaeche &f = Oberflaeche();
    TSeitenAuswahl a;
    if (dm.Segler.Active() && !dm.Segler.IsEmpty()) {
        a.SegKlNr = f.Text(QStringLiteral("Ed2KlNr")).value_or(QString());
        a.SegKlName = f.Text(QStringLiteral("Ed2KlName")).value_or(QString());
    }
    if (dm.Seg.Active() && !dm.Seg.IsEmpty()) {
        a.ErgKlNr = f.Text(QStringLiteral("EdEKlNr")).value_or(QString());
        a.ErgWfNr = f.Text(QStringLiteral("EdEWfNr")).value_or(QString());
    }
    a.WeKlNr = f.Text(QStringLiteral("EdWeKlNr")).value_or(QString());
    if (dm.Wf.Active() && !dm.Wf.IsEmpty())
        a.WfKlNr = f.Text(QStringLiteral("EdWfKlNr")).value_or(QString());
    return a;
}

void AuswahlZurueck(const TSeitenAuswahl &a) { Oberflaeche().SeitenAuswahlZurueck(a); }

} // namespace

// ---------------------------------------------------------------- files

QString MitTrenner(QString ordner)
{
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

QString OrdnerTeil(const QString &datei) { return datei.left(datei.lastIndexOf(QLatin1Char('/')) + 1); }

bool GleicheDatei(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) {
        struct stat sa {}, sb {};
        if (::stat(QFile::encodeName(fa.absoluteFilePath()).constData(), &sa) == 0 &&
            ::stat(QFile::encodeName(fb.absoluteFilePath()).constData(), &sb) == 0)
            return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    return QDir::cleanPath(fa.absoluteFilePath()).compare(QDir::cleanPath(fb.absoluteFilePath()),
                                                          Qt::CaseInsensitive) == 0;
}

QString GruppenDatei(const QString &basis, const QString &ext)
{
    QString genau = basis + ext;
    if (QFileInfo::exists(genau))
        return genau;
    QFileInfo fi(genau);
    QDir dir = fi.dir();
    if (dir.exists()) {
        const QStringList namen = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &n : namen)
            if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
                return dir.filePath(n);
    }
    return genau;
}

void DateiKopieren(const QString &quelle, const QString &ziel)
{
    if (GleicheDatei(quelle, ziel) && QFileInfo::exists(quelle))
        return; // a file copied onto itself stays whole
    // The system's calls, so that a failure is reported with the system's reason.
    const QString lesefehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden").arg(Nativ(quelle));
    const int ein = DateiAufruf("open", quelle) ? ::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (ein < 0)
        Fehler(MitSystemtext(lesefehler, SystemFehlerText(errno)));
    const struct Zu {
        int fd;
        ~Zu() { ::close(fd); }
    } einZu{ein};
    const int aus = DateiAufruf("open", ziel)
                        ? ::open(QFile::encodeName(ziel).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)
                        : -1;
    if (aus < 0)
        Fehler(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden").arg(Nativ(ziel)),
                             SystemFehlerText(errno)));
    try {
        std::vector<char> puffer(1 << 16);
        for (;;) {
            const ssize_t n = DateiAufruf("read", quelle) ? ::read(ein, puffer.data(), puffer.size()) : -1;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                Fehler(MitSystemtext(lesefehler, SystemFehlerText(errno)));
            if (n == 0)
                break;
            GanzSchreiben(aus, puffer.data(), n, ziel);
        }
    } catch (...) {
        ::close(aus);
        throw;
    }
    SichernUndSchliessen(aus, ziel);
}

void DateiKopierenMitDatum(const QString &quelle, const QString &ziel)
{
    DateiKopieren(quelle, ziel);
    DatumUebernehmen(quelle, ziel);
}

void DatumUebernehmen(const QString &quelle, const QString &ziel)
{
    QDateTime datum = QFileInfo(quelle).lastModified();
    QFile out(ziel);
    if (DateiAufruf("zeit", ziel) && out.open(QIODevice::ReadWrite))
        out.setFileTime(datum, QFileDevice::FileModificationTime);
}

// ---------------------------------------------------------------- resets

void RegattaVariablenInit()
{
    Oberflaeche().WertListeFreigeben();
    MaxMschSt = 1;
    KlasseMitJahrgang = false;
    KlasseMitZeiten = false;
    NeueKlNr = 0;
    AlteKlNr = 16;
    KlNrOk = true;
    GrafikNamen = QStringLiteral(",;");
    // A header change still pending from the group before must not mark the new one modified.
    RegattaAenderungOffen = false;
    SpeichernStatus(1);
}

void WertungZuruecksetzen()
{
    Oberflaeche().WertListeFreigeben();
    Oberflaeche().BereichSperren(1);
    SpeichernStatus(1);
}

// ---------------------------------------------------------------- tables

void TabellenOeffnen()
{
    WaitCursor sanduhr;
    TDataModule2 &dm = *DataModule2;
    AnsichtenZuordnen({&dm.Regatta}, RegattaDatei);
    AnsichtenZuordnen(dm.KlassenViews(), KlassenDatei);
    AnsichtenZuordnen(dm.SeglerViews(), SeglerDatei);
    AnsichtenZuordnen(dm.ErgebViews(), ErgebDatei);
    AnsichtenZuordnen(dm.WfViews(), WfDatei);
    bool mitCrew = QFileInfo::exists(CrewDatei);
    if (mitCrew)
        AnsichtenZuordnen({&dm.Crew}, CrewDatei);

    // Each step ends this and all later ones when it fails.
    try {
        dm.Regatta.Open();
    } catch (...) {
        FehlerDateiMerken(DateiName);
        return;
    }
    try {
        KlassenIndexAnlegen();
        dm.Klassen.Open();
        dm.Klass.Open();
        Oberflaeche().BereichFreigeben(2);
    } catch (...) {
        FehlerDateiMerken(KlassenDatei);
        return;
    }
    try {
        SeglerIndizesAnlegen();
        for (Table *t : dm.SeglerViews())
            t->Open();
        if (mitCrew) {
            CrewIndexAnlegen();
            dm.Crew.Open();
        }
    } catch (...) {
        FehlerDateiMerken(SeglerDatei);
        return;
    }
    try {
        ErgebIndizesAnlegen();
        dm.Ergeb.Open();
        dm.ErgDr.Open();
    } catch (...) {
        FehlerDateiMerken(ErgebDatei);
        return;
    }
    try {
        WfIndexAnlegen();
        dm.Wf.Open();
    } catch (...) {
        FehlerDateiMerken(WfDatei);
        return;
    }
}

void TabellenSchliessen()
{
    TDataModule2 &dm = *DataModule2;
    auto schliessen = [](const std::vector<Table *> &views, void (*drop)(), bool dateiDa) {
        const bool warOffen = views.front()->Active();
        for (Table *t : views)
            t->Close();
        if (dateiDa && warOffen)
            drop();
        else if (dateiDa)
            // A file that could not be opened may be unreadable: closing it never fails.
            try {
                drop();
            } catch (const std::exception &) {
            }
    };
    schliessen({&dm.Regatta}, &RegattaIndexLoeschen, dm.Regatta.Exists());
    schliessen(dm.KlassenViews(), &KlassenIndexLoeschen, dm.Klassen.Exists());
    schliessen(dm.SeglerViews(), &SeglerIndexLoeschen, dm.Segler.Exists());
    schliessen(dm.ErgebViews(), &ErgebIndexLoeschen, dm.Ergeb.Exists());
    schliessen(dm.WfViews(), &WfIndexLoeschen, dm.Wf.Exists());
    if (QFileInfo::exists(CrewDatei))
        schliessen({&dm.Crew}, &CrewIndexLoeschen, dm.Crew.Exists());
    else
        dm.Crew.Close();
}

void AllePosten()
{
    TDataModule2 &dm = *DataModule2;
    // What was typed and not yet posted is a change, also where posting a table marks nothing
    // itself (the header): a close must ask, and a save must write it. A post its checks refuse
    // stops here with their message.
    auto posten = [](Table &t) {
        if (Posten(t))
            SpeichernStatus(2);
    };
    for (Table *t : {&dm.Regatta, &dm.Segler, &dm.Seg, &dm.SeGr, &dm.SeMei, &dm.SeSta})
        posten(*t);
    // A class number still being typed is posted with its checks before the count holds the
    // classes still.
    posten(dm.Klassen);
    KlassenSeglerZaehlen();
    for (Table *t : {&dm.Klassen, &dm.Ergeb, &dm.Wf})
        posten(*t);
    if (dm.Crew.Active())
        posten(dm.Crew);
}

bool DateigruppeVollstaendig()
{
    for (const QString &ext : kEndungen) {
        QString f = GruppenDatei(DateiBasis, ext);
        if (!QFileInfo::exists(f)) {
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Die Datei  \"") + DateiBasis + ext + QStringLiteral("\"\nwurde nicht gefunden!"),
                             MsgButtons::Ok);
            DateiBasis.clear();
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- the work form after new/open

void OberflaecheNachOeffnen()
{
    TDataModule2 &dm = *DataModule2;
    for (Table *t : dm.KlassenViews())
        t->SetIndexName(QString());
    NachwertungAktiv = false;
    ListenWertung = false;
    KlassenLaden();
    FilterSeglerKlasse(16);
    FilterSegKlBereich(16, 16);
    FilterWfKlasse(16);
    // The scoring page's race flags, the regatta remark, the classes page, the areas and actions.
    Oberflaeche().NachOeffnen();
    LandAnzeigen = dm.Regatta.Active() && dm.Regatta.FieldByName("Land").AsBoolean();
}

// ---------------------------------------------------------------- new and open

namespace {

// A new group's working files lie in the data folder. Where the program may not write there (the
// folder of an installed program, a read-only medium a group was opened from), the folder of the
// file-group dialogs' settings becomes the data folder, else the ini folder, which is the user's
// own. With none of them writable the data folder stays, and the box names the system's reason.
void DatenOrdnerZumSchreiben()
{
    if (OrdnerBeschreibbar(DatenOrdner))
        return;
    for (const QString &ordner : {Dateidialoge().SaveDialog1.InitialDir, Dateidialoge().OpenDialog1.InitialDir, IniOrdner})
        if (OrdnerBeschreibbar(ordner)) {
            DatenOrdner = MitTrenner(ordner);
            return;
        }
}

} // namespace

void DateigruppeNeu()
{
    DateigruppeSchliessen();
    if (!SpeichernStatus(0))
        return; // the open group stays as it was
    DatenOrdnerZumSchreiben();
    GruppeUnbenannt = true;
    DateiNameAlt.clear();
    DateiName = DatenOrdner + QStringLiteral("Unbenannt") + QStringLiteral("R.db");
    DateiBasis = DatenOrdner + QStringLiteral("Unbenannt");
    ArbeitsnamenSetzen();
    bool schonUnser = false;
    if (!GruppeBelegen(QStringLiteral("Im Ordner \"%1\" legt bereits ein anderes laufendes Tidemark eine neue Regatta "
                                      "an.\nBitte sichern Sie diese dort zuerst unter einem Namen.")
                           .arg(QDir::toNativeSeparators(DatenOrdner)),
                       schonUnser)) {
        GruppeUnbenannt = false;
        return;
    }
    Arbeitsreste reste = Arbeitsreste::Keine;
    try {
        if (!schonUnser)
            reste = ArbeitsresteKlaeren(Arbeitsdateien(), {}, QString(), true);
    } catch (...) {
        GruppeLoslassen();
        GruppeUnbenannt = false;
        throw;
    }
    if (reste == Arbeitsreste::Abbruch) {
        GruppeLoslassen();
        GruppeUnbenannt = false;
        return;
    }
    FehlerDatei.clear();
    RegattaVariablenInit();
    WertungZuruecksetzen();
    if (reste == Arbeitsreste::Aufnehmen) {
        // The regatta a killed program had made comes back as it was, unsaved.
        TabellenOeffnen();
        ClAutoOeffnen();
        BoAutoOeffnen();
        if (!FehlerDatei.isEmpty()) {
            AufgenommeneLiegenLassen();
            return;
        }
        RegattaOptionenLaden();
        OberflaecheNachOeffnen();
        Titel(QStringLiteral("Unbenannt.r47"));
        Oberflaeche().BereichFreigeben(1);
        Oberflaeche().StammAktionenSetzen();
        SpeichernStatus(2);
        return;
    }
    {
        // Each new file is made in one transaction with the records first posted into it (the
        // regatta's header with the options).
        WriteBatch neu;
        RegattaTabelleAnlegen();
        KlassenTabelleAnlegen();
        SeglerTabelleAnlegen();
        ErgebTabelleAnlegen();
        WfTabelleAnlegen();
        CrewTabelleAnlegen();
        ClAutoOeffnen();
        BoAutoOeffnen();
        if (!FehlerDatei.isEmpty()) {
            neu.Commit();
            TabellenFehlerMelden(QStringLiteral("Beim Erzeugen der neuen Datei"));
            DateigruppeSchliessen();
            return;
        }
        OptionenLesen();
        neu.Commit();
    }
    RegattaAenderungOffen = true;
    OberflaecheNachOeffnen();
    Titel(QStringLiteral("Unbenannt.r47"));
    Oberflaeche().BereichFreigeben(1);
}

void DateigruppeOeffnen()
{
    FileDialogSetup &dlg = Dateidialoge().OpenDialog1;
    if (dlg.InitialDir.isEmpty())
        dlg.InitialDir = DatenOrdner;
    OrdnerReparieren(dlg.InitialDir); // the dialog shows whole groups
    if (!Dlg().OpenFile(dlg))
        return;
    QString gewaehlt = dlg.FileName;
    if (const QString zuLang = NameZuLang(gewaehlt); !zuLang.isEmpty()) {
        Dlg().MessageBox(MsgKind::Error, zuLang, MsgButtons::Ok);
        return;
    }
    DateigruppeSchliessen();
    if (!SpeichernStatus(0) || SchliessenAbgebrochen) {
        SchliessenAbgebrochen = false;
        return;
    }
    DateiName = gewaehlt;
    DatenOrdner = QFileInfo(DateiName).absolutePath() + QLatin1Char('/');
    Dateidialoge().OpenDialog1.InitialDir = DatenOrdner;
    Dateidialoge().SaveDialog1.InitialDir = DatenOrdner;
    RegattaVariablenInit();
    WertungZuruecksetzen();
    DateiBasis = DateiName.left(DateiName.size() - 4);
    ArbeitsnamenSetzen();
    bool schonUnser = false;
    if (!GruppeBelegen(QStringLiteral("Die Regatta \"%1\" ist bereits in einem anderen laufenden Tidemark geöffnet.\n"
                                      "Eine Regatta kann nur in einem Programm zur Zeit bearbeitet werden.")
                           .arg(QFileInfo(DateiName).fileName()),
                       schonUnser))
        return;
    Arbeitsreste reste = Arbeitsreste::Keine;
    QStringList gespeichert;
    try {
        GruppeReparieren(DateiBasis); // a save that a killed program left unfinished
        if (!DateigruppeVollstaendig()) {
            GruppeLoslassen();
            return;
        }
        gespeichert = GespeicherteDateien();
        // Nothing is copied, let alone written, from a file that cannot be read as the table it
        // stands for.
        for (int i = 0; i < 6; ++i) {
            const QString &f = gespeichert[i];
            const QString grund = QFileInfo::exists(f) ? GruppenDateiFehler(f, kEndungenMitCrew[i]) : QString();
            if (!grund.isEmpty()) {
                FehlerDatei = f;
                TabellenFehlerMelden(QStringLiteral("Beim Öffnen der Datei"), grund);
                FehlerDatei.clear();
                GruppeLoslassen();
                return;
            }
        }
        if (!schonUnser)
            reste = ArbeitsresteKlaeren(Arbeitsdateien(), gespeichert, QFileInfo(DateiName).fileName(), true);
    } catch (...) {
        GruppeLoslassen();
        throw;
    }
    if (reste == Arbeitsreste::Abbruch) {
        GruppeLoslassen();
        return;
    }
    FehlerDatei.clear();
    if (reste != Arbeitsreste::Aufnehmen) {
        try {
            const QStringList arbeit = Arbeitsdateien();
            for (int i = 0; i < 6; ++i) {
                if (QFileInfo::exists(gespeichert[i]))
                    ArbeitsdateiAnlegen(gespeichert[i], arbeit[i]);
                else
                    LoeschenWennDa(arbeit[i]); // a stale crew file of another session must not come in
            }
        } catch (...) {
            // Nothing half-made stays behind; the message goes to the default handler.
            for (const QString &f : Arbeitsdateien())
                QFile::remove(f);
            GruppeLoslassen();
            throw;
        }
    }
    TabellenOeffnen();
    ClAutoOeffnen();
    BoAutoOeffnen();
    if (!FehlerDatei.isEmpty()) {
        if (reste == Arbeitsreste::Aufnehmen) {
            AufgenommeneLiegenLassen();
            return;
        }
        TabellenFehlerMelden(QStringLiteral("Beim Öffnen der Datei"));
        DateigruppeSchliessen();
        return;
    }
    Titel(DateiName);
    Oberflaeche().BereichFreigeben(1);
    DateiNameAlt = DateiName;
    SpeichernStatus(1);
    RegattaOptionenLaden();
    OberflaecheNachOeffnen();
    Oberflaeche().StammAktionenSetzen();
    if (reste == Arbeitsreste::Aufnehmen)
        SpeichernStatus(2); // the work taken up is not saved yet
}

// ---------------------------------------------------------------- save

void DateigruppeSpeichern()
{
    if (DateiBasis.isEmpty())
        return;
    TDataModule2 &dm = *DataModule2;
    const QScopedValueRollback<bool> laeuft(SpeichernLaeuft, true);
    ErgAuswahlVerdeckt = false;
    // A class number still being typed is posted with its checks before the save freezes the page.
    Posten(dm.Klassen);
    const TSeitenAuswahl auswahl = AuswahlMerken();
    Eingefroren frost;
    frost.Dazu(dm.Klassen);
    if (dm.Segler.Active() && !dm.Segler.IsEmpty())
        frost.Dazu(dm.Segler);
    frost.Dazu(dm.SegZE);

    AllePosten();
    TabellenSchliessen();
    const QStringList alteArbeit = Arbeitsdateien();
    const QString alteBasis = DateiBasis;
    const QString alterName = DateiName;

    // The program goes on with the working files it had, not saved under their name; melden
    // shows what happened.
    auto zurueck = [&](const std::function<void()> &melden) {
        DateiBasis = alteBasis;
        DateiName = alterName;
        ArbeitsnamenSetzen();
        FehlerDatei.clear();
        TabellenOeffnen();
        frost.Freigeben();
        AuswahlZurueck(auswahl);
        SpeichernStatus(2);
        melden();
        Titel(DateiName);
    };

    DateiBasis = DateiNameAlt.left(DateiNameAlt.size() - 4);
    ArbeitsnamenSetzen();
    QString uebrig; // what tidying up after the save left
    try {
        uebrig = GruppeSchreiben(alteArbeit, DateiNameAlt, DateiBasis, false);
    } catch (const std::exception &e) {
        zurueck([&] { Speicherfehler(e, 611); }); // the saved group is the old one
        return;
    }
    if (SpeichernUnterLaeuft) {
        QStringList neueArbeit = Arbeitsdateien();
        try {
            // The new working files come first; the old ones go only when those exist.
            QStringList quellen = {DateiNameAlt};
            for (int i = 1; i < 6; ++i)
                quellen << GruppenDatei(DateiBasis, kEndungenMitCrew[i]);
            for (int i = 0; i < 6; ++i) {
                if (DieselbeDatei(neueArbeit[i], alteArbeit[i]))
                    continue;
                if (i == 5 && !QFileInfo::exists(quellen[i])) {
                    LoeschenWennDa(neueArbeit[i]);
                    continue;
                }
                ArbeitsdateiAnlegen(quellen[i], neueArbeit[i]);
                SpeicherSchritt("arbeitsdatei");
            }
        } catch (const std::exception &e) {
            for (int i = 0; i < 6; ++i)
                if (!DieselbeDatei(neueArbeit[i], alteArbeit[i]))
                    QFile::remove(neueArbeit[i]);
            // The group is saved under its new name; the work goes on where it was.
            const QString gespeichert = QFileInfo(DateiNameAlt).fileName();
            zurueck([&] {
                Dlg().MessageBox(MsgKind::Error,
                                 QStringLiteral("Die Dateigruppe wurde als \"%1\" gespeichert, ihre Arbeitsdateien "
                                                "können aber nicht angelegt werden:\n")
                                         .arg(gespeichert) +
                                     ExceptionText(e) +
                                     QStringLiteral("\n\nDie Regatta bleibt unter ihrem bisherigen Namen geöffnet und "
                                                    "ist dort nicht gesichert.\n\nFehler-Nr.:  612"),
                                 MsgButtons::Ok);
                FehlerNr = 0;
            });
            return;
        }
        DateiName = DateiNameAlt;
        // The old working files hold nothing the saved group does not.
        QStringList nichtGeloescht;
        for (int i = 0; i < 6; ++i) {
            if (DieselbeDatei(neueArbeit[i], alteArbeit[i]) || !QFileInfo::exists(alteArbeit[i]))
                continue;
            try {
                DateiEntfernen(alteArbeit[i]);
                SpeicherSchritt("arbeitsdatei-geloescht");
            } catch (const std::exception &e) {
                nichtGeloescht << ExceptionText(e);
            }
        }
        if (!nichtGeloescht.isEmpty())
            uebrig += (uebrig.isEmpty() ? QString() : QStringLiteral("\n")) + nichtGeloescht.join(QLatin1Char('\n')) +
                      QStringLiteral("\nDiese Arbeitsdateien der Regatta unter ihrem bisherigen Namen werden nicht mehr "
                                     "gebraucht und können gelöscht werden.");
    }
    FehlerDatei.clear();
    TabellenOeffnen();
    frost.Freigeben();
    if (!FehlerDatei.isEmpty()) {
        TabellenFehlerMelden(QStringLiteral("Beim Öffnen der Datei"));
        DateigruppeSchliessen();
    } else {
        AuswahlZurueck(auswahl);
    }
    Titel(DateiName);
    SpeichernStatus(1);
    if (!uebrig.isEmpty())
        MitRestenGespeichert(QStringLiteral("Die Dateigruppe wurde gespeichert."), uebrig);
}

void DateigruppeSpeichernUnter()
{
    SchliessenErlaubt = true;
    FileDialogSetup &dlg = Dateidialoge().SaveDialog1;
    dlg.FileName = GruppeUnbenannt ? QString() : DateiName;
    if (dlg.InitialDir.isEmpty())
        dlg.InitialDir = DatenOrdner;
    auto zurueckziehen = [] {
        if (GruppeUnbenannt) {
            DateiNameAlt.clear();
            SchliessenErlaubt = false;
        } else {
            DateiNameAlt = DateiName;
        }
    };
    if (!Dlg().SaveFile(dlg)) {
        zurueckziehen();
        return;
    }
    QString name = dlg.FileName;
    if (const QString zuLang = NameZuLang(name); !zuLang.isEmpty()) {
        Dlg().MessageBox(MsgKind::Error, zuLang, MsgButtons::Ok);
        zurueckziehen();
        return;
    }
    const QString basis = name.left(name.size() - 4);
    // Saving under its own name is a plain save, no question about overwriting.
    bool eigene = !GruppeUnbenannt && GleicheDatei(name, DateiNameAlt);
    const bool selbeGruppe = eigene || OffeneGruppe().Fuer(basis);
    Gruppensperre zielSperre;
    if (!selbeGruppe && !zielSperre.Nehmen(basis)) {
        AnderswoGeoeffnet(name, QStringLiteral("überschrieben"));
        zurueckziehen();
        return;
    }
    // "Exists" is decided for the whole group, its names compared without regard to case.
    if (!eigene && GruppeVorhanden(basis) &&
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                         MsgButtons::YesNo) != MrYes) {
        zurueckziehen();
        return;
    }
    if (!selbeGruppe) {
        // Working files a killed program left for the target are put aside, never overwritten.
        QStringList arbeit, gespeichert;
        for (int i = 0; i < 6; ++i) {
            arbeit << basis + QStringLiteral("RKSEWC")[i] + QStringLiteral(".db");
            gespeichert << (i == 0 ? name : GruppenDatei(basis, kEndungenMitCrew[i]));
        }
        if (ArbeitsresteKlaeren(arbeit, gespeichert, QFileInfo(name).fileName(), false) == Arbeitsreste::Abbruch) {
            zurueckziehen();
            return;
        }
    }
    const QString alterName = DateiName, alterNameAlt = DateiNameAlt;
    const bool warUnbenannt = GruppeUnbenannt;
    DateiNameAlt = name;
    DateiName = name;
    QString ordner = QFileInfo(name).absolutePath() + QLatin1Char('/');
    Dateidialoge().OpenDialog1.InitialDir = ordner;
    Dateidialoge().SaveDialog1.InitialDir = ordner;
    Dateidialoge().OpenDialog1.FileName = name;
    const QScopedValueRollback<bool> laeuft(SpeichernUnterLaeuft, true);
    DateigruppeSpeichern();
    if (DateiBasis == basis && SpeichernStatus(0)) {
        GruppeUnbenannt = false;
        if (zielSperre.Gehalten())
            OffeneGruppe() = std::move(zielSperre);
    } else {
        // A failed save as leaves the group under the names it had.
        DateiName = alterName;
        DateiNameAlt = alterNameAlt;
        GruppeUnbenannt = warUnbenannt;
        if (!DateiBasis.isEmpty())
            Titel(GruppeUnbenannt ? QStringLiteral("Unbenannt.r47") : DateiName);
    }
}

// ---------------------------------------------------------------- close

void DateigruppeSchliessen()
{
    SchliessenAbgebrochen = false;
    ErgAuswahlVerdeckt = false;
    SchliessenErlaubt = true;
    if (DateiBasis.isEmpty()) {
        SpeichernStatus(1);
    } else {
        // Only a crew table that was read can be known to be empty.
        CrewWarLeer = QFileInfo::exists(CrewDatei) && DataModule2->Crew.Active() && CrewLeer();
        AllePosten();
        bool gesichert = SpeichernStatus(0); // nothing modified: the saved crew may go
        bool jaBenannt = false;
        if (!gesichert) {
            QString name = DateiNameAlt.isEmpty() ? QStringLiteral("Unbenannt.R47") : QFileInfo(DateiNameAlt).fileName();
            int antwort = Dlg().MessageBox(MsgKind::Confirmation,
                                           QStringLiteral("Daten in  '") + name +
                                               QStringLiteral("'  geändert und  n i c h t  gesichert!   Sichern?"),
                                           MsgButtons::YesNoCancel);
            if (antwort == MrCancel) {
                SchliessenAbgebrochen = true;
                return;
            }
            if (antwort == MrYes) {
                if (GruppeUnbenannt) {
                    DateigruppeSpeichernUnter();
                    gesichert = SpeichernStatus(0);
                } else {
                    jaBenannt = true;
                }
            } else {
                if (GruppeUnbenannt)
                    GruppeUnbenannt = false;
                SpeichernStatus(1); // the changes are dropped
            }
        }
        if (SchliessenErlaubt) {
            TabellenSchliessen();
            if (jaBenannt) {
                try {
                    const QString uebrig = GruppeSchreiben(Arbeitsdateien(), DateiNameAlt, DateiBasis, false);
                    SpeichernStatus(1);
                    gesichert = true;
                    if (!uebrig.isEmpty())
                        MitRestenGespeichert(QStringLiteral("Die Dateigruppe wurde gespeichert."), uebrig);
                } catch (const std::exception &e) {
                    // Not saved: the group stays open on its working files.
                    FehlerDatei.clear();
                    TabellenOeffnen();
                    SpeichernStatus(2);
                    Speicherfehler(e, 613);
                    return;
                }
            }
        }
        if (SpeichernStatus(0) && SchliessenErlaubt) {
            for (const QString &f : Arbeitsdateien())
                LoeschenWennDa(f);
            // Only a crew file that was saved or unchanged empty may go; a close that dropped
            // changes leaves the saved group as it is.
            if (MaxMschSt < 4 && CrewWarLeer && gesichert)
                LoeschenWennDa(GruppenDatei(DateiBasis, ".C47"));
            ZieleinlaufModus = false;
            Oberflaeche().ZieleinlaufVerbergen();
            WertungZuruecksetzen();
            GruppeLoslassen();
            Titel(QString());
        } else {
            SchliessenErlaubt = true;
        }
    }
    if (DateiBasis.isEmpty()) {
        // The actions that need a group, the final-series page's inputs and the page itself.
        Oberflaeche().OhneGruppe();
        MOFParameter.QualiPKl = 0;
    }
}

// ---------------------------------------------------------------- delete and backup

void DateigruppeLoeschen()
{
    FileDialogSetup &dlg = Dateidialoge().LoeschenDialog;
    if (!Dlg().OpenFile(dlg) || dlg.FileName.isEmpty())
        return;
    QString name = dlg.FileName;
    if (GruppeOffen(name)) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die zu löschende Regatta-Datei ist geöffnet!\n"
                                        "Bitte schliessen Sie die Datei und wiederholen Sie dann den Löschvorgang."),
                         MsgButtons::Ok);
        return;
    }
    if (!QFileInfo::exists(name))
        return;
    QString basis = name.left(name.size() - 4);
    // Held until the files are gone: the group open in another program is its work; and an
    // unfinished save must not bring the group back afterwards.
    Gruppensperre sperre;
    if (!GespeicherteGruppeSperren(basis, sperre)) {
        AnderswoGeoeffnet(name, QStringLiteral("gelöscht"));
        return;
    }
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Wollen Sie die Datei \"") + name + QStringLiteral("\" wirklich löschen?"),
                         MsgButtons::YesNo) != MrYes)
        return;
    LoeschenWennDa(name);
    for (const QString &ext : kEndungenMitCrew.mid(1))
        LoeschenWennDa(GruppenDatei(basis, ext));
    dlg.FileName.clear();
}

void DateigruppeBackup()
{
    FehlerNr = 621;
    struct Aufraeumen {
        ~Aufraeumen()
        {
            if (FehlerNr > 0)
                FehlerMeldung(FehlerNr);
        }
    } aufraeumen;

    FileDialogSetup &quelleDlg = Dateidialoge().BackupOpenDialog;
    if (!Dlg().OpenFile(quelleDlg)) {
        FehlerNr = 0;
        return;
    }
    QString quelle = quelleDlg.FileName;
    // Held while the files are copied: a group open in another program may be saved at any
    // moment, and a target open there is its work.
    Gruppensperre quellSperre, zielSperre;
    if (QFileInfo::exists(quelle)) {
        if (GruppeOffen(quelle)) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Die zu kopierende Datei-Gruppe ist geöffnet!\nBitte schliessen Sie die "
                                            "Datei-Grupe in Tidemark und wiederholen Sie dann den Kopiervorgang."),
                             MsgButtons::Ok);
        } else {
            FileDialogSetup &zielDlg = Dateidialoge().BackupSaveDialog;
            zielDlg.FileName = QFileInfo(quelle).fileName();
            if (Dlg().SaveFile(zielDlg)) {
                QString ziel = zielDlg.FileName;
                bool kopieren = true;
                if (GleicheDatei(quelle, ziel)) {
                    Dlg().MessageBox(MsgKind::Error,
                                     QStringLiteral("Die Datei  ") + quelle +
                                         QStringLiteral("\nkann nicht unter gleichem Namen in das gleiche Verzeichnis "
                                                        "kopiert werden!\nQuell-Datei und Ziel-Datei sind gleich!"),
                                     MsgButtons::Ok);
                    kopieren = false;
                } else if (!GespeicherteGruppeSperren(quelle.left(quelle.size() - 4), quellSperre)) {
                    AnderswoGeoeffnet(quelle, QStringLiteral("kopiert"));
                    kopieren = false;
                } else if (!GespeicherteGruppeSperren(ziel.left(ziel.size() - 4), zielSperre)) {
                    AnderswoGeoeffnet(ziel, QStringLiteral("überschrieben"));
                    kopieren = false;
                } else if (QFileInfo::exists(ziel)) {
                    kopieren = Dlg().MessageBox(MsgKind::Warning,
                                                QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                                                MsgButtons::YesNo) == MrYes;
                }
                if (kopieren) {
                    FehlerNr = 622;
                    quelleDlg.InitialDir = QFileInfo(quelle).absolutePath();
                    zielDlg.InitialDir = QFileInfo(ziel).absolutePath();
                    const QString quellBasis = quelle.left(quelle.size() - 4);
                    const QString zielBasis = ziel.left(ziel.size() - 4);
                    // The source was made whole when its lock was taken. An incomplete one is not
                    // copied at all, and the copy goes through the save's renames: a target group
                    // is wholly the old or wholly the new one, whatever stops the copy.
                    QString fehlt;
                    QStringList quellen;
                    for (const QString &ext : kEndungenMitCrew) {
                        quellen << GruppenDatei(quellBasis, ext);
                        if (fehlt.isEmpty() && ext != QLatin1String(".C47") && !QFileInfo::exists(quellen.last()))
                            fehlt = quellBasis + ext;
                    }
                    if (fehlt.isEmpty()) {
                        const QString uebrig = GruppeSchreiben(quellen, ziel, zielBasis, true); // no crew file: none at the target
                        if (!uebrig.isEmpty())
                            MitRestenGespeichert(QStringLiteral("Die Datei-Gruppe wurde nach \"%1\" kopiert.")
                                                     .arg(QDir::toNativeSeparators(ziel)),
                                                 uebrig);
                    } else {
                        Dlg().MessageBox(MsgKind::Error,
                                         QStringLiteral("Die zu kopierende Datei \n") + fehlt +
                                             QStringLiteral("\nwurde nicht gefunden!"),
                                         MsgButtons::Ok);
                    }
                }
            }
        }
    }
    FehlerNr = 0;
}

} // namespace tmk
