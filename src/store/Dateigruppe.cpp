#include "store/Dateigruppe.h"

#include "app/Aktionen.h"
#include "app/MainUnit.h"
#include "entry/Bereiche.h"
#include "entry/FinalSeite.h"
#include "entry/KlassenTabelle.h"
#include "entry/SeglerSeite.h"
#include "entry/SeitenHandler.h"
#include "entry/UnitA.h"
#include "entry/Unit2.h"
#include "entry/ZielSuche.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "scoring/Finale.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Optionen.h"
#include "store/Stammdaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

void Titel(const QString &t)
{
    if (FormA)
        FormA->setWindowTitle(t);
}

void LoeschenWennDa(const QString &f)
{
    if (QFileInfo::exists(f) && !QFile::remove(f))
        Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.").arg(Nativ(f)));
}

void Synchronisieren(QFile &f)
{
    f.flush();
    ::fsync(f.handle());
}

// Writes the files of a group from the given working files (header, classes, sailors, results,
// race protocol, crew) to the saved names under `basis`, with the header under `kopfDatei`.
// All or nothing: every file goes to a temporary name first; only when all are written are the
// old saved files moved aside, the new ones moved in, and the old ones removed. When anything
// fails, what was moved is moved back and the old group stays as it was.
void GruppeSchreiben(const QStringList &quellen, const QString &kopfDatei, const QString &basis,
                     bool mitDatum)
{
    struct Ziel {
        QString quelle, ziel, temp, alt;
        bool neu = true;      // false: the target must not exist afterwards (no crew file)
        bool verschoben = false;
        bool altVerschoben = false;
    };
    QList<Ziel> ziele;
    for (int i = 0; i < 6; ++i) {
        Ziel z;
        z.quelle = quellen.value(i);
        z.ziel = i == 0 ? kopfDatei : GruppenDatei(basis, kEndungenMitCrew[i]);
        z.neu = i < 5 || QFileInfo::exists(z.quelle);
        z.temp = z.ziel + QStringLiteral(".neu~");
        z.alt = z.ziel + QStringLiteral(".alt~");
        ziele << z;
    }
    auto aufraeumen = [&]() {
        for (Ziel &z : ziele) {
            QFile::remove(z.temp);
            if (z.verschoben)
                QFile::remove(z.ziel);
            if (z.altVerschoben)
                QFile::rename(z.alt, z.ziel);
        }
    };
    try {
        for (Ziel &z : ziele) {
            if (!z.neu)
                continue;
            QFile::remove(z.temp);
            if (mitDatum)
                DateiKopierenMitDatum(z.quelle, z.temp);
            else
                DateiKopieren(z.quelle, z.temp);
        }
        for (Ziel &z : ziele) {
            if (QFileInfo::exists(z.ziel)) {
                QFile::remove(z.alt);
                if (!QFile::rename(z.ziel, z.alt))
                    Fehler(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(Nativ(z.ziel)));
                z.altVerschoben = true;
            }
            if (z.neu) {
                if (!QFile::rename(z.temp, z.ziel))
                    Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(Nativ(z.ziel)));
                z.verschoben = true;
            }
        }
    } catch (...) {
        aufraeumen();
        throw;
    }
    for (Ziel &z : ziele)
        if (z.altVerschoben)
            QFile::remove(z.alt);
}

// Posts a table's pending edit or insert.
void Posten(Table &t)
{
    if (t.Active() && t.Editing())
        t.Post();
}

// Freezes a table's bound controls for the save and releases them completely afterwards.
struct Eingefroren {
    std::vector<Table *> tabellen;
    void Dazu(Table &t)
    {
        t.DisableControls();
        tabellen.push_back(&t);
    }
    void Freigeben()
    {
        for (Table *t : tabellen) {
            while (t->ControlsDisabled())
                t->EnableControls();
            if (t->Active())
                Guarded([t] { t->Refresh(); });
        }
        tabellen.clear();
    }
    ~Eingefroren() { Freigeben(); }
};

