#include "store/Optionen.h"

#include "platform/text/IniFile.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Globals.h"
#include "store/IniNamen.h"
#include "store/Oberflaeche.h"

#include <QDir>
#include <QFileInfo>

namespace tmk {

QString LogoName;
QString FooterName;
QString LogoGrafikDatei;
QString GrafikOrdner;

// The Boolean options of [Daten] in the order of the header table's fields. Two keys are read
// in other letter case than they are written; the ini matches them without regard to case.
const std::vector<TBoolOption> &DatenOptionen()
{
    static const std::vector<TBoolOption> optionen = {
        {kDaten, "SchiedsRichter", "Schiedsrichter"}, {kDaten, "Land", "Land"},
        {kDaten, "YachtName", "YachtNa_SNr"},          {kDaten, "NurYachtNameAufListe", "YNameListe"},
        {kDaten, "IndivYstKorrektur", "IndYstK"},      {kDaten, "Geburtsdatum", "JGLang"},
        {kDaten, "CheckIn", "CheckIn"},                {kDaten, "MeldeKarte", "MeldeKarte"},
        {kDaten, "SegelAnweisung", "SegelAnw"},        {kDaten, "KeineDSVNr", "DSV"},
        {kDaten, "Bugnummer", "BugNr_SNr"},            {kDaten, "NurBugNrAufListe", "BugNr_Liste"},
    };
    return optionen;
}

// The nine lines of the extended HTML head.
const std::vector<TBoolOption> &HTMLOptionen()
{
    static const std::vector<TBoolOption> optionen = {
        {kHTML, "VeranstClub", "HTM_Club"}, {kHTML, "VeranstName", "HTM_Veranst"}, {kHTML, "WertKlasse", "HTM_ErgKl"},
        {kHTML, "VeranstDatum", "HTM_Datum"}, {kHTML, "PktSyst", "HTM_PktSyst"},    {kHTML, "WertArt", "HTM_WertArt"},
        {kHTML, "WFLtr", "HTM_WFLTR"},        {kHTML, "Jury", "HTM_Jury"},          {kHTML, "Revier", "HTM_Revier"},
    };
    return optionen;
}

namespace {

QString OptionName(const char *s) { return QString::fromUtf8(s); }

// Number of characters von (0-based) .. von+len-1 of text; a character that is no digit
// counts as 0 (a hand-made or imported text must not stop the opening of a regatta).
int Ziffern(const QString &text, int von, int len)
{
    int v = 0;
    for (int i = von; i < von + len; ++i) {
        const QChar c = i < text.size() ? text[i] : QChar(u'0');
        v = v * 10 + (c >= u'0' && c <= u'9' ? c.digitValue() : 0);
    }
    return v;
}

// The logo and footer names of GrafikNamen: the logo's between "," and ";", the footer's after
// the ";". A text without both marks holds none.
void GrafikNamenZerlegen(const QString &namen, QString &logo, QString &footer)
{
    const int komma = namen.indexOf(QLatin1Char(','));
    const int semikolon = namen.indexOf(QLatin1Char(';'));
    logo.clear();
    footer.clear();
    if (komma < 0 || semikolon < komma)
        return;
    logo = namen.mid(komma + 1, semikolon - komma - 1);
    footer = namen.mid(semikolon + 1);
}

// The file a regatta's graphic name stands for in the graphics folder, whatever the case of its
// extension; the expected name when there is no such file.
QString GrafikDateiZuName(const QString &name)
{
    const QString erwartet = GrafikOrdner + name + QStringLiteral(".bmp");
    const QString gefunden = GrafikDateiSuchen(erwartet);
    return gefunden.isEmpty() ? erwartet : gefunden;
}

} // namespace

int FeldCode(Table &r, const char *field, int leer)
{
    const QString t = r.FieldByName(OptionName(field)).AsString().trimmed();
    if (t.isEmpty())
        return leer;
    return t.size() == 1 && t[0] >= u'1' && t[0] <= u'9' ? t[0].digitValue() : 0;
}

// ---------------------------------------------------------------- graphics

QString GrafikDateiSuchen(const QString &datei)
{
    if (datei.isEmpty())
        return QString();
    const QFileInfo fi(datei);
    if (fi.isFile())
        return datei;
    const QString endung = fi.suffix();
    if (endung.isEmpty())
        return QString();
    const QString basis = fi.fileName().left(fi.fileName().size() - endung.size());
    const QDir ordner = fi.absoluteDir();
    for (const QString &name : ordner.entryList(QDir::Files)) {
        if (name.size() == fi.fileName().size() && name.startsWith(basis, Qt::CaseSensitive) &&
            name.mid(basis.size()).compare(endung, Qt::CaseInsensitive) == 0)
            return ordner.filePath(name);
    }
    return QString();
}

void GrafikDirLesen() { GrafikOrdner = IniFile(ProgrammIniDatei).ReadPath(kDrucken, kGrafikDir, QString()); }

void QualiPKlLesen()
{
    MOFParameter.QualiPKl = int16_t(IniFile(ProgrammIniDatei).ReadInteger(kMOFinale,
                                                                          QStringLiteral("QualiPKl"), 0));
}

void QualiPKlSchreiben()
{
    IniFile(ProgrammIniDatei).WriteInteger(kMOFinale, QStringLiteral("QualiPKl"),
                                           MOFParameter.QualiPKl);
}

// ---------------------------------------------------------------- OptionenLesen

void OptionenLesen()
{
    if (!DataModule2 || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;
    const IniFile ini(ProgrammIniDatei);
    TOptionsKnoepfe knoepfe;
    RegattaBearbeiten();

    // A unit or shape code: a positive value into its field as its digits (any other leaves the
    // field empty); the radio buttons show it, where -1, the missing key, stands for leer.
    auto codeLesen = [&](const QString &section, const char *key, const char *field, int leer) {
        const int code = ini.ReadInteger(section, OptionName(key), -1);
        r.FieldByName(OptionName(field)).SetAsString(code > 0 ? QString::number(code) : QString());
        return code == -1 ? leer : code;
    };

    for (const TBoolOption &b : DatenOptionen()) {
        if (QLatin1String(b.field) == QLatin1String("CheckIn")) // KombiWert stands right before it
            r.FieldByName("KombiWert").SetAsInteger(ini.ReadInteger(kDaten, QStringLiteral("SekWert"), 0));
        r.FieldByName(OptionName(b.field)).SetAsBoolean(ini.ReadBool(b.section, OptionName(b.key), false));
    }
    if (r.FieldByName("Sprache").AsString().isEmpty())
        r.FieldByName("Sprache").SetAsString(QStringLiteral("Deutsch"));

    knoepfe.Wind = codeLesen(kDaten, "Wind", "Wind", 3);
    // An empty course unit means nautical miles, as the loader of an opened regatta reads it.
    knoepfe.Bahn = codeLesen(kDaten, "Bahn", "Bahn", 2);

    r.FieldByName("MarginsErweit").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("ListenRänder"), false));
    r.FieldByName("TopMargin").SetAsFloat(ini.ReadFloat(kDrucken, QStringLiteral("Rand_Oben"), 0.0));
    r.FieldByName("BottomMargin").SetAsFloat(ini.ReadFloat(kDrucken, QStringLiteral("Rand_Unten"), 0.0));
    r.FieldByName("Grafik").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("Logo"), false));

    GrafikOrdner = ini.ReadPath(kDrucken, kGrafikDir, QString());
    const QString logo = GrafikDateiSuchen(LogoGrafikDatei);
    knoepfe.LogoGefunden = !logo.isEmpty();
    if (knoepfe.LogoGefunden) {
        LogoName = QFileInfo(logo).fileName();
        Dateidialoge().OpenDlgGrafik.InitialDir = GrafikOrdner;
    }

    // An empty shape means "Rechteck horizontal", as the loader of an opened regatta reads it.
    knoepfe.Grafik = codeLesen(kDrucken, "LogoForm", "GrafikForm", 2);

    r.FieldByName("WerbeGraf").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("Footer"), false));
    FooterGrafikDatei = ini.ReadString(kDrucken, QStringLiteral("FooterGrafik"), QString());
    const QString footer = GrafikDateiSuchen(FooterGrafikDatei);
    knoepfe.FooterGefunden = !footer.isEmpty();
    if (knoepfe.FooterGefunden) {
        FooterGrafikDatei = footer;
        FooterName = QFileInfo(footer).fileName();
        Dateidialoge().OpenDlgFooter.InitialDir = QFileInfo(footer).absolutePath() + QLatin1Char('/');
    }

    knoepfe.Namen = codeLesen(kDrucken, "NamensStruktur", "NamenStrukt", 1);

    r.FieldByName("NamenNeben").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("NamenInReihe"), false));
    knoepfe.HTMLErweitert = ini.ReadBool(kHTML, QStringLiteral("Erweit_Kopf"), false);
    r.FieldByName("HTM_KopfErweit").SetAsBoolean(knoepfe.HTMLErweitert);
    for (const TBoolOption &b : HTMLOptionen())
        r.FieldByName(OptionName(b.field)).SetAsBoolean(ini.ReadBool(b.section, OptionName(b.key), false));

    r.FieldByName("NmGeld").SetAsBoolean(ini.ReadBool(kDaten, QStringLiteral("NachmeldeGeld"), false));
    if (r.Editing())
        r.Post();
    // The options dialog, the working copy of the options, shows what the record now holds.
    Oberflaeche().OptionenZeigen(knoepfe);
}

