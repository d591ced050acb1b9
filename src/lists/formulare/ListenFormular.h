// What the report forms share: each owns one report (QuickRep1) on the report layer, created once
// at start-up and run for every preview, print and PDF file the print page starts.
//
// TBueroForm carries the short stamp of the office and sheet lists ("Gedruckt:", page number).
// TErgebnisForm carries the band skeleton of the result lists: the set-up of every run (footer
// height, margins, the cursor on the scoring list, the language of the column heads, the crew
// rows, the credit line), the need-data counter (one detail pass per boat of the scoring list),
// the page header with the organiser block, the crew of the boat (child band and loop band), the
// remark band, the credit band and the footer with the advertising graphic. A form adds its own
// columns and lines in its handlers, calling these first.
//
// The forms read the options and the print page only through DruckWerte (lists/DruckWerte.h).
#pragma once
#include "platform/report/Report.h"
#include "store/Globals.h"

#include <QDialog>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace tmk {

class TListenForm : public QDialog {
public:
    Report QuickRep1;

    // The list language: 1 German, 2 English; -1 when the options name none.
    int SprachNr = 1;

protected:
    TListenForm(QWidget *parent, const QString &name, const QString &titel);
    // The page width between the margins, in design pixels.
    double BandBreite() const;
    // Text n of the list texts in the list language; German when the options name none.
    QString Text(int n) const;
    // Top and bottom margins from the options: 8 (or 8 + the extra top margin) and `unten`
    // (or `unten` + the extra bottom margin) millimetres.
    void RaenderSetzen(double unten);
    // A font of the lists.
    static QFont ListenSchrift(const QString &familie, double punkte, bool fett = false);
    // The first record of Regatta, or none when it is closed or empty.
    static Table *RegattaSatz();
    // The text of a field of the current record of a table (empty without such a field).
    static QString FeldText(Table &t, const char *feld);
};

// An office or sheet list: a page header with the stamp "Gedruckt:  " and the date and time top
// left and the page number top right.
class TBueroForm : public TListenForm {
public:
    ReportBand *HeaderBand = nullptr;
    ReportLabel *tiSysTime = nullptr;
    ReportSysData *tiSysSeite = nullptr;
    // The event lines of the club and entry-fee lists (only those two have them).
    ReportLabel *tiLaVeranstaltung = nullptr, *tiLaVeranstDatum = nullptr, *tiLaVeranstalter = nullptr;

protected:
    // unten: the bottom margin before the options' extra (6 mm, the sheets 8 mm; <= 0: the form
    // sets its top and bottom margins itself); mitStempel: the page header carries the stamp;
    // mitVeranstaltung: the stamp adds the event name, its date and the organiser; left and
    // right margins in mm.
    TBueroForm(QWidget *parent, const QString &name, const QString &titel, double unten, bool mitStempel,
               bool mitVeranstaltung, double links, double rechts);
    virtual void QuickRep1BeforePrint(bool &drucken);
    virtual void HeaderBandBeforePrint(bool &drucken);

private:
    double unten_;
};

// How a result form differs from the skeleton.
struct TErgebnisVariante {
    bool Quer = false;               // A4 landscape
    double Links = 10, Rechts = 10;  // left and right margins, mm
    int FooterHoehe = 50;            // 72 in the landscape forms
    bool FinalKopf = false;          // the head of the final race reads "Finale"
    bool Crew = true;                // crew look-up and crew child band
    bool CrewSchleife = true;        // crew loop band (persons 3 to 6)
    bool CrewDSV = true;             // the loop band prints federation numbers
    bool KindImmer = false;          // the crew child band is never suppressed
    int Kurz = 14, Lang = 18;        // a line followed by another of its boat / a boat's last line
    bool Hinweis = true;             // remark band after the summary
    QString HinweisBand = QStringLiteral("SuChildBand1");
    bool Dank = true;                // credit band after the remark
    QString DankBand = QStringLiteral("SuChildBand2");
    double RegelLinks = 15, RegelBreiter = 30; // the credit rule: left of and wider than its label
    bool NeedData = true;            // one detail pass per boat of the scoring list
};

class TErgebnisForm : public TListenForm {
public:
    ReportBand *HeaderBand = nullptr, *ColHeaderBand = nullptr, *DetailBand = nullptr, *ChildVorsch = nullptr,
               *LoopCrew = nullptr, *SummaryBand = nullptr, *HinweisBand = nullptr, *DankBand = nullptr,
               *FooterBand = nullptr;

