// The report form TRep1Wf1zForm ("Ergebnisliste einer Wettfahrt"): the result of one race of one
// class (list kind 131), A4 portrait. Per boat place, names and either the class-scoring columns
// (sailed result, redress or penalty, computed rank, points) or the handicap columns (boat type,
// handicap figure, elapsed and corrected time, points). Created once at start-up and reached
// through Rep1Wf1zForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep1Wf1zForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep1Wf1zForm(QWidget *parent = nullptr);

    // Heads and cells of the two column sets.
    ReportLabel *chLaBootTyp = nullptr, *chLaY = nullptr, *chLaStick = nullptr, *chLaPLT = nullptr, *chLaPLD = nullptr,
                *chLaGes1 = nullptr, *chLaBer1 = nullptr, *chLaGZeit1 = nullptr, *chLaBZeit1 = nullptr,
                *chLaPk1 = nullptr, *chLaGesegelt = nullptr, *chLaStrafe = nullptr, *chLaBerechRg = nullptr,
                *chLaPunkte = nullptr;
    ReportLabel *dtLaPlatz = nullptr, *dtLaYst = nullptr, *dtLaPLT = nullptr, *dtLaPLD = nullptr, *dtLaGesZt = nullptr,
                *dtLaBerZt = nullptr, *dtLaPkt = nullptr, *dtLaWZ1 = nullptr, *dtLaGesegelt = nullptr,
                *dtLaStrafe = nullptr, *dtLaBerechRg = nullptr, *dtLaPunkte = nullptr;
    ReportDBText *dtDBBootTyp = nullptr;

    // State of a run.
    bool KlassenSpalten = false; // the class-scoring columns (else the handicap columns)
    int PlatzVersatz = 0, JGLuecke = 0, DSVLuecke = 0, LogoVersatz = 0, RechtsVersatz = 0;
    int Zielboote = 0, HoechsterPlatz = 0, PlatzSchritt = 1, PunkteGerundet = 0;
    bool StrafeDa = false;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;

private:
    int Wf() const; // the race of the print page's race field; 0 when it holds none
};

extern TRep1Wf1zForm *Rep1Wf1zForm;

} // namespace tmk
