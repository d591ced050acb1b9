// How the process keeps memory it has freed: tables are held in memory, and a group opened,
// closed and opened again would otherwise hand its heap back to the system and take it again
// page by page (a fault for each page, about half the time of opening a 300-boat group).
#pragma once

namespace tmk {

// Called once at start, before the first table is opened.
void FreienSpeicherBehalten();

} // namespace tmk
