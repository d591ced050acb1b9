/*
 * Builds the program's forms on top of the base fixture's folder and dialogs, and frees them
 * before the base takes those away.
 */
#include "support/ProgramFixture.h"

#include "app/Startup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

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

void ProgramTest::BeimDialog(std::function<void(QWidget *)> was)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, was, versuche = 0]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        // Only ticks without a dialog count: the 500th at 10 ms gives up, after about 5 s.
        if (!modal && ++versuche < 500)
            return;
        // Stopped before was runs, so an event loop nested in it can't fire the timer again.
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
