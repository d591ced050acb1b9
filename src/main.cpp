// Start-up only: the application object, the program's objects in their order, the event loop.
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "platform/db/Speicher.h"
#include "platform/text/Version.h"
#include "platform/ui/Guard.h"
#include "platform/ui/QtDeutsch.h"

int main(int argc, char *argv[])
{
    tmk::FreienSpeicherBehalten();
    tmk::Application app(argc, argv);
    tmk::Application::setOrganizationName(QStringLiteral("tidemark"));
    tmk::Application::setApplicationName(QStringLiteral("tidemark"));
    tmk::QtTexteDeutsch();
    tmk::FormulareErzeugen();
    tmk::MainForm->showMaximized();
    int rc = tmk::Application::exec();
    tmk::FormulareFreigeben();
    return rc;
}
