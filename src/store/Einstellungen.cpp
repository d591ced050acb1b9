/*
 * Moves settings between the program ini and the live windows, dialogs and globals. The start
 * reads the main placement, dialog folders, HTML font sizes and print choices in one pass. The end
 * writes them back together with the placement of the dialogs that exist. A few single values have
 * their own read and write functions, which open the ini for just that key. Windows may be missing
 * at either time, so each access tests its pointer first, and a missing window leaves its keys
 * unwritten.
 */
#include "store/Einstellungen.h"

#include "app/MainUnit.h"
#include "entry/DialogBootU.h"
#include "entry/DruckSeite.h"
#include "entry/DialogClubU.h"
#include "entry/DlgBoSucheU.h"
#include "entry/DlgClSucheU.h"
#include "entry/DlgStaColU.h"
#include "entry/DlgStaSeColU.h"
#include "entry/DlgStartZtU.h"
#include "entry/StmAdr.h"
#include "entry/Unit2.h"
#include "entry/Unit4.h"
#include "entry/UnitA.h"
#include "lists/KaenguruhU.h"
#include "platform/text/IniFile.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/DlgGrupU.h"
#include "store/Dateigruppe.h"
#include "store/Fenster.h"
#include "store/Globals.h"
#include "store/MeldeImport.h"
#include "store/OptionU.h"

#include <stdexcept>

