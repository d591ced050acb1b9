// The group-scoring wizard as start-up creates it.
#include "entry/DlgGrupU.h"
#include "support/ProgramFixture.h"

using namespace tmk;
using namespace tmtest;

namespace {

using GruppenDialog = ProgramTest;

// Checks the name and caption of the wizard object that start-up leaves in DlgGrup, stopping first
// if that pointer is null.
TEST_F(GruppenDialog, TheWizardCarriesItsCaption)
{
    ASSERT_NE(DlgGrup, nullptr);
    EXPECT_EQ(DlgGrup->objectName(), QStringLiteral("DlgGrup"));
    EXPECT_EQ(DlgGrup->windowTitle(), QStringLiteral("Gruppen bilden für Gruppenwertung"));
}

} // namespace
