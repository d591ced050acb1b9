// Receipts for the marked sailors: the sailors page's action "&Quittung drucken".
#pragma once

namespace tmk {

// Prints one receipt (TRepQuittungForm) straight to the printer for each selected row of the
// sailors grid, in the order the rows were selected; a receipt whose print fails shows error 422
// and the others follow. Afterwards nothing is selected. Does nothing while Segler holds no boat.
void QuittungenDrucken();

} // namespace tmk
