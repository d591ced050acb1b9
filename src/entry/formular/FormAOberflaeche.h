// The work form's side of the interface through which the data layer reaches it
// (store/Oberflaeche.h): controls found by their names, the pages' handlers and set-ups, the
// options dialog, the main window's actions. Start-up installs one instance for the program's run
// (app/Startup.cpp); each call does nothing while the work form or the main window does not exist.
// The scoring's interface is the scoring page's (entry/wertung/WertSeite.cpp).
#pragma once
#include "store/Oberflaeche.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tmk {

class TFormAOberflaeche final : public TOberflaeche {
public:
    void BereichSperren(int bereich) override;
    void BereichFreigeben(int bereich) override;
    void BearbeitenMenueFiltern(int tag) override;
    void SeglerAktionenSetzen() override;
    void StammAktionenSetzen() override;
    void ClubsAktionenSetzen() override;
    void BooteAktionenSetzen() override;
    void SpeichernStatusZeigen(bool ungespeichert) override;
    std::optional<QString> Text(const QString &edit) const override;
    bool Geaendert(const QString &edit) const override;
    void Unveraendert(const QString &edit) override;
    void Leeren(const QString &edit) override;
    bool Fokussieren(const QString &control, bool markieren = false) override;
    bool Gedrueckt(const QString &toolButton) const override;
    void GitterSpalteFokussieren(const QString &grid, const QString &field) override;
    bool SeglerFeldPruefen(const QString &edit) override;
    bool SeglerAbweisungHaelt() override;
    void ErgGridLeeren() override;
    void GruppenUndFinaleZeigen(bool gruppen, bool finale) override;
    void KopfSetzen(StammArt art, const QString &text) override;
    bool SeiteAktiv(StammArt art) const override;
    bool GitterExportieren(StammArt art, ExportFormat format, const QString &datei, bool alleZeilen) override;
    void NeueZeileFokussieren(StammArt art) override;
    void ClubsEditModusNachDoppel() override;
    std::vector<qint64> MarkierteZeilen(const QString &grid) const override;
    void MarkierungAufheben(const QString &grid) override;
    void WfNrFokussieren() override;
    void WfVorDemBuchen() override;
    void WfVorDemBlaettern() override;
    void WfNachDemBlaettern() override;
    void WfNachDemSchliessen() override;
    void Titel(const QString &titel) override;
    void SeitenAuswahlZurueck(const TSeitenAuswahl &auswahl) override;
    void OptionenZeigen(const TOptionsKnoepfe &knoepfe) override;
    void RegattaOptionenZeigen() override;
    void NachOeffnen() override;
    void OhneGruppe() override;
    void ZieleinlaufVerbergen() override;
    void ErgEintragPruefen() override;
    void ErgZeileEinrichten() override;
    void ErgSeiteGeschlossen(bool ergeb) override;
    void WertListeFreigeben() override;

private:
    // The work form's control of this name; nullptr without the form. The dataset rules ask for
    // the same few controls at every post, so each is looked up in the form once.
    QWidget *Steuerelement(const QString &name) const;

    mutable QPointer<QWidget> form_;
    mutable QHash<QString, QPointer<QWidget>> steuerelemente_;
};

} // namespace tmk
