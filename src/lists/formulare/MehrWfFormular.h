// The family of the multi-race result lists (15, 6, 4 and 3 races, and the handicap list of 4
// races): one boat per block in the order of the scoring list, each race's score in its own
// column, then the race data of the protocols and the legend of the marks.
//
// TMehrWfForm adds to the result skeleton the columns every member has (place, nation, sail
// number, yacht name, names, birth year, club, federation number, total), the column set-up
// they share, the race cells, the race-data summaries and the page header of the portrait
// forms. Each member places its controls and chooses its variant in its own unit.
#pragma once
#include "lists/formulare/ErgebnisZellen.h"
#include "lists/formulare/ListenFormular.h"

#include <array>

namespace tmk {

// Where a member's column set-up puts its columns (pixels of the form design).
struct TMehrWfMasse {
    int Rennen = 15;              // race columns
    bool NurSerie = false;        // only races flagged "1" and "2" are filled (else "1" to "5")
    bool PlatzUndPunkte = false;  // place cell and points cell per race (else points or code)
    bool Hochformat = true;       // the portrait page header
    bool MOFinale = true;         // the portrait header names a final-series class "MO-Finale"
    bool LeerNachWfLtr = true;    // the compact line has a blank between "Wf-Ltr: " and the name
    double KopfZeile2 = 15;       // top of the second head row
    double NatKopfOben = 15;      // nation and sail-number heads without yacht name
    double NatKopfObenMitYacht = 0; // the same when the yacht name goes into line 2
    const char *YachtKopf = "Yachtname";
    double SNrKopfLinks = 63, SNrKopfBreite = 65, SNrLinks = 63, SNrBreite = 69;
    double SNrOhneNatLinks = 30, SNrOhneNatKopfBreite = 98, SNrOhneNatBreite = 102;
    int JGBreite = 18, DSVBreite = 42;
    double ClubLinks = 275, JGKopfLinks = 254, JGLinks = 254;
    double VschKopfBreite = 133, NamenBreite = 137;
    // Pixels per character of the race-data rows, whose races stand under the race columns of
    // the boats' lines (the pitch of the race blocks over the characters a race takes there);
    // 0: the font's own pitch (the 15-race list, whose race data have their own heads).
    double Teilung = 0;
    int PlatzOhneNat = 30;        // left edge of the place column when the nation column is free
    double Punkte = 8;            // font size of the heads and cells
};

// The places of the 6- and 4-race portrait forms.
TMehrWfMasse HochformatMasse();
// The fixed-pitch font stepped at `teilung` pixels per character (0: as it is), so that a row of
// race data keeps to the race columns whatever the font's own pitch on paper.
QFont MitTeilung(QFont schrift, double teilung);

class TMehrWfForm : public TErgebnisForm {
public:
    // Column heads.
    ReportLabel *chLaGes = nullptr, *chLaPl = nullptr, *chLaNat = nullptr, *chLaSNr = nullptr, *chLaYachtN = nullptr,
                *chLaStm = nullptr, *chLaVsch = nullptr, *chLaJG = nullptr, *chLaClub = nullptr, *chLaDSV = nullptr,
                *chLaNr = nullptr, *chLaGesPk = nullptr, *chLaGesPkt = nullptr, *chLaRL = nullptr, *chLaRLPkt = nullptr;
    // Line 1 and line 2 of a boat.
    ReportDBText *dtDBGes = nullptr, *dtDBNat = nullptr, *dtDBSNr = nullptr, *dtDBYachtN2 = nullptr, *dtDBYachtN = nullptr,
                 *dtDBStmJG = nullptr, *dtDBStmClub = nullptr, *dtDBStmDSV = nullptr, *dtDBGesPk = nullptr,
                 *dtDBRLPkt = nullptr;
    // Race w's cells: place (place-and-points forms), points, mark; index 1 to 15.
    std::array<ReportLabel *, 16> dtLaPl{}, dtLaPk{}, dtLaWZ{};
    // The race-data summary: heading and value of each row, the race-number row, the legend.
    std::array<ReportLabel *, PzAnzahl> suKopf{}, suWert{};
    ReportLabel *suLaWf = nullptr, *suLaWfn = nullptr, *suLaFootNote = nullptr;
    // The organiser's street and telephone (portrait header).
    ReportLabel *tiLaStrasse = nullptr, *tiLaTel = nullptr;

