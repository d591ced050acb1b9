// Start-up to a shown main window, offscreen: the steps of main() (application object, the
// program's objects in their order, the main window shown maximised), ended as soon as the main
// window has painted itself. Measured from outside, the whole process from exec to exit:
//
//     farm-bench -n 10 -- build/test/bench/bench_start /tmp/tm-start
//
// The argument is the program folder (its ini files stay from run to run, as on a normal start;
// without it a new temporary folder makes every run a first start). The program also prints its
// own figure, from the start of main() to the first paint.
#include "BeispielDaten.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "platform/db/Speicher.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedDialogs.h"
#include "store/Globals.h"

#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Uhr = std::chrono::steady_clock;

// Quits the event loop at the main window's first paint.
class ErsteZeichnung : public QObject {
public:
    Uhr::time_point Zeitpunkt;
    bool Gezeichnet = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !Gezeichnet) {
            Gezeichnet = true;
            Zeitpunkt = Uhr::now();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const Uhr::time_point anfang = Uhr::now();
    tmk::FreienSpeicherBehalten();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tmk::Application app(argc, argv);
    tmk::Application::setOrganizationName(QStringLiteral("tidemark"));
    tmk::Application::setApplicationName(QStringLiteral("tidemark"));

    std::unique_ptr<QTemporaryDir> neu;
    QString ordner;
    if (argc > 1) {
        ordner = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(ordner);
    } else {
        neu = std::make_unique<QTemporaryDir>();
        ordner = neu->path();
    }
    tmk::SetProgrammOrdnerVorgabe(ordner);
    // A box at start-up would wait for a person: it ends the measurement as a failure.
    tmk::ScriptedDialogs &dlg = tmk::ScriptedDialogs::Install();
    dlg.OnFailure = [](const QString &text) {
        std::fprintf(stderr, "unexpected box: %s\n", text.toLocal8Bit().constData());
        std::exit(2);
    };

    tmk::FormulareErzeugen();
    benchfig::BeispielDatenbanken(ordner);
    ErsteZeichnung zeichnung;
    tmk::MainForm->installEventFilter(&zeichnung);
    tmk::MainForm->showMaximized();
    QTimer::singleShot(10000, qApp, [] {
        std::fprintf(stderr, "the main window did not paint within 10 s\n");
        std::exit(3);
    });
    tmk::Application::exec();

    const double ms = std::chrono::duration<double, std::milli>(zeichnung.Zeitpunkt - anfang).count();
    std::printf("start-up to shown main window: %.1f ms (from main)\n", ms);
    tmk::MainForm->removeEventFilter(&zeichnung);
    tmk::FormulareFreigeben();
    tmk::SetDialogs(nullptr);
    return 0;
}