void Speicherfehler(const std::exception &e, int nr)
{
    Dlg().MessageBox(MsgKind::Error,
                     QStringLiteral("Die Dateigruppe konnte nicht gespeichert werden!\n") + ExceptionText(e) +
                         QStringLiteral("\n\nDie zuletzt gespeicherte Fassung ist unverändert.\n"
                                        "Die Regatta bleibt geöffnet und ist nicht gesichert."),
                     MsgButtons::Ok);
    FehlerNr = nr;
    FehlerMeldung(FehlerNr);
}

// A table of the group could not be created or opened: "Beim Erzeugen der neuen Datei" or
// "Beim Öffnen der Datei", with the file's name.
void TabellenFehlerMelden(const QString &beim)
{
    Dlg().MessageBox(MsgKind::Warning,
                     beim + QStringLiteral(" \"") + FehlerDatei + QStringLiteral("\"\nist ein Fehler aufgetreten!"),
                     MsgButtons::Ok);
}

// Whether the chosen ".R47" file is that of the open group.
bool GruppeOffen(const QString &name)
{
    return !DateiBasis.isEmpty() && GleicheDatei(name, DateiNameAlt.isEmpty() ? DateiName : DateiNameAlt);
}

// The class and race choices of the work form's pages, which closing the tables empties; the
// save gives them back as typed input.
struct Auswahl {
    QString segKlNr, segKlName, ergKlNr, ergWfNr, weKlNr, wfKlNr;
};

Auswahl AuswahlMerken()
{
    Auswahl a;
    if (!FormA)
        return a;
    const TDataModule2 &dm = *DataModule2;
    const TFormA &f = *FormA;
    if (dm.Segler.Active() && !dm.Segler.IsEmpty()) {
        a.segKlNr = f.Ed2KlNr->text();
        a.segKlName = f.Ed2KlName->text();
    }
    if (dm.Seg.Active() && !dm.Seg.IsEmpty()) {
        a.ergKlNr = f.EdEKlNr->text();
        a.ergWfNr = f.EdEWfNr->text();
    }
    a.weKlNr = f.EdWeKlNr->text();
    if (dm.Wf.Active() && !dm.Wf.IsEmpty())
        a.wfKlNr = f.EdWfKlNr->text();
    return a;
}

void AuswahlZurueck(const Auswahl &a)
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    auto getippt = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        e->setModified(true);
    };
    if (!a.segKlNr.isEmpty()) {
        getippt(f.Ed2KlNr, a.segKlNr);
        f.Ed2KlName->setText(a.segKlName);
        Ed2KlNrExit();
    }
    if (!a.ergKlNr.isEmpty()) {
        getippt(f.EdEKlNr, a.ergKlNr);
        if (f.PageControl1->ActivePage() != f.TSheetErgebnisse)
            ErgAuswahlVerdeckt = true;
        EdEKlNrExit();
    }
    if (!a.ergWfNr.isEmpty()) {
        getippt(f.EdEWfNr, a.ergWfNr);
        GrupHinweisAus = true;
        EdEWfNrExit();
    }
    if (!a.weKlNr.isEmpty())
        getippt(f.EdWeKlNr, a.weKlNr);
    if (!a.wfKlNr.isEmpty())
        getippt(f.EdWfKlNr, a.wfKlNr);
}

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
    QFile in(quelle);
    if (!in.open(QIODevice::ReadOnly))
        Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(Nativ(quelle), in.errorString()));
    QFile out(ziel);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fehler(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(Nativ(ziel), out.errorString()));
    QByteArray buf;
    qint64 kopiert = 0;
    while (!(buf = in.read(1 << 16)).isEmpty()) {
        if (out.write(buf) != buf.size())
            Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(Nativ(ziel), out.errorString()));
        kopiert += buf.size();
    }
    if (in.error() != QFileDevice::NoError || kopiert != in.size())
        Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(Nativ(quelle), in.errorString()));
    Synchronisieren(out);
    out.close();
    if (out.error() != QFileDevice::NoError)
        Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(Nativ(ziel), out.errorString()));
}

