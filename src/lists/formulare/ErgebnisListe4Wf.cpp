/*
 * Lays out a portrait result list with place and points for up to four races. The constructor
 * starts from the shared portrait measures, lets HochformatSpalten set up the common columns and
 * adds the race blocks itself. Filling the detail lines stays with the base form; only the summary
 * is overridden, to pass on the character widths of the races.
 */
#include "lists/formulare/ErgebnisListe4Wf.h"

namespace tmk {

TRep4Wf2zForm *Rep4Wf2zForm = nullptr;

namespace {
TMehrWfMasse Rep4Wf2zMasse()
{
    TMehrWfMasse m = HochformatMasse();
    m.Rennen = 4;
    m.PlatzUndPunkte = true;
    // The second row of heads sits at 14, which must match the argument of HochformatSpalten and
    // the "Pl" and "Pkt" heads in the constructor.
    m.KopfZeile2 = 14;
    m.NatKopfOben = 14;
    m.Teilung = 72.0 / 10; // races 72 pixels apart, ten characters each after the first
    return m;
}
} // namespace

TRep4Wf2zForm::TRep4Wf2zForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep4Wf2zForm"), QStringLiteral("Ergebnisliste 4 Wettfahrten"),
                  TErgebnisVariante(), Rep4Wf2zMasse())
{
    QuickRep1.Description = {QStringLiteral("Ergebnisliste für bis zu 4 Wettfahrten."), QString(),
                             QStringLiteral("Format: DIN A4 hoch, mehrzeilig je nach Mannschaftsstärke."),
                             QStringLiteral("Schrift: Arial, 8-Punkt."), QString(),
                             QStringLiteral("Je Wettfahrt Platz und Punkte mit Kennzeichen.")};
    HochformatSpalten(14);
    // The step of 72 belongs to Teilung. For race 4, x is 216: place from 568, points from 593,
    // code from 629 to 640. The block is 72 wide, so the next place cell would start right at 640.
    for (int w = 1; w <= 4; ++w) {
        const double x = 72 * (w - 1);
        Kopf(QStringLiteral("chLaWf%1").arg(w).toLatin1().constData(), 359 + x, 0, 68, 113 + w,
             QStringLiteral("%1. Wettf.").arg(w), Qt::AlignHCenter);
        Kopf(QStringLiteral("chLaPl%1").arg(w).toLatin1().constData(), 352 + x, 14, 24, 0, QStringLiteral("Pl"),
             Qt::AlignRight, true);
        Kopf(QStringLiteral("chLaPk%1").arg(w).toLatin1().constData(), 377 + x, 14, 36, 123, QStringLiteral("Pkt"),
             Qt::AlignRight, true);
        dtLaPl[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaPl%1").arg(w).toLatin1().constData(), 352 + x, 24,
                                  30 + w, Qt::AlignRight);
        dtLaPk[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaPk%1").arg(w).toLatin1().constData(), 377 + x, 36,
                                  50 + w, Qt::AlignRight);
        dtLaWZ[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaWZ%1").arg(w).toLatin1().constData(), 413 + x, 11,
                                  70 + w);
    }
    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 35, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    SummaryZeilen(200, 368, BandBreite() - 368, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}, 10);
}

// The first race takes eleven characters and the others ten, in line with the note at Teilung.
void TRep4Wf2zForm::SummaryBandBeforePrint(bool &) { SummaryNeunZeilen({11, 10, 10, 10}); }

} // namespace tmk
