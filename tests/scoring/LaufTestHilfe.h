// Scoring runs through the tables with the data layer and the scoring alone: the stand-in of the
// work form drops the scoring list with the regatta as the work form does; no page exists, so a
// run takes the pages' defaults and reads its options from the header record.
#pragma once
#include "scoring/WertListe.h"
#include "store/Oberflaeche.h"
#include "support/LaufTestHilfe.h"
#include "support/StoreFixture.h"

namespace tmtest {

class OhneFormularTest : public StoreTest {
protected:
    void SetUp() override
    {
        tmk::OberflaecheSetzen(&vertretung_);
        StoreTest::SetUp();
    }
    void TearDown() override
    {
        StoreTest::TearDown();
        tmk::OberflaecheSetzen(nullptr);
    }

private:
    // What the work form does with the scoring state when a regatta is made, opened or closed.
    struct Vertretung : tmk::TOberflaeche {
        void WertListeFreigeben() override
        {
            tmk::WertListeFreigeben();
            tmk::WertVorlagenLeeren();
        }
        void NachOeffnen() override { tmk::GewerteteWf = QString(15, QLatin1Char('0')); }
    } vertretung_;
};

using LaufTest = LaufTestAuf<OhneFormularTest>;

} // namespace tmtest
