/*
 * Builds the landscape form from a TErgebnisVariante that sets KindImmer and drops CrewDSV; the
 * global pointer is null until it is set.
 */
#include "lists/Rep4WfYstU.h"

namespace tmk {

TRep4WfYstForm *Rep4WfYstForm = nullptr;

namespace {
TErgebnisVariante Rep4WfYstVariante()
{
    TErgebnisVariante v;
    v.Quer = true;
    v.Links = 10;
    v.Rechts = 13;
    v.FooterHoehe = 72;
    v.KindImmer = true;
    v.CrewDSV = false;
    v.RegelLinks = 50;
    v.RegelBreiter = 100;
    return v;
}
} // namespace

TRep4WfYstForm::TRep4WfYstForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep4WfYstForm"), QStringLiteral("Ergebnisliste Yardstick"), Rep4WfYstVariante())
{
}

} // namespace tmk
