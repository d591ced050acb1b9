#include "support/ProgramFixture.h"

#include "app/Startup.h"
#include "platform/ui/QtDeutsch.h"
#include "store/Globals.h"

namespace tmtest {

void ProgramTest::SetUp()
{
    tmk::QtTexteDeutsch();
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(programDir_.path());
    dlg_ = &tmk::ScriptedDialogs::Install();
    dlg_->OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
    tmk::FormulareErzeugen();
}

void ProgramTest::TearDown()
{
    tmk::FormulareFreigeben();
    dlg_->ExpectNoMoreQueued();
    tmk::SetDialogs(nullptr);
    tmk::SetProgrammOrdnerVorgabe(QString());
}

QString ProgramTest::ProgramFolder() const { return programDir_.path() + "/"; }

} // namespace tmtest
