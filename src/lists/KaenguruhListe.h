// The kangaroo start list.
#pragma once

namespace tmk {

void KaenguruhDialogZeigen();

} // namespace tmk
