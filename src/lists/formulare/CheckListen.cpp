/*
 * Selects the classes and boats of the check lists and supplies their rows. KlasseInListe is the
 * one test behind both the class names of the header and BootInListe, so header and rows follow
 * the same choice. TNamensZeile::Merken has to run after the layout and before Setzen, since
 * Setzen rebuilds the row from the remembered heights. TZeilenVorrat answers the need-data calls
 * from the view's position and its own count of empty rows.
 */
#include "lists/formulare/CheckListen.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "platform/db/Table.h"
#include "platform/report/Report.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QFont>

#include <algorithm>

namespace tmk {

bool KlasseInListe(int n)
{
    if (n < 1 || n > 15)
        return false;
    return ListeFuerAlleKlassen(Listenart) ? Klasse[size_t(n)].DruckWahl : n == AktKlNr;
}

TKlassenZeilen KlassenZeilenBilden()
{
    const QString trenner = QStringLiteral(",  ");
    TKlassenZeilen z;
    for (int n = 1; n <= 15; ++n) {
        if (!KlasseInListe(n))
            continue;
        const TKlassenDaten &k = Klasse[size_t(n)];
        if (z.Zeile2.isEmpty() && z.Zeile1.size() + k.KlName.size() + 4 < 76)
            z.Zeile1 += trenner + k.KlName;
        else
            z.Zeile2 += trenner + k.KlName;
    }
    for (QString *zeile : {&z.Zeile1, &z.Zeile2})
        if (zeile->startsWith(trenner))
            zeile->remove(0, trenner.size());
    return z;
}

Table *SegDrOffen()
{
    return DataModule2 && DataModule2->SegDr.Active() ? &DataModule2->SegDr : nullptr;
}

bool BootInListe(Table &seg)
{
    const Field *f = seg.FindField(QStringLiteral("PKl"));
    const QString pkl = f ? f->AsString().trimmed() : QString();
    if (pkl.isEmpty())
        return false;
    // A key that is no whole number leaves ok false, so the boat is left out just like one without
    // a class.
    bool ok = false;
    const int n = pkl.toInt(&ok);
    return ok && KlasseInListe(n);
}

QString YachtSpalte(Table &seg, const TListenOptionen &o)
{
    const char *feld = o.BugNr ? "BugNr" : o.YachtName ? "YachtName" : nullptr;
    const Field *f = feld ? seg.FindField(QLatin1String(feld)) : nullptr;
    return f ? f->AsString() : QString();
}

void LabelsLeeren(ReportBand *band)
{
    for (ReportControl *c : band->Controls())
        if (auto *l = dynamic_cast<ReportLabel *>(c))
            l->SetCaption(QString());
}

void TNamensZeile::Merken(ReportBand *zeile, ReportLabel *name)
{
    zeile_ = zeile;
    name_ = name;
    hoehe_ = zeile->Height;
    mitwachsen_.clear();
    // The cells with a rule on the name's line: their rules are the row's bottom beside the name.
    for (ReportControl *c : zeile->Controls())
        if (c == name || (c->Frame.DrawBottom && c->Top + c->Height > name->Top + 0.01))
            mitwachsen_.emplace_back(c, c->Height);
}

void TNamensZeile::Setzen(const QString &text)
{
    if (!zeile_)
        return;
    // The same band prints every row, so the growth for a long name is taken back before the next
    // name is measured.
    zeile_->Height = hoehe_;
    for (const auto &[c, hoehe] : mitwachsen_)
        c->Height = hoehe;
    name_->SetCaption(text);
    QString passend = text;
    QFont schrift = name_->Font();
    ReportFitText(passend, schrift, name_->Width, name_->Alignment);
    name_->WordWrap = name_->Enabled && passend != text;
    if (!name_->WordWrap)
        return;
    // Too long even set smaller: its lines, and the row as much higher as they need.
    const double zeile = ReportLineHeight(name_->Font());
    const double zeilen = double(ReportWrapText(name_->Font(), text, name_->Width).size());
    // Two lines of 12 in a cell 14 high need max(12, 24 - 14) = 12 more; the 0 keeps the row from
    // shrinking below its layout.
    const double mehr = std::max({0.0, (zeilen - 1) * zeile, zeilen * zeile - name_->Height});
    zeile_->Height = hoehe_ + mehr;
    for (const auto &[c, hoehe] : mitwachsen_)
        c->Height = hoehe + mehr;
}

bool TZeilenVorrat::Mehr(Table *seg)
{
    if (!seg || !seg->Active())
        return false;
    if (!seg->Eof())
        return true;
    if (Leerzeilen > 0) {
        --Leerzeilen;
        LeerModus = true;
        return true;
    }
    return false;
}

} // namespace tmk