// ---------------------------------------------------------------- RegattaOptionenLaden

void RegattaOptionenLaden()
{
    if (!DataModule2 || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;

    if (r.IsEmpty() || r.FieldByName("Sprache").AsString().isEmpty()) {
        RegattaBearbeiten();
        r.FieldByName("Sprache").SetAsString(QStringLiteral("Deutsch")); // posted with the record's next post
    }

    GrafikDirLesen();
    GrafikNamen = r.FieldByName("GrafikName").AsString();
    QString logo, footer;
    GrafikNamenZerlegen(GrafikNamen, logo, footer);
    if (!GrafikNamen.contains(QLatin1Char(',')) || !GrafikNamen.contains(QLatin1Char(';')))
        GrafikNamen = QStringLiteral(",;"); // so that a graphic chosen later can be kept
    // An empty part means no graphic: nothing of an earlier regatta of this run stays.
    if (logo.isEmpty()) {
        LogoName.clear();
        LogoGrafikDatei.clear();
    } else {
        LogoGrafikDatei = GrafikDateiZuName(logo);
        LogoName = QFileInfo(LogoGrafikDatei).fileName();
    }
    if (footer.isEmpty()) {
        FooterName.clear();
        FooterGrafikDatei.clear();
    } else {
        FooterGrafikDatei = GrafikDateiZuName(footer);
        FooterName = QFileInfo(FooterGrafikDatei).fileName();
    }

    HTMLSchriftGroessen = r.FieldByName("FontHTMKopf").AsString();
    if (HTMLSchriftGroessen.size() < 9)
        HTMLSchriftGroessen = kStandardSchrift;

    // The final series.
    TMOFParameter &m = MOFParameter;
    m.FinalParam = r.FieldByName("HTM_Param").AsBoolean();
    m.FinalWfGewertet = r.FieldByName("MOF_FinWf").AsBoolean();
    QString p = r.FieldByName("MOF_Parameter").AsString();
    if (p.size() < 20)
        p = QString(20, QLatin1Char('0'));
    m.MOFAktiv = p[0] == u'1';
    m.FinalWf = int16_t(Ziffern(p, 1, 2));
    switch (Ziffern(p, 3, 1)) {
    case 1: m.PktMulti = 1.0f; break;
    case 2: m.PktMulti = 1.5f; break;
    case 3: m.PktMulti = 2.0f; break;
    default: break; // the multiplier stays as it was
    }
    m.FinalBoote = int16_t(Ziffern(p, 4, 2));
    m.FlottGrup = int16_t(Ziffern(p, 6, 1));
    m.FinalPKl = int16_t(Ziffern(p, 7, 2));
    m.Flott1PKl = int16_t(Ziffern(p, 9, 2));
    m.Flott2PKl = int16_t(Ziffern(p, 11, 2));
    m.Flott3PKl = int16_t(Ziffern(p, 13, 2));
    m.FlottenSKl = int16_t(Ziffern(p, 15, 2));
    m.GesamtSKl = int16_t(Ziffern(p, 17, 2));
    m.FlotteNichtGesegelt = p[19] == u'1';
    QualiPKlLesen();

    // Group scoring.
    TGrupParameter &g = GrupParameter;
    g.GrupArt = int16_t(r.FieldByName("GrupArt").AsInteger());
    g.GrupZahl = int16_t(r.FieldByName("GrupZahl").AsInteger());
    g.GrupPaare = int16_t(r.FieldByName("GrupPaare").AsInteger());
    g.GrupGoldZahl = int16_t(r.FieldByName("GrupGoldZahl").AsInteger());
    g.GrupGoldKlNr = int16_t(r.FieldByName("GrupGoldKlNr").AsInteger());
    g.GrupSilberKlNr = int16_t(r.FieldByName("GrupSilberKlNr").AsInteger());
    g.GrupWfn = r.FieldByName("GrupWfn").AsBoolean();

    // The options dialog, the work form's final-series and groups pages, the list texts of the
    // units, and the program ini's option keys follow the opened regatta.
    Oberflaeche().RegattaOptionenZeigen();
}

// ---------------------------------------------------------------- used by the dialog and other parts

void RegattaBearbeiten()
{
    Table &r = DataModule2->Regatta;
    if (r.IsEmpty())
        r.Insert();
    else if (r.State() == DataSetState::Browse)
        r.Edit();
}

} // namespace tmk
