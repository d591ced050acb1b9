// Receipts for the marked sailors.
#pragma once

namespace tmk {

void QuittungenDrucken();

} // namespace tmk
