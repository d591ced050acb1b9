/*
 * Moves settings between the program ini and the live widgets and globals: the work form's
 * placement, print choices, HTML font sizes, dialog folders and the current factor. Reading fills
 * the work form, so the form must exist before that call or its part is skipped. Writing takes the
 * values straight from the widgets, so it has to run while they are still alive. The dialogs'
 * placements are only written here, not read back.
 */
#include "entry/formular/Einstellungen.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/MeldeImport.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/KaenguruhStartDialog.h"
#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/gruppen/GruppenAssistent.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/StmAdr.h"
#include "entry/stamm/SeglerSpaltendialog.h"
#include "entry/stamm/StammSpaltendialog.h"
#include "platform/db/DbError.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/Dateidialoge.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <stdexcept>

namespace tmk {

namespace {

// The dialogs whose placement is written at the end, in key order (the key is the instance name).
QList<QPair<QString, QWidget *>> Dialoge()
{
    return {{QStringLiteral("SeglerWahlZE"), SeglerWahlZE}, {QStringLiteral("DlgMehrKl"), DlgMehrKl},
            {QStringLiteral("DialogClub"), DialogClub},     {QStringLiteral("DlgClSuche"), DlgClSuche},
            {QStringLiteral("DialogBoot"), DialogBoot},     {QStringLiteral("DlgBoSuche"), DlgBoSuche},
            {QStringLiteral("DialogStmAdr"), DialogStmAdr}, {QStringLiteral("DlgStaCol"), DlgStaCol},
            {QStringLiteral("DlgStaSeCol"), DlgStaSeCol},   {QStringLiteral("DlgGrup"), DlgGrup},
            {QStringLiteral("DlgStartZt"), DlgStartZt},     {QStringLiteral("Option"), Option},
            {QStringLiteral("MeldeImp"), MeldeImp},         {QStringLiteral("Kaenguruh"), Kaenguruh}};
}

// The work form and the dialogs may be null; the keys of a missing one are then not written and
// keep their old values in the file.
void Schreiben()
{
    IniFile ini(ProgrammIniDatei);
    TFormA *form = FormA;
    if (form)
        ini.WriteString(kFenster, QStringLiteral("FormA"), FensterText(form));
    for (const auto &[key, dialog] : Dialoge())
        if (dialog)
            ini.WriteString(kFenster, key, FensterText(dialog));

    DialogOrdnerSchreiben(ini);
    ini.WriteString(kHTML, QStringLiteral("FontGroesse"), HTMLSchriftGroessen);
    if (form) {
        // All boats is the fallback of the three radio buttons: 1 all boats, 2 the first third, 3
        // the first boats, the same numbers that the reading maps back.
        int siegerehrung = 1;
        if (form->RBtnDrErstesDrittel->isChecked())
            siegerehrung = 2;
        else if (form->RBtnDrErsteBoote->isChecked())
            siegerehrung = 3;
        ini.WriteInteger(kDrucken, QStringLiteral("Siegerehrung"), siegerehrung);
        ini.WriteInteger(kDrucken, QStringLiteral("TeamStreicher"), qRound(form->SpinEdTeamStreich->Value()));
    }
    if (MeldeImp)
        ini.WriteBool(kDaten, QStringLiteral("UTF8CSV"), MeldeImp->cbUTF8->isChecked());
}

} // namespace

void EinstellungenLesen()
{
    const IniFile ini(ProgrammIniDatei);
    TFormA *form = FormA;
    if (form) {
        try {
            FensterSetzen(ini.ReadString(kFenster, QStringLiteral("FormA"), QString()), form);
        } catch (const std::runtime_error &) {
            // A malformed placement leaves the designed one; the start goes on.
        }
    }

    DialogOrdnerLesen(ini);

    HTMLSchriftGroessen = ini.ReadString(kHTML, QStringLiteral("FontGroesse"), QString());
    // A missing key gives an empty text, which like one of fewer than nine characters is replaced
    // by the default.
    if (HTMLSchriftGroessen.size() < 9)
        HTMLSchriftGroessen = kStandardSchrift;

    if (form) {
        // -1 stands for a missing key and selects all boats just as 1 does; a stored 0 or 4
        // changes no button.
        switch (ini.ReadInteger(kDrucken, QStringLiteral("Siegerehrung"), -1)) {
        case -1:
        case 1:
            form->RBtnDrAlleBoote->setChecked(true);
            break;
        case 2:
            form->RBtnDrErstesDrittel->setChecked(true);
            break;
        case 3:
            form->RBtnDrErsteBoote->setChecked(true);
            break;
        default:
            break; // the designed choice stays
        }
        form->SpinEdTeamStreich->SetValue(ini.ReadInteger(kDrucken, QStringLiteral("TeamStreicher"), -1));
    }
}

void EinstellungenSchreiben()
{
    // The end must not be refused because the ini folder went missing or turned read-only.
    Guarded(Schreiben);
}

void EinstellungenAmEnde(const std::function<void()> &weitere)
{
    QStringList fehler;
    // Schreiben counts as one write: its first exception skips the rest of it, but weitere still
    // runs. If both fail, their messages share one box. An empty weitere is passed over.
    for (const std::function<void()> &schreiben : {std::function<void()>(Schreiben), weitere}) {
        try {
            if (schreiben)
                schreiben();
        } catch (const std::exception &e) {
            fehler << ExceptionText(e);
        }
    }
    if (!fehler.isEmpty())
        Dlg().MessageBox(MsgKind::Error, fehler.join(QLatin1Char('\n')), MsgButtons::Ok);
}

void StromFaktorLesen()
{
    const QString text = IniFile(ProgrammIniDatei).ReadString(kDaten, QStringLiteral("StromFaktor"), QString());
    TFormA *form = FormA;
    if (form)
        form->EdWfStromFaktor->SetText(text);
    if (Option) {
        // The text is taken back from the work form's field, so the options show what that field
        // made of it; without the form they get the raw ini text.
        Option->EdOptStromFaktor->SetText(form ? form->EdWfStromFaktor->Text() : text);
        // Filling the field must not look like an entry by the user.
        Option->EdOptStromFaktor->SetModified(false);
    }
}

void StromFaktorSchreiben()
{
    // Without the form there is no value to save, and the stored factor stays.
    if (TFormA *form = FormA)
        IniFile(ProgrammIniDatei).WriteString(kDaten, QStringLiteral("StromFaktor"), form->EdWfStromFaktor->Text());
}

} // namespace tmk
