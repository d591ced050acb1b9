/*
 * Moves option values between the options dialog, the opened regatta's record, the work form and
 * the program ini. OptionenZeigen and RegattaOptionenZeigen fill the controls from values that
 * were loaded before; OptionenSchreiben and VeranstalterSchreiben go the other way and store what
 * the controls show. Since the writers read the controls and not the record, the controls must be
 * filled before anything is written. The dialog and the work form may be missing, and the parts
 * that need them are then skipped.
 */
#include "entry/dialoge/OptionenAnzeige.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/Einstellungen.h"
#include "entry/segler/SeglerSeite.h"
#include "platform/text/IniFile.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/IniNamen.h"
#include "store/Optionen.h"
#include "store/Sprachtexte.h"

#include <QAbstractButton>
#include <cmath>

namespace tmk {

namespace {

// The organiser's edits, in the order of their keys.
struct TextOption {
    const char *key;
    // A pointer to a member, not to a widget, so the table can exist before any dialog does;
    // o->*edit gives the widget of that dialog.
    QLineEdit *TOption::*edit;
};
// Both VeranstalterLesen and VeranstalterSchreiben walk this table, so a new row is loaded and
// stored without further code.
const TextOption kVeranstalter[] = {{"Abkuerzung", &TOption::EdEinstCl},  {"Name", &TOption::EdEinstClub},
                                    {"Strasse", &TOption::EdEinstStrasse}, {"Ort", &TOption::EdEinstOrt},
                                    {"Tel", &TOption::EdEinstTel},        {"Revier", &TOption::EdEinstRevier}};

// The keys are decoded as UTF-8 because they are not all plain ASCII: "Listenränder" is one of
// them.
QString Schluessel(const char *s) { return QString::fromUtf8(s); }

// The dialog's check box bound to this field of the header record.
const DbCheckBox *BoxZuFeld(const TOption &o, const char *field)
{
    // Searches at any depth, so boxes inside group boxes or indenting holders are found too.
    // Without a match the result is null, and OptionenSchreiben then writes no key for that
    // option.
    for (const DbCheckBox *box : o.findChildren<DbCheckBox *>())
        if (box->DataField() == QLatin1String(field))
            return box;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- after OptionenLesen

void OptionenZeigen(const TOptionsKnoepfe &k)
{
    // Stands before the test for the dialog, because the current factor is also shown on the
    // race-protocol page.
    StromFaktorLesen();
    TOption *o = Option;
    if (!o)
        return;
    KnopfWaehlen(o->WindKnoepfe(), k.Wind);
    KnopfWaehlen(o->BahnKnoepfe(), k.Bahn);
    // The units as the loader of an opened regatta sets them: the list texts over the race data
    // and the race-protocol page's fields follow the buttons the lists read.
    if (o->ComboSprache->currentIndex() == 0 || o->ComboSprache->currentIndex() == 1)
        EinheitenTexteSetzen(KnopfCode(o->WindKnoepfe()), KnopfCode(o->BahnKnoepfe()));
    WindFelderEinrichten();
    // A missing logo clears the name and hides the preview. For one that was found only the name
    // is set here; the picture is loaded when the dialog is shown.
    if (k.LogoGefunden) {
        o->EdGrafikName->setText(LogoName);
    } else {
        o->EdGrafikName->clear();
        o->Image1->hide();
    }
    KnopfWaehlen(o->GrafikKnoepfe(), k.Grafik);
    if (k.FooterGefunden)
        o->EdFooterFile->setText(FooterName);
    else
        o->EdFooterFile->clear();
    KnopfWaehlen(o->NamenKnoepfe(), k.Namen);
    // The lists read the radio buttons: they follow the field, so Cancel returns them too.
    (k.HTMLErweitert ? o->RBtnHTMLErweit : o->RBtnHTMLStand)->setChecked(true);
    o->SchriftEditsSetzen(HTMLSchriftGroessen);
}

// ---------------------------------------------------------------- after RegattaOptionenLaden

void RegattaOptionenZeigen()
{
    Table &r = DataModule2->Regatta;
    TOption *o = Option;
    TFormA *f = FormA;

    if (o) {
        const int wind = FeldCode(r, "Wind", 3);
        const int bahn = FeldCode(r, "Bahn", 2);
        // Here any other code checks the first button.
        KnopfWaehlen(o->WindKnoepfe(), wind, 1);
        // The last argument is the button for a code outside the list: with two buttons, a code of
        // 0 or 3 checks the first.
        KnopfWaehlen(o->BahnKnoepfe(), bahn, 1);
        // Index 0 is "Deutsch" and 1 is "Englisch". With no language chosen the index is -1, and
        // the unit texts stay as they are.
        if (o->ComboSprache->currentIndex() == 0 || o->ComboSprache->currentIndex() == 1)
            EinheitenTexteSetzen(wind, bahn);

        o->EdGrafikName->setText(LogoName);
        o->EdFooterFile->setText(FooterName);
        o->GrafikVorschauZeigen();
        o->FooterNameZeigen();
        KnopfWaehlen(o->GrafikKnoepfe(), FeldCode(r, "GrafikForm", 2), 1);
        KnopfWaehlen(o->NamenKnoepfe(), FeldCode(r, "NamenStrukt", 1), 1);
        (r.FieldByName("HTM_KopfErweit").AsBoolean() ? o->RBtnHTMLErweit : o->RBtnHTMLStand)->setChecked(true);
        o->SchriftEditsSetzen(HTMLSchriftGroessen);
    }

    const TMOFParameter &m = MOFParameter;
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
    StromFaktorLesen();
    // Has to follow the filling of the edits above: they now show the stored values, so there is
    // nothing to take over yet.
    if (f)
        f->BtnFinalUebernehmen->setEnabled(false);
    BereichSperren(34);

    const TGrupParameter &g = GrupParameter;
    if (f) {
        DbGridColumn *gruppe = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrGruppe"));
        DbGridColumn *pkl = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrPKl"));
        DbGridColumn *rang = f->cxGridSeGr->ColumnByName(QStringLiteral("tvGridSeGrGesamtRg"));
        // Kinds 1, 3 and 4 hide the group column and lock the other one, kind 2 shows both but
        // lets neither be edited, kind 5 only makes the group column visible. Any other kind
        // leaves the columns as they are.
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

    // Must come after the dialog has taken the regatta's values; earlier, it would store those of
    // the buttons as they stood before.
    OptionenSchreiben();
    SeglerSeiteEinrichten();
    ErgEingabeSpaltenEinrichten();
    BereichSperren(10);
    WindFelderEinrichten();
}

// ---------------------------------------------------------------- OptionenSchreiben

void OptionenSchreiben()
{
    // Stores the state of the controls, whether or not a regatta is open. Without the dialog there
    // is nothing to read, and the ini keeps its values.
    TOption *o = Option;
    if (!o)
        return;
    IniFile ini(ProgrammIniDatei);
    // Takes the common base class, so that the radio button RBtnHTMLErweit can be stored in the
    // same way as the check boxes.
    auto b = [&](const QString &section, const char *key, const QAbstractButton *box) {
        ini.WriteBool(section, Schluessel(key), box->isChecked());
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
    // The spin edit holds a floating-point value; rounding keeps something like 2.9999 from being
    // cut down to 2.
    ini.WriteInteger(kDaten, QStringLiteral("SekWert"), int(std::lround(o->SpinSekWert->Value())));
    b(kDaten, "Schiedsrichter", o->CBSchiedsrichter);
    // Button codes count from 1: the third wind button, knots, is stored as 3, and 0 means that no
    // button is checked.
    ini.WriteInteger(kDaten, QStringLiteral("Wind"), KnopfCode(o->WindKnoepfe()));
    ini.WriteInteger(kDaten, QStringLiteral("Bahn"), KnopfCode(o->BahnKnoepfe()));
    ini.WriteString(kDaten, QStringLiteral("StromFaktor"), o->EdOptStromFaktor->Text());
    b(kDaten, "NachmeldeGeld", o->CBNachmeldeGeld);

    b(kDrucken, "Listenränder", o->CBMargins);
    ini.WriteFloat(kDrucken, QStringLiteral("Rand_Oben"), o->SpinTopMargin->Value());
    ini.WriteFloat(kDrucken, QStringLiteral("Rand_Unten"), o->SpinBottomMargin->Value());
    b(kDrucken, "Logo", o->CBGrafik);
    // Without a logo the folder stays: the next regatta with a logo looks for it there.
    ini.WritePath(kDrucken, kGrafikDir,
                  LogoGrafikDatei.isEmpty() ? GrafikOrdner : OrdnerTeil(LogoGrafikDatei));
    ini.WriteInteger(kDrucken, QStringLiteral("LogoForm"), KnopfCode(o->GrafikKnoepfe()));
    b(kDrucken, "Footer", o->CBFooter);
    ini.WriteInteger(kDrucken, QStringLiteral("NamensStruktur"), KnopfCode(o->NamenKnoepfe()));
    b(kDrucken, "NamenInReihe", o->CBTextDatei);

    // One key is enough for the pair of buttons: false stands for the standard head.
    b(kHTML, "Erweit_Kopf", o->RBtnHTMLErweit);
    // The section and key come from the option table and the value from the box bound to the same
    // field, so the field name links the two.
    for (const TBoolOption &h : HTMLOptionen())
        if (const DbCheckBox *box = BoxZuFeld(*o, h.field))
            b(h.section, h.key, box);
}

// ---------------------------------------------------------------- organiser

void VeranstalterLesen()
{
    TOption *o = Option;
    if (!o)
        return;
    const IniFile ini(ProgrammIniDatei);
    for (const TextOption &t : kVeranstalter)
        (o->*t.edit)->setText(ini.ReadString(kClub, Schluessel(t.key), QString()));
    // This box is a plain one without a field in the regatta record. Its value lives only in the
    // ini, which is why it travels with the organiser's data and is absent from OptionenSchreiben.
    o->CBImmerYst->setChecked(ini.ReadBool(kDaten, QStringLiteral("ImmerYstick"), false));
}

// Counterpart of VeranstalterLesen, which Cancel uses to bring back what was stored here last.
void VeranstalterSchreiben()
{
    TOption *o = Option;
    if (!o)
        return;
    IniFile ini(ProgrammIniDatei);
    for (const TextOption &t : kVeranstalter)
        ini.WriteString(kClub, Schluessel(t.key), (o->*t.edit)->text());
    ini.WriteBool(kDaten, QStringLiteral("ImmerYstick"), o->CBImmerYst->isChecked());
}

bool OptionDSVUnterdrueckt()
{
    // While the dialog exists its box decides, including a click not yet confirmed with OK;
    // otherwise the record does. The table is tested for being open and filled before its field is
    // read, and with no regatta the answer is false.
    if (Option)
        return Option->CBDSV->isChecked();
    Table &r = DataModule2->Regatta;
    return r.Active() && !r.IsEmpty() && r.FieldByName("DSV").AsBoolean();
}

} // namespace tmk
