#include "support/ProgramFixture.h"

#include "app/Startup.h"
#include "platform/ui/QtDeutsch.h"
#include "store/Globals.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <QDir>
#include <QFile>

namespace tmtest {

namespace {

const char *const kDatenbanken[] = {"Clubs-4_2014.db", "Boote-4_2014.db"};

} // namespace

QString ProgramTest::BeispielDatei(const QString &name) { return QStringLiteral(TM_BEISPIEL_DIR "/") + name; }

void ProgramTest::SetUp()
{
    tmk::QtTexteDeutsch();
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(programDir_.path());
    dlg_ = &tmk::ScriptedDialogs::Install();
    dlg_->OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
    tmk::FormulareErzeugen();
    if (MitDatenbanken && tmk::ClubsDatei.isEmpty() && tmk::BooteDatei.isEmpty()) {
        const QString ordner = ProgramFolder() + QStringLiteral("Datenbanken/");
        QDir().mkpath(ordner);
        for (const char *name : kDatenbanken)
            QFile::copy(BeispielDatei(QLatin1String(name)), ordner + QLatin1String(name));
        tmk::ClubsDatei = ordner + QLatin1String(kDatenbanken[0]);
        tmk::BooteDatei = ordner + QLatin1String(kDatenbanken[1]);
    }
}

void ProgramTest::TearDown()
{
    tmk::FormulareFreigeben();
    dlg_->ExpectNoMoreQueued();
    tmk::SetDialogs(nullptr);
    tmk::SetProgrammOrdnerVorgabe(QString());
}

QString ProgramTest::ProgramFolder() const { return programDir_.path() + "/"; }

void ProgramTest::BeimDialog(std::function<void(QWidget *)> was)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, was, versuche = 0]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && ++versuche < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            was(modal);
        else
            ADD_FAILURE() << "no modal dialog";
    });
    timer->start();
}

} // namespace tmtest
