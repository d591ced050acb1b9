// The work form: the only MDI child of the main window, one page per part of the regatta.
//
// Each page's controls and handlers live in a struct of their own (<Page>SeiteAufbau.h), which the
// form inherits, so that the code reads FormA->EdKlNr as the rest of the program expects while
// every page stays in its own files.
#pragma once
#include "entry/drucken/DruckSeiteAufbau.h"
#include "entry/ergebnisse/ErgebnisSeiteAufbau.h"
#include "entry/gruppen/GruppenFinaleAufbau.h"
#include "entry/klassen/KlassenSeiteAufbau.h"
#include "entry/segler/SeglerSeiteAufbau.h"
#include "entry/stamm/StammSeitenAufbau.h"
#include "entry/wertung/WertungSeiteAufbau.h"
#include "entry/wfprotokoll/WfProtokollSeiteAufbau.h"
#include "lists/KaenguruhListe.h"
#include "lists/formulare/ClubListe.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/PageControl.h"
#include "store/WfRegeln.h"

#include <QStringList>
#include <QWidget>

namespace tmk {

class Report;

class TFormA : public QWidget,
               public TFormA_Klassen,
               public TFormA_Segler,
               public TFormA_Ergebnisse,
               public TFormA_Gruppen,
               public TFormA_Wertung,
               public TFormA_WfProtokoll,
               public TFormA_Drucken,
               public TFormA_Stamm {
    Q_OBJECT
public:
    explicit TFormA(QWidget *parent = nullptr);
    ~TFormA() override;

    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool &canClose);
    // Enter: consumed always; moves on as Tab does while EnterAlsTab is set, else takes the
    // highlighted entry of the sail-number search list when its Enter mark is set.
    void FormKeyPress(QChar &key);
    void SetDruckReport(Report *report) { DruckReport = report; }

    PageControl *PageControl1 = nullptr;
    QWidget *TSheetKlassen = nullptr, *TSheetSegler = nullptr, *TSheetGruppen = nullptr,
            *TSheetMO_F = nullptr, *TSheetErgebnisse = nullptr, *TSheetWertung = nullptr,
            *TSheetWfProtokoll = nullptr, *TSheetDrucken = nullptr, *TSheetStammdaten = nullptr,
            *TSheetClubs = nullptr, *TSheetBoote = nullptr, *TabSheet1 = nullptr;

    // Public lists of the form.
    Report *DruckReport = nullptr;  // the report the print page previews or prints (not owned)
    QStringList KuerzelListe;       // the 15 result codes; the index is the code's number
    QStringList RangListe;
    QStringList &KlWfListe = tmk::KlWfListe; // the race protocol's keys, kept by the table rules
    QStringList ArbeitsListe;
    QStringList UrkundenBeschreibung;
    QStringList &ClubListe = tmk::ClubListe;           // the club list's entries, kept by its report
    QStringList &KaenguruhListe = tmk::KaenguruhListe; // the kangaroo list's entries, kept by its dialog

    EnterAsTab *EnterFilter = nullptr;

private:
    void BuildPages();
};

extern TFormA *FormA;

// The screen width the 640-pixel warning looks at (tests replace it).
extern int (*BildschirmBreite)();


} // namespace tmk
