// The report form TRepMeldeForm ("Meldeliste"): the entry list of one class (list kind 12). The
// report walks the print view of the sailors itself, one detail per boat of the class: line 1
// with the running number, the boat and the helmsman, line 2 with the second crew member (or the
// yacht name, or further classes), one loop row for each of crew members 3 to 6; on the right the
// part the print page chose (club names, class assignment, boat type and classes, the yardstick
// correction or the ORC factors). Created once at start-up and reached through RepMeldeForm.
#pragma once
#include "lists/formulare/ListenFormular.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace tmk {

class TRepMeldeForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRepMeldeForm(QWidget *parent = nullptr);

    // The right-hand part of a run, chosen in this order.
    enum class Teil { ORC, ClubNamen, KlassenZuordnung, YstKorrektur, BootKlassen };
    Teil RechterTeil() const { return teil_; }

    ReportBand *ChildVsch = nullptr;

    // Column heads (Tag: text number + 100, or 0 for a fixed German head).
    ReportLabel *chLaLfd = nullptr, *chLaNum = nullptr, *chLaNat = nullptr, *chLaSNr = nullptr,
                *chLaYachtN = nullptr, *chLaStm = nullptr, *chLaVsch = nullptr, *chLaVName = nullptr,
                *chLaJG = nullptr, *chLaGeb = nullptr, *chLaGebDat = nullptr, *chLaClub = nullptr,
                *chLaDSV = nullptr, *chLaNr = nullptr, *chLaClubName = nullptr, *chLaGruppe = nullptr,
                *chLaBoot = nullptr, *chLaYStick = nullptr, *chLaPLT = nullptr, *chLaPLD = nullptr,
                *chLaKl = nullptr, *chLaP = nullptr, *chLaS1 = nullptr, *chLaS2 = nullptr, *chLaS3 = nullptr,
                *chLaS4 = nullptr, *chLaS5 = nullptr, *chLaCheck = nullptr, *chLaIn = nullptr, *chLaYK = nullptr,
                *chLaYKGrund = nullptr;

    // Line 1.
    ReportLabel *dtLaLfdNr = nullptr, *dtLaStmClubName = nullptr, *dtLaYst = nullptr, *dtLaPLT = nullptr,
                *dtLaPLD = nullptr, *dtLaCheckIn = nullptr;
    ReportDBText *dtDBNat = nullptr, *dtDBSNr = nullptr, *dtDBYachtN2 = nullptr, *dtDBStmName = nullptr,
                 *dtDBStmVName = nullptr, *dtDBStmJG = nullptr, *dtDBStmGeb = nullptr, *dtDBStmClub = nullptr,
                 *dtDBStmDSV = nullptr, *dtDBGruppe = nullptr, *dtDBBoot = nullptr, *dtDBP = nullptr,
                 *dtDBS1 = nullptr, *dtDBS2 = nullptr, *dtDBS3 = nullptr, *dtDBS4 = nullptr, *dtDBS5 = nullptr,
                 *dtDBYK = nullptr, *dtDBYKGrund = nullptr;
    // Line 2 (the crew member's birth year, club and number are the skeleton's dtDBVsch...).
    ReportLabel *dtLaVschClubName = nullptr;
    ReportDBText *dtDBYachtN = nullptr, *dtDBVschName = nullptr, *dtDBVschVName = nullptr, *dtDBVschGeb = nullptr,
                 *dtDBS3V = nullptr, *dtDBS4V = nullptr, *dtDBS5V = nullptr;
    // Crew rows (surname dtLaCrewN, birth year, club and number are the skeleton's).
    ReportLabel *dtLaCrewVN = nullptr, *dtLaCrewJGL = nullptr, *dtLaCrewClubN = nullptr;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void ChildVschBeforePrint(bool &drucken);
    void LoopCrewBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
    void QuickRep1EndPage();

private:
    void SpaltenKoepfe();
    void Zeilen();
    void RechterTeilEinrichten();
    void BootZellen();
    void CrewLeeren();

    // State of a run.
    Teil teil_ = Teil::BootKlassen;
    int laufNr_ = 1;
    bool bootGedruckt_ = false;
    bool yachtZeile_ = false;      // the yacht name or bow number has line 2
    bool zeile2Klassen_ = false;   // further classes 3 to 5 stand in line 2
    int crew_ = 1, sek_ = 0;       // crew size, further classes in use
    double h_ = 0;                 // header values move right in a list language
    std::optional<WaitCursor> sanduhr_;
};

extern TRepMeldeForm *RepMeldeForm;

} // namespace tmk
