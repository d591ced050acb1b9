// The start-time dialog of result entry.
#pragma once

namespace tmk {

void StartZeitDialogZeigen();

} // namespace tmk
