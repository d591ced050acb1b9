#include "store/Optionen.h"

#include "app/MainUnit.h"
#include "entry/Bereiche.h"
#include "entry/SeglerSeite.h"
#include "entry/SeitenHandler.h"
#include "entry/UnitA.h"
#include "lists/Sprachtexte.h"
#include "platform/text/IniFile.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Einstellungen.h"
#include "store/Globals.h"
#include "store/OptionU.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <cmath>

namespace tmk {

namespace {

const QString kDaten = QStringLiteral("Daten");
const QString kDrucken = QStringLiteral("Drucken");
const QString kHTML = QStringLiteral("HTML");
const QString kClub = QStringLiteral("Club");
const QString kStandardSchrift = QStringLiteral("111111111");

// A Boolean option: its key, its field and its check box in the dialog.
struct BoolOption {
    const QString &section;
    const char *key;
    const char *field;
    DbCheckBox *TOption::*box;
};

// The Boolean options of [Daten] in the order of the header table's fields. Two keys are read
// in other letter case than they are written; the ini matches them without regard to case.
const BoolOption kDatenBool[] = {
    {kDaten, "SchiedsRichter", "Schiedsrichter", &TOption::CBSchiedsrichter},
    {kDaten, "Land", "Land", &TOption::CBLand},
    {kDaten, "YachtName", "YachtNa_SNr", &TOption::CBYachtName},
    {kDaten, "NurYachtNameAufListe", "YNameListe", &TOption::CBYachtNameDr},
    {kDaten, "IndivYstKorrektur", "IndYstK", &TOption::CBYstKorr},
    {kDaten, "Geburtsdatum", "JGLang", &TOption::CBJGLang},
    {kDaten, "CheckIn", "CheckIn", &TOption::CBCheckIn},
    {kDaten, "MeldeKarte", "MeldeKarte", &TOption::CBMeldeKarte},
    {kDaten, "SegelAnweisung", "SegelAnw", &TOption::CBSegelAnweisung},
    {kDaten, "KeineDSVNr", "DSV", &TOption::CBDSV},
    {kDaten, "Bugnummer", "BugNr_SNr", &TOption::CBBugNr},
    {kDaten, "NurBugNrAufListe", "BugNr_Liste", &TOption::CBBugNrDr},
};

// The nine lines of the extended HTML head.
const BoolOption kHTMLBool[] = {
    {kHTML, "VeranstClub", "HTM_Club", &TOption::ChBoxOptClub},
    {kHTML, "VeranstName", "HTM_Veranst", &TOption::ChBoxOptVeranst},
    {kHTML, "WertKlasse", "HTM_ErgKl", &TOption::ChBoxOptKlasse},
    {kHTML, "VeranstDatum", "HTM_Datum", &TOption::ChBoxOptDatum},
    {kHTML, "PktSyst", "HTM_PktSyst", &TOption::ChBoxOptPktSyst},
    {kHTML, "WertArt", "HTM_WertArt", &TOption::ChBoxOptWertArt},
    {kHTML, "WFLtr", "HTM_WFLTR", &TOption::ChBoxOptWFL},
    {kHTML, "Jury", "HTM_Jury", &TOption::ChBoxOptJury},
    {kHTML, "Revier", "HTM_Revier", &TOption::ChBoxOptRevier},
};

// The organiser's edits, in the order of their keys.
struct TextOption {
    const char *key;
    QLineEdit *TOption::*edit;
};
const TextOption kVeranstalter[] = {{"Abkuerzung", &TOption::EdEinstCl},  {"Name", &TOption::EdEinstClub},
                                    {"Strasse", &TOption::EdEinstStrasse}, {"Ort", &TOption::EdEinstOrt},
                                    {"Tel", &TOption::EdEinstTel},        {"Revier", &TOption::EdEinstRevier}};

QString L(const char *s) { return QString::fromUtf8(s); }

// The code a one-character field holds; empty reads as leer. Anything else than "1" to "9"
// reads as 0, which every caller treats as "any other value".
int FeldCode(Table &r, const char *field, int leer)
{
    const QString t = r.FieldByName(L(field)).AsString().trimmed();
    if (t.isEmpty())
        return leer;
    return t.size() == 1 && t[0] >= u'1' && t[0] <= u'9' ? t[0].digitValue() : 0;
}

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

// ---------------------------------------------------------------- OptionenLesen

void OptionenLesen()
{
    if (!DataModule2 || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;
    TOption *o = Option;
    const IniFile ini(ProgrammIniDatei);
    RegattaBearbeiten();

    // A unit or shape code: a positive value into its field as its digits (any other leaves the
    // field empty) and onto its radio buttons, where -1, the missing key, stands for leer.
    auto codeLesen = [&](const QString &section, const char *key, const char *field, int leer,
                         QList<QRadioButton *> (TOption::*knoepfe)() const) {
        const int code = ini.ReadInteger(section, L(key), -1);
        r.FieldByName(L(field)).SetAsString(code > 0 ? QString::number(code) : QString());
        if (o)
            KnopfWaehlen((o->*knoepfe)(), code == -1 ? leer : code);
    };

    for (const BoolOption &b : kDatenBool) {
        if (QLatin1String(b.field) == QLatin1String("CheckIn")) // KombiWert stands right before it
            r.FieldByName("KombiWert").SetAsInteger(ini.ReadInteger(kDaten, QStringLiteral("SekWert"), 0));
        r.FieldByName(L(b.field)).SetAsBoolean(ini.ReadBool(b.section, L(b.key), false));
    }
    if (r.FieldByName("Sprache").AsString().isEmpty())
        r.FieldByName("Sprache").SetAsString(QStringLiteral("Deutsch"));

    codeLesen(kDaten, "Wind", "Wind", 3, &TOption::WindKnoepfe);
    // An empty course unit means nautical miles, as the loader of an opened regatta reads it.
    codeLesen(kDaten, "Bahn", "Bahn", 2, &TOption::BahnKnoepfe);
    StromFaktorLesen();

    r.FieldByName("MarginsErweit").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("ListenRänder"), false));
    r.FieldByName("TopMargin").SetAsFloat(ini.ReadFloat(kDrucken, QStringLiteral("Rand_Oben"), 0.0));
    r.FieldByName("BottomMargin").SetAsFloat(ini.ReadFloat(kDrucken, QStringLiteral("Rand_Unten"), 0.0));
    r.FieldByName("Grafik").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("Logo"), false));

    GrafikOrdner = ini.ReadPath(kDrucken, QStringLiteral("GrafikDir"), QString());
    const QString logo = GrafikDateiSuchen(LogoGrafikDatei);
    if (!logo.isEmpty()) {
        LogoName = QFileInfo(logo).fileName();
        if (o)
            o->EdGrafikName->setText(LogoName);
        if (MainForm)
            MainForm->OpenDlgGrafik.InitialDir = GrafikOrdner;
    } else if (o) {
        o->EdGrafikName->clear();
        o->Image1->hide();
    }

    // An empty shape means "Rechteck horizontal", as the loader of an opened regatta reads it.
    codeLesen(kDrucken, "LogoForm", "GrafikForm", 2, &TOption::GrafikKnoepfe);

    r.FieldByName("WerbeGraf").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("Footer"), false));
    FooterGrafikDatei = ini.ReadString(kDrucken, QStringLiteral("FooterGrafik"), QString());
    const QString footer = GrafikDateiSuchen(FooterGrafikDatei);
    if (!footer.isEmpty()) {
        FooterGrafikDatei = footer;
        FooterName = QFileInfo(footer).fileName();
        if (o)
            o->EdFooterFile->setText(FooterName);
        if (MainForm)
            MainForm->OpenDlgFooter.InitialDir = QFileInfo(footer).absolutePath() + QLatin1Char('/');
    } else if (o) {
        o->EdFooterFile->clear();
    }

    codeLesen(kDrucken, "NamensStruktur", "NamenStrukt", 1, &TOption::NamenKnoepfe);

    r.FieldByName("NamenNeben").SetAsBoolean(ini.ReadBool(kDrucken, QStringLiteral("NamenInReihe"), false));
    const bool erweitert = ini.ReadBool(kHTML, QStringLiteral("Erweit_Kopf"), false);
    r.FieldByName("HTM_KopfErweit").SetAsBoolean(erweitert);
    // The lists read the radio buttons: they follow the field, so Cancel returns them too.
    if (o)
        (erweitert ? o->RBtnHTMLErweit : o->RBtnHTMLStand)->setChecked(true);
    for (const BoolOption &b : kHTMLBool)
        r.FieldByName(L(b.field)).SetAsBoolean(ini.ReadBool(b.section, L(b.key), false));
    if (o)
        o->SchriftEditsSetzen(HTMLSchriftGroessen);

    r.FieldByName("NmGeld").SetAsBoolean(ini.ReadBool(kDaten, QStringLiteral("NachmeldeGeld"), false));
    if (r.Editing())
        r.Post();
}

