/*
 * Builds the form from a TErgebnisVariante with its own Kurz and Lang and without Hinweis, Dank
 * and NeedData; the global pointer starts as null.
 */
#include "lists/RepSiegEhrU.h"

namespace tmk {

TRepSiegEhrForm *RepSiegEhrForm = nullptr;

namespace {
TErgebnisVariante RepSiegEhrVariante()
{
    TErgebnisVariante v;
    v.Kurz = 16;
    v.Lang = 21;
    v.Hinweis = false;
    v.Dank = false;
    v.NeedData = false;
    return v;
}
} // namespace

TRepSiegEhrForm::TRepSiegEhrForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("RepSiegEhrForm"), QStringLiteral("Siegerehrung"), RepSiegEhrVariante())
{
}

} // namespace tmk
