// The ini tests of the forms: the whole program starts. Its program ini keeps the name the store's
// tests give it ("test_store.ini"), so that both sets of tests read the same files.
#pragma once
#include "support/IniTestHilfe.h"
#include "support/ProgramFixture.h"

namespace tmtest {

class IniTest : public IniTestAuf<ProgramTest> {
protected:
    IniTest()
    {
        MitDatenbanken = false;
        tmk::SetProgrammIniNameVorgabe(QStringLiteral("test_store.ini"));
    }
    ~IniTest() override { tmk::SetProgrammIniNameVorgabe(QString()); }
};

} // namespace tmtest