void DateiKopierenMitDatum(const QString &quelle, const QString &ziel)
{
    DateiKopieren(quelle, ziel);
    QDateTime datum = QFileInfo(quelle).lastModified();
    QFile out(ziel);
    if (out.open(QIODevice::ReadWrite))
        out.setFileTime(datum, QFileDevice::FileModificationTime);
}

// ---------------------------------------------------------------- resets

void RegattaVariablenInit()
{
    WertListeKopf = WertListeEnde = WertSatzAkt = WertSatzNachf = nullptr;
    WertSatzGleich = WertSatzGleichEnde = WertSatzHilf = nullptr;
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
    WertListeFreigeben();
    WertVorlagenLeeren();
    BereichSperren(1);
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
        FehlerDatei = DateiName;
        return;
    }
    try {
        KlassenIndexAnlegen();
        dm.Klassen.Open();
        dm.Klass.Open();
        BereichFreigeben(2);
    } catch (...) {
        FehlerDatei = KlassenDatei;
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
        FehlerDatei = SeglerDatei;
        return;
    }
    try {
        ErgebIndizesAnlegen();
        dm.Ergeb.Open();
        dm.ErgDr.Open();
    } catch (...) {
        FehlerDatei = ErgebDatei;
        return;
    }
    try {
        WfIndexAnlegen();
        dm.Wf.Open();
    } catch (...) {
        FehlerDatei = WfDatei;
        return;
    }
}