    // State of a run.
    bool ZweiteWfZeile = false; // one of races 13 to 15 is scored (15-race form)
    int NatVersatz = 0;         // left edge of the place column: 0, or 30 without nation column
    int JGBreite = 0;
    int DSVBreite = 0;
    // The summary's height as the rows and the legend ask for it; the band prints that much plus
    // 15 pixels for each further legend line (the legend stretches the band by its lines).
    double SummaryHoehe = 0;

protected:
    TMehrWfForm(QWidget *parent, const QString &name, const QString &titel, const TErgebnisVariante &variante,
                const TMehrWfMasse &masse);

    // A column head (Arial 8 bold; a head of the lower row has a rule under it).
    ReportLabel *Kopf(const char *name, double left, double top, double width, int tag, const QString &caption,
                      Qt::Alignment a = Qt::AlignLeft, bool linie = false);
    // A cell of a boat's lines (Arial 8).
    ReportLabel *Zelle(ReportBand *band, const char *name, double left, double width, int tag = 0,
                       Qt::Alignment a = Qt::AlignLeft);
    ReportDBText *DBZelle(ReportBand *band, const char *name, double left, double width, const char *feld,
                          Qt::Alignment a = Qt::AlignLeft);
    // The summary's rows: headings at kopfLinks, values at wertLinks (Courier New 8, bold when
    // fett); row r's heading gets Tag kopfTag[r], its value that Tag + wertPlus.
    void SummaryZeilen(double kopfLinks, double wertLinks, double wertBreite, bool fett,
                       const std::array<int, PzAnzahl> &kopfTag, int wertPlus);
    // The portrait page header: organiser block in two columns of five rows.
    void HochformatKopf();
    // The columns the 6- and 4-race forms share (all but the race columns); zeile2 is the top of
    // the lower head row; mitGesamt: the total and ranking-list points at the right.
    void HochformatSpalten(double zeile2, bool mitGesamt = true);
    // The organiser block at the places the prize-giving and team lists give: captions at 88,
    // values at 200 in five rows from 53; the organiser at 432 and its abbreviation at clubLinks,
    // the address at 460 below it.
    void KopfPlaetzeSetzen(double clubLinks, double clubBreite, double adressBreite);
    // The scoring kind of the portrait header ("MO-Finale" where the form names it).
    QString HochformatWertung() const;
    // The organiser from the options: abbreviation, name (40 characters), street, town, telephone.
    void VeranstalterSetzen();
    // The organiser block shown (band 146 high): captions, points system and the scoring kind,
    // with the ranking-list factor for a ranking-list class.
    void BlockZeigen(const QString &wertung);

    bool WfGefuellt(int w) const;
    // Column set-up of the 15-, 6- and 4-race forms (after the common steps).
    void SpaltenEinrichten();
    // The heads over the names by the crew size and the lines a boat takes (the crew columns of
    // line 2 shown or not; with or without the crew's federation number).
    void CrewKoepfeSetzen(bool mitVschDSV);
    // Sail number, nation and yacht name or bow number (in line 1 instead of the sail number, or
    // in line 2 under it); returns the left edge of the place column: 0, or 30 when the nation
    // column is free.
    int SNrUndYachtSetzen();
    // The race cells of the boat WertSatzAkt into the cells of races von to bis.
    void RennZellenSetzen(int von, int bis);
    // Legend: how many of the first four markers are set; sets the legend label and the band
    // height 7 or 33 and returns the shift (n - 1) x 15.
    int LegendeSetzen(double linksBeiEinem);
    // The band's printed height: the height the summary set plus the further legend lines.
    void SummaryHoeheAbschliessen();
    // Appends race w's protocol values (or blanks) to the value rows, each `breite` wide.
    void ProtokollAnhaengen(int w, int breite, bool mitPunkten);
    // Summary of the 4- and 3-race forms, the handicap form and the single-race form: nine rows;
    // the column widths of the races, or (einzelWf > 0) the values of that race alone.
    void SummaryNeunZeilen(const std::vector<int> &breiten, int einzelWf = 0);

    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;

    const TMehrWfMasse masse_;

private:
    int legendenZusatz_ = 0;
};

} // namespace tmk