// ---------------------------------------------------------------- OptionenSchreiben

void OptionenSchreiben()
{
    TOption *o = Option;
    if (!o)
        return;
    IniFile ini(ProgrammIniDatei);
    auto b = [&](const QString &section, const char *key, const QAbstractButton *box) {
        ini.WriteBool(section, L(key), box->isChecked());
    };
    b(kDaten, "Land", o->CBLand);
    b(kDaten, "YachtName", o->CBYachtName);
    b(kDaten, "NurYachtNameAufListe", o->CBYachtNameDr);
    b(kDaten, "Bugnummer", o->CBBugNr);
    b(kDaten, "NurBugNrAufListe", o->CBBugNrDr);
    b(kDaten, "Geburtsdatum", o->CBJGLang);
    b(kDaten, "IndivYstKorrektur", o->CBYstKorr);
    b(kDaten, "KeineDSVNr", o->CBDSV);
    b(kDaten, "CheckIn", o->CBCheckIn);
    b(kDaten, "MeldeKarte", o->CBMeldeKarte);
    b(kDaten, "SegelAnweisung", o->CBSegelAnweisung);
    ini.WriteInteger(kDaten, QStringLiteral("SekWert"), int(std::lround(o->SpinSekWert->Value())));
    b(kDaten, "Schiedsrichter", o->CBSchiedsrichter);
    ini.WriteInteger(kDaten, QStringLiteral("Wind"), KnopfCode(o->WindKnoepfe()));
    ini.WriteInteger(kDaten, QStringLiteral("Bahn"), KnopfCode(o->BahnKnoepfe()));
    ini.WriteString(kDaten, QStringLiteral("StromFaktor"), o->EdOptStromFaktor->Text());
    b(kDaten, "NachmeldeGeld", o->CBNachmeldeGeld);

    b(kDrucken, "Listenränder", o->CBMargins);
    ini.WriteFloat(kDrucken, QStringLiteral("Rand_Oben"), o->SpinTopMargin->Value());
    ini.WriteFloat(kDrucken, QStringLiteral("Rand_Unten"), o->SpinBottomMargin->Value());
    b(kDrucken, "Logo", o->CBGrafik);
    // Without a logo the folder stays: the next regatta with a logo looks for it there.
    ini.WritePath(kDrucken, QStringLiteral("GrafikDir"),
                    LogoGrafikDatei.isEmpty() ? GrafikOrdner : OrdnerTeil(LogoGrafikDatei));
    ini.WriteInteger(kDrucken, QStringLiteral("LogoForm"), KnopfCode(o->GrafikKnoepfe()));
    b(kDrucken, "Footer", o->CBFooter);
    ini.WriteInteger(kDrucken, QStringLiteral("NamensStruktur"), KnopfCode(o->NamenKnoepfe()));
    b(kDrucken, "NamenInReihe", o->CBTextDatei);

    b(kHTML, "Erweit_Kopf", o->RBtnHTMLErweit);
    for (const BoolOption &h : kHTMLBool)
        b(h.section, h.key, o->*h.box);
}

