// The final-series parameters' 20-character stored form (entry/test_finale_parameter.cpp: the
// parameters as every scoring run takes them from the final-series page and stores them).
#include "scoring/Finale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tmk;
using namespace tmtest;

namespace {

TEST(MOFParameterText, CharactersInTheirPlaces)
{
    struct Fall {
        const char *name;
        TMOFParameter m;
        const char *text;
    };
    // Sets every field but Flott3PKl, so the text splits as 1 07 3 10 2 03 04 05 00 06 07 1, with
    // the 00 marking that field's place between Flott2PKl and FlottenSKl.
    TMOFParameter voll;
    voll.MOFAktiv = true;
    voll.FinalWf = 7;
    voll.PktMulti = 2.0f;
    voll.FinalBoote = 10;
    voll.FlottGrup = 2;
    voll.FinalPKl = 3;
    voll.Flott1PKl = 4;
    voll.Flott2PKl = 5;
    voll.FlottenSKl = 6;
    voll.GesamtSKl = 7;
    voll.FlotteNichtGesegelt = true;
    TMOFParameter halb;
    halb.FinalWf = 12;
    // The multiplier is stored as a one-digit code, not its value: 1.0 gives 1, 1.5 gives 2 and
    // 2.0 gives 3.
    halb.PktMulti = 1.5f;
    halb.FlottGrup = 3;
    halb.Flott3PKl = 15;
    TMOFParameter eins;
    eins.MOFAktiv = true;
    eins.PktMulti = 1.0f;
    // 99 fills both digits of its field.
    eins.FinalBoote = 99;
    // A default-constructed parameter set must give twenty zeros.
    for (const Fall &f : {Fall{"voll", voll, "10731020304050006071"}, Fall{"halb", halb, "01220030000001500000"},
                          Fall{"eins", eins, "10019900000000000000"}, Fall{"leer", TMOFParameter{}, "00000000000000000000"}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(MOFParameterText(f.m), QString::fromLatin1(f.text));
    }
}

} // namespace
