#include "support/ProgramFixture.h"

#include "app/Startup.h"

namespace tmtest {

void ProgramTest::SetUp()
{
    ProgrammOrdnerTest::SetUp();
    tmk::FormulareErzeugen();
    DatenbankenVorgeben();
}

void ProgramTest::TearDown()
{
    tmk::FormulareFreigeben();
    ProgrammOrdnerTest::TearDown();
}

} // namespace tmtest
