// The report form TRepZielEinlForm ("Zieleinlauf"): the finishing order of one class in one race
// (list kind 25), from the results file, to be posted before the race is scored. Created once at
// start-up and reached through RepZielEinlForm.
//
// One row per result of the class in the race: ranked boats by their sailed rank, boats with a
// result code after them; in a time class by the elapsed times. German or English.
#pragma once
#include "lists/formulare/ListenFormular.h"

#include <QStringList>

namespace tmk {

// The order of the finishing order's entries, a sorted list of its own (the import protocol's
// list is not touched): without regard to case, character by character, TAB before blank, blank
// before the other signs, these before digits, digits before letters; texts equal but for case
// by their characters. A rank right-aligned to three characters thus sorts by its value, and a
// key that ends (TAB) before the next one's further characters.
bool ZielEinlaufVor(const QString &a, const QString &b);

class TRepZielEinlForm : public TListenForm {
    Q_OBJECT
public:
    explicit TRepZielEinlForm(QWidget *parent = nullptr);

    ReportBand *PageHeaderBand = nullptr, *ColHeaderBand = nullptr, *DetailBand = nullptr;
    ReportLabel *tiLaTitel = nullptr, *tiLaKlasse = nullptr, *tiLaWettfahrt = nullptr, *tiSysTime = nullptr;
    ReportSysData *tiSysSeite = nullptr;
    ReportLabel *chLaNat = nullptr, *chLaSNr = nullptr, *chLaYachtN = nullptr, *chLaStm = nullptr,
                *chLaRang = nullptr;
    ReportLabel *dtLaNat = nullptr, *dtLaSNr = nullptr, *dtLaYachtN = nullptr, *dtLaStm = nullptr,
                *dtLaRang = nullptr;

    // State of a run: the race, the sorted entries ("key TAB display TAB SSNr") and the index of
    // the next one to read (1-based; 0 before the entries were collected).
    int WfNr = 0;
    QStringList Eintraege;
    int LeseIndex = 0;

protected:
    virtual void QuickRep1BeforePrint(bool &drucken);
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void PageHeaderBandBeforePrint(bool &drucken);
    virtual void DetailBandBeforePrint(bool &drucken);

private:
    void EintraegeSammeln();
    void Eintragen(const QString &eintrag);
    void Einrichten();
    void Zeile();
    double rangLinks_ = 500;
};

extern TRepZielEinlForm *RepZielEinlForm;

} // namespace tmk