    // Page header.
    ReportLabel *tiSysTime = nullptr;
    ReportSysData *tiSysSeite = nullptr;
    ReportImage *tiLogo = nullptr;
    ReportLabel *tiLaTitel = nullptr, *tiLaRegName = nullptr, *tiKlein = nullptr;
    // The organiser block of the first page of a final result (Tag 1).
    ReportLabel *tiLaDat = nullptr, *tilaDatum = nullptr, *tiLaPktS = nullptr, *tiLaPktSyst = nullptr,
                *tiLaWertung = nullptr, *tiLaWertArt = nullptr, *tiLaWfL = nullptr, *tiLaWfLtr = nullptr,
                *tiLaSchiedsr = nullptr, *tiLaSchiedsricht = nullptr, *tiLaRev = nullptr, *tiLaRevier = nullptr,
                *tiLaVeranst = nullptr, *tiLaClub = nullptr, *tiLaSegelClub = nullptr, *tiLaOrt = nullptr;
    // The boat and its crew.
    ReportLabel *dtLaStm = nullptr, *dtLaVsch = nullptr;
    ReportDBText *dtDBVschJG = nullptr, *dtDBVschClub = nullptr, *dtDBVschDSV = nullptr;
    ReportLabel *dtLaCrewN = nullptr, *dtLaCrewJG = nullptr, *dtLaCrewClub = nullptr, *dtLaCrewDSV = nullptr;
    // Remark, credit line, footer graphic.
    ReportLabel *su1LaDrHinw = nullptr, *su1LaDrHinweis = nullptr;
    ReportLabel *suLaProgramm = nullptr;
    ReportShape *suShRegel = nullptr;
    ReportImage *SponsorImage = nullptr;

    // State of a run (the set-up resets it).
    int SatzZaehler = 1;
    bool ErsteSeite = true;
    QString AktSSNr;
    QString Vsch2Text;
    std::array<bool, 7> CrewDa{}; // entries 3 to 6: person n has a name to print
    // The print view stands on the boat of the line being printed: only then do the data-bound
    // cells print their field (else a boat of another line, or of another class, would show).
    bool BootDa = false;

protected:
    TErgebnisForm(QWidget *parent, const QString &name, const QString &titel, const TErgebnisVariante &variante);

    virtual void QuickRep1BeforePrint(bool &drucken);
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void HeaderBandBeforePrint(bool &drucken);
    virtual void DetailBandBeforePrint(bool &drucken);
    virtual void ChildVorschBeforePrint(bool &drucken);
    virtual void LoopCrewBeforePrint(bool &drucken);
    virtual void SummaryBandBeforePrint(bool &drucken);
    virtual void HinweisBeforePrint(bool &drucken);
    virtual void DankBeforePrint(bool &drucken);
    virtual void FooterBandBeforePrint(bool &drucken);

    // Binds every data-bound cell on SegDr to BootDa (each run: the forms add their cells after
    // the skeleton is built).
    void DatenfelderAnDieZeileBinden();
    // The crew of the boat WertSatzAkt: positions SegDr on it, sets the names, CrewDa and BootDa.
    void CrewSuchen();
    // The class being printed (AktKlNr).
    static const TKlassenDaten &AktKlasse();
    // The logo of the options at the top left, sized by its shape; false (and tiLogo off) without
    // one.
    bool LogoSetzen();
    // The scoring kind's text (36 group scoring, 105 kangaroo start, 31 to 35 by Wert_Art).
    QString WertungsText() const;
    // The page header with the organiser block (the controls with Tag 1) and the band this high,
    // or with the compact line alone (77 high, 90 beside a portrait logo).
    void KopfBlockZeigen(double hoehe);
    void KopfKleinZeigen();
    // The page header of the lists whose organiser block stands in two columns of three rows
    // (date, points system, scoring | organiser, racing area or race officer, race officer or
    // umpire): stamp, page number and logo, the captions, with Regatta open the title and the
    // regatta's values; on the first page the block with the scoring text `wertArt` under text
    // `wertungText`, on later pages the compact line. A logo moves the left captions to 74 + 10
    // and their values to wertLinks + 10. Returns that offset (10 or 0).
    double BlockKopf(const QString &titel, double wertLinks, const QString &wertArt, int wertungText);

    const TErgebnisVariante variante_;

private:
    // The heads with a list text and their designed captions, taken before the first run sets
    // any; a run without a list language shows these.
    std::vector<std::pair<ReportLabel *, QString>> entwurf_;
};

} // namespace tmk
