// The work form's side of the interfaces through which the data layer (store/Oberflaeche.h) and
// the scoring (scoring/WertungOberflaeche.h) reach it: controls found by their names, the pages'
// handlers and set-ups, the options dialog's values, the main window's actions. Start-up installs
// one instance for the program's run (app/Startup.cpp); each call does nothing while the work
// form or the main window does not exist.
#pragma once
#include "scoring/WertungOberflaeche.h"
#include "store/Oberflaeche.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tmk {

class TFormAOberflaeche final : public TOberflaeche, public TWertungOberflaeche {
public:
    // ---- store
    void BereichSperren(int bereich) override;
    void BereichFreigeben(int bereich) override;
    void BearbeitenMenueFiltern(int tag) override;
    void SeglerAktionenSetzen() override;
    void StammAktionenSetzen() override;
    void SpeichernStatusZeigen(bool ungespeichert) override;
    std::optional<QString> Text(const QString &edit) const override;
    bool Geaendert(const QString &edit) const override;
    void Unveraendert(const QString &edit) override;
    void Leeren(const QString &edit) override;
    bool Fokussieren(const QString &control, bool markieren = false) override;
    bool Gedrueckt(const QString &toolButton) const override;
    void GitterSpalteFokussieren(const QString &grid, const QString &field) override;
    void SeglerFeldPruefen(const QString &edit) override;
    bool SegelNrPruefen(const QString &snr) override;
    void SeglerLNrNeu(int modus) override;
    void ErgGridLeeren() override;
    void GruppenUndFinaleZeigen(bool gruppen, bool finale) override;
    void Titel(const QString &titel) override;
    void SeitenAuswahlZurueck(const TSeitenAuswahl &auswahl) override;
    void OptionenZeigen(const TOptionsKnoepfe &knoepfe) override;
    void RegattaOptionenZeigen() override;
    void NachOeffnen() override;
    void OhneGruppe() override;
    void ZieleinlaufVerbergen() override;
    void WertListeFreigeben() override;

    // ---- scoring
    void SeitenWerteLesen(TWertungEingaben &e) const override;
    bool FinalSeiteLesen(TMOFParameter &werte) const override;
    std::optional<bool> OptIndYstK() const override;
    std::optional<int> ListenSprache() const override;
    void ErgGridFuellen() override;
    void WertSeiteZuruecksetzen() override;
    void LaengsteSegelNr(int laenge) override;
    void SekAusPrimAnzeigen(bool moeglich, bool primWert) override;
    void WertungBeendet() override;
    void FinalWfGewertetZeigen() override;
    void KlWfSchluesselErsetzen(const QString &alt, const QString &neu) override;
    void KlWfSchluesselDazu(const QString &key) override;

private:
    // The work form's control of this name; nullptr without the form. The dataset rules ask for
    // the same few controls at every post, so each is looked up in the form once.
    QWidget *Steuerelement(const QString &name) const;

    mutable QPointer<QWidget> form_;
    mutable QHash<QString, QPointer<QWidget>> steuerelemente_;
};

} // namespace tmk