// ---------------------------------------------------------------- organiser

void VeranstalterLesen()
{
    TOption *o = Option;
    if (!o)
        return;
    const IniFile ini(ProgrammIniDatei);
    for (const TextOption &t : kVeranstalter)
        (o->*t.edit)->setText(ini.ReadString(kClub, L(t.key), QString()));
    o->CBImmerYst->setChecked(ini.ReadBool(kDaten, QStringLiteral("ImmerYstick"), false));
}

void VeranstalterSchreiben()
{
    TOption *o = Option;
    if (!o)
        return;
    IniFile ini(ProgrammIniDatei);
    for (const TextOption &t : kVeranstalter)
        ini.WriteString(kClub, L(t.key), (o->*t.edit)->text());
    ini.WriteBool(kDaten, QStringLiteral("ImmerYstick"), o->CBImmerYst->isChecked());
}

// ---------------------------------------------------------------- RegattaOptionenLaden

void RegattaOptionenLaden()
{
    if (!DataModule2 || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;
    TOption *o = Option;
    TFormA *f = FormA;

    if (r.IsEmpty() || r.FieldByName("Sprache").AsString().isEmpty()) {
        RegattaBearbeiten();
        r.FieldByName("Sprache").SetAsString(QStringLiteral("Deutsch")); // posted with the record's next post
    }

    const int wind = FeldCode(r, "Wind", 3);
    const int bahn = FeldCode(r, "Bahn", 2);
    if (o) {
        // Here any other code checks the first button.
        KnopfWaehlen(o->WindKnoepfe(), wind, 1);
        KnopfWaehlen(o->BahnKnoepfe(), bahn, 1);
        if (o->ComboSprache->currentIndex() == 0 || o->ComboSprache->currentIndex() == 1)
            EinheitenTexteSetzen(wind, bahn);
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
    if (o) {
        o->EdGrafikName->setText(LogoName);
        o->EdFooterFile->setText(FooterName);
        o->GrafikVorschauZeigen();
        o->FooterNameZeigen();

        KnopfWaehlen(o->GrafikKnoepfe(), FeldCode(r, "GrafikForm", 2), 1);
        KnopfWaehlen(o->NamenKnoepfe(), FeldCode(r, "NamenStrukt", 1), 1);
        (r.FieldByName("HTM_KopfErweit").AsBoolean() ? o->RBtnHTMLErweit : o->RBtnHTMLStand)->setChecked(true);
    }

    HTMLSchriftGroessen = r.FieldByName("FontHTMKopf").AsString();
    if (HTMLSchriftGroessen.size() < 9)
        HTMLSchriftGroessen = kStandardSchrift;
    if (o)
        o->SchriftEditsSetzen(HTMLSchriftGroessen);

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
    if (f) {
        f->CbFinalParam->setChecked(m.FinalParam);
        f->SpinEdFinalWF->SetValue(m.FinalWf);
        f->SpinEdPktMulti->SetValue(m.PktMulti);
        f->SpinEdFinalBoote->SetValue(m.FinalBoote);
        f->SpinEdFlottGrup->SetValue(m.FlottGrup);
        f->SpinEdFinalPKl->SetValue(m.FinalPKl);
        f->SpinEdFlott1PKl->SetValue(m.Flott1PKl);
        f->SpinEdFlott2PKl->SetValue(m.Flott2PKl);
        f->SpinEdFlott3PKl->SetValue(m.Flott3PKl);
        f->SpinEdFlottenSKl->SetValue(m.FlottenSKl);
        f->SpinEdGesamtSKl->SetValue(m.GesamtSKl);
        // The box's handler runs on the user's click only: setting it here runs nothing.
        f->ChBoxFinalFlotte->setChecked(m.FlotteNichtGesegelt);
    }
    QualiPKlLesen();
    StromFaktorLesen();
    if (f)
        f->BtnFinalUebernehmen->setEnabled(false);
    BereichSperren(34);

    // Group scoring.
    TGrupParameter &g = GrupParameter;
    g.GrupArt = int16_t(r.FieldByName("GrupArt").AsInteger());
    g.GrupZahl = int16_t(r.FieldByName("GrupZahl").AsInteger());
    g.GrupPaare = int16_t(r.FieldByName("GrupPaare").AsInteger());
    g.GrupGoldZahl = int16_t(r.FieldByName("GrupGoldZahl").AsInteger());
    g.GrupGoldKlNr = int16_t(r.FieldByName("GrupGoldKlNr").AsInteger());
    g.GrupSilberKlNr = int16_t(r.FieldByName("GrupSilberKlNr").AsInteger());
    g.GrupWfn = r.FieldByName("GrupWfn").AsBoolean();
    if (f) {
        DbGridColumn *gruppe = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrGruppe"));
        DbGridColumn *pkl = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrPKl"));
        DbGridColumn *rang = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrGesamtRg"));
        switch (g.GrupArt) {
        case 1:
        case 3:
        case 4:
            gruppe->SetVisible(false);
            pkl->SetReadOnly(true);
            break;
        case 2:
            gruppe->SetVisible(true);
            pkl->SetReadOnly(true);
            gruppe->SetReadOnly(true);
            break;
        case 5:
            gruppe->SetVisible(true);
            break;
        default:
            break;
        }
        if (!g.GrupWfn)
            rang->SetVisible(false);
    }

    OptionenSchreiben();
    SeglerSeiteEinrichten();
    BereichSperren(10);
    WindFelderEinrichten();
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

bool OptionDSVUnterdrueckt()
{
    if (Option)
        return Option->CBDSV->isChecked();
    Table &r = DataModule2->Regatta;
    return r.Active() && !r.IsEmpty() && r.FieldByName("DSV").AsBoolean();
}

} // namespace tmk