void TabellenSchliessen()
{
    TDataModule2 &dm = *DataModule2;
    auto schliessen = [](const std::vector<Table *> &views, void (*drop)(), bool dateiDa) {
        for (Table *t : views)
            t->Close();
        if (dateiDa)
            drop();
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
    for (Table *t : {&dm.Regatta, &dm.Segler, &dm.Seg, &dm.SeGr, &dm.SeMei, &dm.SeSta})
        Posten(*t);
    KlassenSeglerZaehlen();
    for (Table *t : {&dm.Klassen, &dm.Ergeb, &dm.Wf})
        Posten(*t);
    if (dm.Crew.Active())
        Posten(dm.Crew);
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
    GewerteteWf = QString(15, QLatin1Char('0'));
    FilterSeglerKlasse(16);
    FilterSegKlBereich(16, 16);
    FilterWfKlasse(16);
    if (dm.Regatta.Active() && FormA) {
        SetTag(FormA->MemoRgBemerk, 1);
        FormA->MemoRgBemerk->setPlainText(dm.Regatta.FieldByName("RegBemerk").AsString());
        SetTag(FormA->MemoRgBemerk, 0);
        FormA->LaRgBemerk->setEnabled(true);
        FormA->PaRgBemerk->setEnabled(true);
        SuchBeschriftungSetzen();
    }
    if (FormA) {
        FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
        if (FormA->EdKlNr->isVisible() && FormA->EdKlNr->isEnabled())
            FormA->EdKlNr->setFocus();
    }
    for (int b : {3, 8, 13, 17, 30, 32, 33})
        BereichFreigeben(b);
    if (MainForm) {
        for (QAction *a : {MainForm->ActFileClose, MainForm->ActFileSaveAs, MainForm->ActFilePrint,
                           MainForm->ActImportCSVFile, MainForm->ActExportCSVFile, MainForm->ActMeldeImport,
                           MainForm->ActEntryportImport})
            a->setEnabled(true);
        MainForm->KaenguruhStart->setEnabled(true);
        MainForm->MenuOptionen->setEnabled(true);
        MainForm->TBtnOption->setEnabled(true);
    }
    BearbeitenMenueFiltern(1);
    LandAnzeigen = dm.Regatta.Active() && dm.Regatta.FieldByName("Land").AsBoolean();
}

// ---------------------------------------------------------------- new and open

void DateigruppeNeu()
{
    DateigruppeSchliessen();
    if (!SpeichernStatus(0))
        return; // the open group stays as it was
    GruppeUnbenannt = true;
    DateiNameAlt.clear();
    DateiName = DatenOrdner + QStringLiteral("Unbenannt") + QStringLiteral("R.db");
    DateiBasis = DatenOrdner + QStringLiteral("Unbenannt");
    ArbeitsnamenSetzen();
    FehlerDatei.clear();
    RegattaVariablenInit();
    WertungZuruecksetzen();
    RegattaTabelleAnlegen();
    KlassenTabelleAnlegen();
    SeglerTabelleAnlegen();
    ErgebTabelleAnlegen();
    WfTabelleAnlegen();
    CrewTabelleAnlegen();
    ClAutoOeffnen();
    BoAutoOeffnen();
    if (!FehlerDatei.isEmpty()) {
        TabellenFehlerMelden(QStringLiteral("Beim Erzeugen der neuen Datei"));
        DateigruppeSchliessen();
        return;
    }
    OptionenLesen();
    RegattaAenderungOffen = true;
    OberflaecheNachOeffnen();
    Titel(QStringLiteral("Unbenannt.r47"));
    BereichFreigeben(1);
}

void DateigruppeOeffnen()
{
    FileDialogSpec &dlg = MainForm->OpenDialog1;
    if (dlg.InitialDir.isEmpty())
        dlg.InitialDir = DatenOrdner;
    if (!Dlg().OpenFile(dlg))
        return;
    QString gewaehlt = dlg.FileName;
    DateigruppeSchliessen();
    if (!SpeichernStatus(0) || SchliessenAbgebrochen) {
        SchliessenAbgebrochen = false;
        return;
    }
    DateiName = gewaehlt;
    DatenOrdner = QFileInfo(DateiName).absolutePath() + QLatin1Char('/');
    MainForm->OpenDialog1.InitialDir = DatenOrdner;
    MainForm->SaveDialog1.InitialDir = DatenOrdner;
    RegattaVariablenInit();
    WertungZuruecksetzen();
    DateiBasis = DateiName.left(DateiName.size() - 4);
    ArbeitsnamenSetzen();
    if (!DateigruppeVollstaendig())
        return;
    FehlerDatei.clear();
    try {
        DateiKopieren(DateiName, RegattaDatei);
        DateiKopieren(GruppenDatei(DateiBasis, ".K47"), KlassenDatei);
        DateiKopieren(GruppenDatei(DateiBasis, ".S47"), SeglerDatei);
        DateiKopieren(GruppenDatei(DateiBasis, ".E47"), ErgebDatei);
        DateiKopieren(GruppenDatei(DateiBasis, ".W47"), WfDatei);
        QString crew = GruppenDatei(DateiBasis, ".C47");
        if (QFileInfo::exists(crew))
            DateiKopieren(crew, CrewDatei);
        else
            LoeschenWennDa(CrewDatei); // a stale crew file of another session must not come in
    } catch (...) {
        // Nothing half-made stays behind; the message goes to the default handler.
        for (const QString &f : Arbeitsdateien())
            QFile::remove(f);
        DateiBasis.clear();
        throw;
    }
    TabellenOeffnen();
    ClAutoOeffnen();
    BoAutoOeffnen();
    if (!FehlerDatei.isEmpty()) {
        TabellenFehlerMelden(QStringLiteral("Beim Öffnen der Datei"));
        DateigruppeSchliessen();
        return;
    }
    Titel(DateiName);
    BereichFreigeben(1);
    DateiNameAlt = DateiName;
    SpeichernStatus(1);
    RegattaOptionenLaden();
    OberflaecheNachOeffnen();
    StammAktionenSetzen();
}

// ---------------------------------------------------------------- save

void DateigruppeSpeichern()
{
    if (DateiBasis.isEmpty())
        return;
    TDataModule2 &dm = *DataModule2;
    SpeichernLaeuft = true;
    ErgAuswahlVerdeckt = false;
    struct Ende {
        ~Ende() { SpeichernLaeuft = false; }
    } ende;
    const Auswahl auswahl = AuswahlMerken();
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

    auto zurueck = [&](const std::exception &e, int nr) {
        // The saved group is the old one; the program goes on with the working files it had.
        DateiBasis = alteBasis;
        DateiName = alterName;
        ArbeitsnamenSetzen();
        FehlerDatei.clear();
        TabellenOeffnen();
        frost.Freigeben();
        AuswahlZurueck(auswahl);
        SpeichernStatus(2);
        Speicherfehler(e, nr);
        Titel(DateiName);
    };

    DateiBasis = DateiNameAlt.left(DateiNameAlt.size() - 4);
    ArbeitsnamenSetzen();
    try {
        GruppeSchreiben(alteArbeit, DateiNameAlt, DateiBasis, false);
    } catch (const std::exception &e) {
        zurueck(e, 611);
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
                if (i == 5 && !QFileInfo::exists(quellen[i])) {
                    if (!GleicheDatei(neueArbeit[i], alteArbeit[i]))
                        LoeschenWennDa(neueArbeit[i]);
                    continue;
                }
                if (!GleicheDatei(neueArbeit[i], alteArbeit[i]))
                    DateiKopieren(quellen[i], neueArbeit[i]);
            }
        } catch (const std::exception &e) {
            for (int i = 0; i < 6; ++i)
                if (!GleicheDatei(neueArbeit[i], alteArbeit[i]))
                    QFile::remove(neueArbeit[i]);
            zurueck(e, 612);
            return;
        }
        DateiName = DateiNameAlt;
        for (int i = 0; i < 6; ++i)
            if (!GleicheDatei(neueArbeit[i], alteArbeit[i]))
                QFile::remove(alteArbeit[i]);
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
}

