// The whole program started for a benchmark as the tests start it: program folder, scripted
// dialogs that stop the run at any unexpected box, the forms, and the sample databases.
#pragma once
#include "BeispielDaten.h"

#include "app/Startup.h"
#include "platform/ui/ScriptedDialogs.h"
#include "store/Globals.h"

#include <cstdio>
#include <cstdlib>

namespace benchfig {

inline void ProgrammStarten(const QString &programmOrdner)
{
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(programmOrdner);
    tmk::ScriptedDialogs &dlg = tmk::ScriptedDialogs::Install();
    dlg.OnFailure = [](const QString &text) {
        std::fprintf(stderr, "unexpected box: %s\n", text.toLocal8Bit().constData());
        std::exit(2);
    };
    tmk::FormulareErzeugen();
    BeispielDatenbanken(programmOrdner);
}

} // namespace benchfig
