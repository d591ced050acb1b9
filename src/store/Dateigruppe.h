// The file group's life cycle: new, open, save, save as, close, copy and delete.
#pragma once

namespace tmk {

// Closes the open file group (asks to save unsaved data first). The group stays open when the
// user cancels; callers test whether Klassen is still active.
void DateigruppeSchliessen();

} // namespace tmk