void DateigruppeSpeichernUnter()
{
    SchliessenErlaubt = true;
    FileDialogSpec &dlg = MainForm->SaveDialog1;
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
    // Saving under its own name is a plain save, no question about overwriting.
    bool eigene = !GruppeUnbenannt && GleicheDatei(name, DateiNameAlt);
    if (!eigene && QFileInfo::exists(name) &&
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                         MsgButtons::YesNo) != MrYes) {
        zurueckziehen();
        return;
    }
    DateiNameAlt = name;
    DateiName = name;
    QString ordner = QFileInfo(name).absolutePath() + QLatin1Char('/');
    MainForm->OpenDialog1.InitialDir = ordner;
    MainForm->SaveDialog1.InitialDir = ordner;
    MainForm->OpenDialog1.FileName = name;
    SpeichernUnterLaeuft = true;
    struct Ende {
        ~Ende() { SpeichernUnterLaeuft = false; }
    } ende;
    DateigruppeSpeichern();
    if (DateiBasis == name.left(name.size() - 4) && SpeichernStatus(0))
        GruppeUnbenannt = false;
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
        CrewWarLeer = QFileInfo::exists(CrewDatei) && CrewLeer();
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
                    GruppeSchreiben(Arbeitsdateien(), DateiNameAlt, DateiBasis, false);
                    SpeichernStatus(1);
                    gesichert = true;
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
            if (SeglerWahlZE)
                SeglerWahlZE->hide();
            WertungZuruecksetzen();
            DateiBasis.clear();
            Titel(QString());
        } else {
            SchliessenErlaubt = true;
        }
    }
    if (DateiBasis.isEmpty()) {
        if (MainForm) {
            for (QAction *a : {MainForm->ActFileClose, MainForm->ActFileSaveAs, MainForm->ActFilePrint,
                               MainForm->ActImportCSVFile, MainForm->ActExportCSVFile, MainForm->ActMeldeImport,
                               MainForm->ActEntryportImport})
                a->setEnabled(false);
            MainForm->KaenguruhStart->setEnabled(false);
            MainForm->MenuOptionen->setEnabled(false);
            MainForm->TBtnOption->setEnabled(false);
        }
        SeglerAktionenSetzen();
        StammAktionenSetzen();
        // The edit menu is enabled only while a group is open; the page filter leaves it alone.
        BearbeitenMenueFiltern(0);
        FinalFelderVorgeben();
        FinalParameterLesen();
        MOFParameter.QualiPKl = 0;
        BereichSperren(34);
        if (FormA) {
            FormA->BtnFinalAbbr->setEnabled(false);
            FormA->PageControl1->SetTabVisible(FormA->TSheetMO_F, false);
        }
    }
}

