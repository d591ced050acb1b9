/*
 * Gives each test the data layer in its own program folder, with scripted dialogs. The base
 * fixture prepares the globals, the folder and the dialogs; the derived one builds the data module
 * on them and deletes it before the base's teardown. The sample databases come last in the setup,
 * and only if no path is set yet.
 */
#include "support/StoreFixture.h"

#include "platform/ui/QtDeutsch.h"
#include "store/DataMod.h"
#include "store/DatensatzRegeln.h"
#include "store/ErgebPuffer.h"
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "store/Sprachtexte.h"

#include <QDir>
#include <QFile>

namespace tmtest {

void ProgrammOrdnerTest::SetUp()
{
    tmk::QtTexteDeutsch();
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(programDir_.path());
    dlg_ = &tmk::ScriptedDialogs::Install();
    // ADD_FAILURE is not fatal: the failure is recorded and the test runs on.
    dlg_->OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
}

void ProgrammOrdnerTest::TearDown()
{
    dlg_->ExpectNoMoreQueued();
    tmk::SetDialogs(nullptr);
    tmk::SetProgrammOrdnerVorgabe(QString());
}

QString ProgrammOrdnerTest::ProgramFolder() const { return programDir_.path() + "/"; }

QString ProgrammOrdnerTest::BeispielDatei(const QString &name)
{
    return QStringLiteral(TM_BEISPIEL_DIR "/") + name;
}

void ProgrammOrdnerTest::DatenbankenVorgeben()
{
    static const char *const kDatenbanken[] = {"Clubs-4_2014.db", "Boote-4_2014.db"};
    // One path already set is enough to leave both as they are.
    if (!MitDatenbanken || !tmk::ClubsDatei.isEmpty() || !tmk::BooteDatei.isEmpty())
        return;
    // QFile::copy creates no folders, so this one has to exist first. The paths below name the
    // copies, not the samples.
    const QString ordner = ProgramFolder() + QStringLiteral("Datenbanken/");
    QDir().mkpath(ordner);
    for (const char *name : kDatenbanken)
        QFile::copy(BeispielDatei(QLatin1String(name)), ordner + QLatin1String(name));
    tmk::ClubsDatei = ordner + QLatin1String(kDatenbanken[0]);
    tmk::BooteDatei = ordner + QLatin1String(kDatenbanken[1]);
}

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
    DatenbankenVorgeben();
}

void StoreTest::TearDown()
{
    delete tmk::DataModule2;
    // Cleared so that the global doesn't point to the deleted module between tests.
    tmk::DataModule2 = nullptr;
    ProgrammOrdnerTest::TearDown();
}

} // namespace tmtest