namespace tmk {

QString GrafikOrdner;

namespace {

const QString kFenster = QStringLiteral("Fenster");
const QString kVerzeichnis = QStringLiteral("Verzeichnis");
const QString kHTML = QStringLiteral("HTML");
const QString kDrucken = QStringLiteral("Drucken");
const QString kDaten = QStringLiteral("Daten");
// Stands in for the HTML font sizes when the ini holds fewer than nine characters.
const QString kStandardSchrift = QStringLiteral("111111111");

// The file dialogs of the main window whose initial folder [Verzeichnis] keeps, in key order.
struct OrdnerSchluessel {
    const char *key;
    // A pointer to member, so the table can be constant and is applied to whatever MainForm exists
    // when settings are read or written.
    FileDialogSpec TMainForm::*dialog;
};
// Reading and writing both walk this table, so a new row is restored and saved without further
// code.
const OrdnerSchluessel kOrdnerSchluessel[] = {
    {"DatenLesen", &TMainForm::OpenDialog1},          {"DatenSpeichern", &TMainForm::SaveDialog1},
    {"TextDatei", &TMainForm::SaveDlgTextDatei},      {"HtmlDatei", &TMainForm::SaveDlgHtmlDatei},
    {"CSVImportDatei", &TMainForm::OpenDlgCSVDatei},  {"CSVExportDatei", &TMainForm::SaveDlgCSVDatei},
    {"MeldeCSVDatei", &TMainForm::OpenDlgMeldeDaten}, {"StammLesen", &TMainForm::OpenDlgStFile},
    {"StammSpeichern", &TMainForm::SaveDlgStFile},    {"StammLoeschen", &TMainForm::DeleteDlgStFile},
    {"StammExport", &TMainForm::ExportDlgStFile},     {"BackupInput", &TMainForm::BackupOpenDialog},
    {"BackupOutput", &TMainForm::BackupSaveDialog}};

// The dialogs whose placement is written at the end, in key order (the key is the instance name).
QList<QPair<QString, QWidget *>> Dialoge()
{
    // The pointers are fetched at each call, since a dialog may not exist yet or any more; the
    // caller skips null entries.
    return {{QStringLiteral("SeglerWahlZE"), SeglerWahlZE}, {QStringLiteral("DlgMehrKl"), DlgMehrKl},
            {QStringLiteral("DialogClub"), DialogClub},     {QStringLiteral("DlgClSuche"), DlgClSuche},
            {QStringLiteral("DialogBoot"), DialogBoot},     {QStringLiteral("DlgBoSuche"), DlgBoSuche},
            {QStringLiteral("DialogStmAdr"), DialogStmAdr}, {QStringLiteral("DlgStaCol"), DlgStaCol},
            {QStringLiteral("DlgStaSeCol"), DlgStaSeCol},   {QStringLiteral("DlgGrup"), DlgGrup},
            {QStringLiteral("DlgStartZt"), DlgStartZt},     {QStringLiteral("Option"), Option},
            {QStringLiteral("MeldeImp"), MeldeImp},         {QStringLiteral("Kaenguruh"), Kaenguruh}};
}

// Exceptions pass through to the caller: one wraps this in Guarded, the other collects the
// message. A failure part way skips the keys that follow.
void Schreiben()
{
    IniFile ini(ProgrammIniDatei);
    TFormA *form = Arbeitsformular();
    if (form)
        ini.WriteString(kFenster, QStringLiteral("FormA"), FensterText(form));
    for (const auto &[key, dialog] : Dialoge())
        if (dialog)
            ini.WriteString(kFenster, key, FensterText(dialog));

    if (MainForm) {
        for (const OrdnerSchluessel &s : kOrdnerSchluessel)
            ini.WritePath(kVerzeichnis, QLatin1String(s.key), (MainForm->*s.dialog).InitialDir);
    }
    // Handled apart from the table because this dialog comes from a function and is not a member
    // of TMainForm.
    ini.WritePath(kVerzeichnis, QStringLiteral("PdfDatei"), SaveDlgPdfDatei().InitialDir);
    ini.WritePath(kVerzeichnis, QStringLiteral("ClubLesen"), ClubsDatei);
    ini.WritePath(kVerzeichnis, QStringLiteral("BootLesen"), BooteDatei);
    ini.WriteString(kHTML, QStringLiteral("FontGroesse"), HTMLSchriftGroessen);
    if (form) {
        // The radio buttons become 1, 2 or 3, with 1 when neither of the two tested is checked;
        // EinstellungenLesen maps the same numbers back.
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

// The result may be null, so callers must test it.
TFormA *Arbeitsformular()
{
    if (FormA)
        return FormA;
    // With FormA unset, the form is searched for among the children of the main window's MDI area.
    return MainForm && MainForm->MdiArea ? MainForm->MdiArea->findChild<TFormA *>() : nullptr;
}

void EinstellungenLesen()
{
    const IniFile ini(ProgrammIniDatei);
    TFormA *form = Arbeitsformular();
    if (form) {
        try {
            FensterSetzen(ini.ReadString(kFenster, QStringLiteral("FormA"), QString()), form);
        } catch (const std::runtime_error &) {
            // A malformed placement leaves the designed one; the start goes on.
        }
    }

    if (MainForm) {
        TMainForm &mf = *MainForm;
        for (const OrdnerSchluessel &s : kOrdnerSchluessel)
            (mf.*s.dialog).InitialDir = ini.ReadPath(kVerzeichnis, QLatin1String(s.key), QString());
        SaveDlgPdfDatei().InitialDir = ini.ReadPath(kVerzeichnis, QStringLiteral("PdfDatei"), QString());
        // This key holds a whole file name, while the dialogs take only its folder. A missing key
        // gives an empty name and so an empty folder.
        ClubsDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("ClubLesen"), QString());
        mf.OpenDlgClub.InitialDir = mf.SaveDlgClub.InitialDir = OrdnerTeil(ClubsDatei);
        BooteDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("BootLesen"), QString());
        mf.OpenDlgBoot.InitialDir = mf.SaveDlgBoot.InitialDir = OrdnerTeil(BooteDatei);
    }

    HTMLSchriftGroessen = ini.ReadString(kHTML, QStringLiteral("FontGroesse"), QString());
    // A short value is replaced whole, not padded: "123" becomes the nine-character default, while
    // nine or more characters stay as read.
    if (HTMLSchriftGroessen.size() < 9)
        HTMLSchriftGroessen = kStandardSchrift;

    if (form) {
        // A missing key reads as -1 and selects the same button as 1; a stored 7 would change
        // nothing.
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

// Runs the settings write first, then the caller's own step. Each has its own try, so a failure in
// one does not keep the other from running, and the messages appear together in one box at the
// end.
void EinstellungenAmEnde(const std::function<void()> &weitere)
{
    QStringList fehler;
    for (const std::function<void()> &schreiben : {std::function<void()>(Schreiben), weitere}) {
        try {
            // An empty function would throw when called, so a caller with nothing more to write
            // may pass one.
            if (schreiben)
                schreiben();
        } catch (const std::exception &e) {
            fehler << ExceptionText(e);
        }
    }
    if (!fehler.isEmpty())
        Dlg().MessageBox(MsgKind::Error, fehler.join(QLatin1Char('\n')), MsgButtons::Ok);
}

void QualiPKlLesen()
{
    // The value is narrowed to 16 bits, and a missing key gives 0.
    MOFParameter.QualiPKl = int16_t(IniFile(ProgrammIniDatei).ReadInteger(QStringLiteral("MO-Finale"),
                                                                          QStringLiteral("QualiPKl"), 0));
}

void QualiPKlSchreiben()
{
    IniFile(ProgrammIniDatei).WriteInteger(QStringLiteral("MO-Finale"), QStringLiteral("QualiPKl"),
                                           MOFParameter.QualiPKl);
}

void GrafikDirLesen()
{
    GrafikOrdner = IniFile(ProgrammIniDatei).ReadPath(kDrucken, QStringLiteral("GrafikDir"), QString());
}

void StromFaktorLesen()
{
    const QString text = IniFile(ProgrammIniDatei).ReadString(kDaten, QStringLiteral("StromFaktor"), QString());
    TFormA *form = Arbeitsformular();
    if (form)
        form->EdWfStromFaktor->SetText(text);
    if (Option) {
        // The text is taken back from the form's edit when there is one, so both edits show the
        // same even if that edit altered it.
        Option->EdOptStromFaktor->SetText(form ? form->EdWfStromFaktor->Text() : text);
        // Loading the value must not count as a change made by the user.
        Option->EdOptStromFaktor->SetModified(false);
    }
}

void StromFaktorSchreiben()
{
    // The edit on the form is the source of the value; without the form the ini keeps what it has.
    if (TFormA *form = Arbeitsformular())
        IniFile(ProgrammIniDatei).WriteString(kDaten, QStringLiteral("StromFaktor"), form->EdWfStromFaktor->Text());
}

} // namespace tmk