// ---------------------------------------------------------------- delete and backup

void DateigruppeLoeschen()
{
    FileDialogSpec &dlg = MainForm->LoeschenDialog;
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
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Wollen Sie die Datei \"") + name + QStringLiteral("\" wirklich löschen?"),
                         MsgButtons::YesNo) != MrYes)
        return;
    QString basis = name.left(name.size() - 4);
    LoeschenWennDa(name);
    for (const QString &ext : kEndungenMitCrew.mid(1))
        LoeschenWennDa(GruppenDatei(basis, ext));
    dlg.FileName.clear();
}

void DateigruppeBackup()
{
    bool kopiert = false;
    QString fehlt;
    QString zielBasis;
    FehlerNr = 621;
    struct Aufraeumen {
        bool &kopiert;
        QString &fehlt;
        QString &zielBasis;
        ~Aufraeumen()
        {
            if (FehlerNr > 0)
                FehlerMeldung(FehlerNr);
            if (kopiert && !fehlt.isEmpty())
                for (const QString &ext : kEndungenMitCrew)
                    QFile::remove(GruppenDatei(zielBasis, ext));
        }
    } aufraeumen{kopiert, fehlt, zielBasis};

    FileDialogSpec &quelleDlg = MainForm->BackupOpenDialog;
    if (!Dlg().OpenFile(quelleDlg)) {
        FehlerNr = 0;
        return;
    }
    QString quelle = quelleDlg.FileName;
    if (QFileInfo::exists(quelle)) {
        if (GruppeOffen(quelle)) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Die zu kopierende Datei-Gruppe ist geöffnet!\nBitte schliessen Sie die "
                                            "Datei-Grupe in Tidemark und wiederholen Sie dann den Kopiervorgang."),
                             MsgButtons::Ok);
        } else {
            FileDialogSpec &zielDlg = MainForm->BackupSaveDialog;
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
                } else if (QFileInfo::exists(ziel)) {
                    kopieren = Dlg().MessageBox(MsgKind::Warning,
                                                QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                                                MsgButtons::YesNo) == MrYes;
                }
                if (kopieren) {
                    FehlerNr = 622;
                    quelleDlg.InitialDir = QFileInfo(quelle).absolutePath();
                    zielDlg.InitialDir = QFileInfo(ziel).absolutePath();
                    QString quellBasis = quelle.left(quelle.size() - 4);
                    zielBasis = ziel.left(ziel.size() - 4);
                    for (const QString &ext : kEndungen) {
                        QString q = GruppenDatei(quellBasis, ext);
                        if (QFileInfo::exists(q)) {
                            DateiKopierenMitDatum(q, ext == ".R47" ? ziel : GruppenDatei(zielBasis, ext));
                            kopiert = true;
                        } else {
                            fehlt = quellBasis + ext;
                        }
                    }
                    QString qc = GruppenDatei(quellBasis, ".C47");
                    if (QFileInfo::exists(qc))
                        DateiKopierenMitDatum(qc, GruppenDatei(zielBasis, ".C47"));
                    else
                        LoeschenWennDa(GruppenDatei(zielBasis, ".C47")); // no stale crew at the target
                    if (!fehlt.isEmpty())
                        Dlg().MessageBox(MsgKind::Error,
                                         QStringLiteral("Die zu kopierende Datei \n") + fehlt +
                                             QStringLiteral("\nwurde nicht gefunden!"),
                                         MsgButtons::Ok);
                }
            }
        }
    }
    FehlerNr = 0;
}

} // namespace tmk
