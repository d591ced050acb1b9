// Start-up only: the application object and the main window.
#include <QApplication>
#include <QMainWindow>

#include "app/Version.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(tmk::ProgramTitle());
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
