#include "support/StoreFixture.h"

#include "store/DataMod.h"
#include "store/DatensatzRegeln.h"
#include "store/ErgebPuffer.h"
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "store/Sprachtexte.h"

namespace tmtest {

void ProgrammOrdnerTest::SetUp()
{
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(programDir_.path());
    dlg_ = &tmk::ScriptedDialogs::Install();
    dlg_->OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
}

void ProgrammOrdnerTest::TearDown()
{
    dlg_->ExpectNoMoreQueued();
    tmk::SetDialogs(nullptr);
    tmk::SetProgrammOrdnerVorgabe(QString());
}

QString ProgrammOrdnerTest::ProgramFolder() const { return programDir_.path() + "/"; }

void StoreTest::SetUp()
{
    ProgrammOrdnerTest::SetUp();
    // What the work form's creation does for the data layer, in its order.
    tmk::SpeichernStatus(1);
    tmk::ProgrammOrdner = tmk::ProgrammOrdnerErmitteln();
    tmk::DatenOrdner = tmk::ProgrammOrdner;
    tmk::IniOrdnerBestimmen();
    tmk::ErgebPufferLeeren();
    tmk::SprachtexteLaden();
    tmk::DataModule2 = new tmk::TDataModule2;
    tmk::DataModule2->DataModuleCreate();
    tmk::DatensatzRegelnBinden();
}

void StoreTest::TearDown()
{
    delete tmk::DataModule2;
    tmk::DataModule2 = nullptr;
    ProgrammOrdnerTest::TearDown();
}

} // namespace tmtest
