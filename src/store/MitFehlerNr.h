// A step of a routine that reports its unexpected failures under an error number.
#pragma once
#include "platform/db/DbError.h"
#include "store/Globals.h"

#include <functional>

namespace tmk {

// Runs the step: an unexpected failure is reported with the number (FehlerMeldung) and raised
// on; the silent abort passes unreported. nachFehler, when given, tidies up after either (its own
// failure is swallowed: the first failure is the one to report).
template <class Schritt>
auto MitFehlerNr(int nr, Schritt schritt, const std::function<void()> &nachFehler = {}) -> decltype(schritt())
{
    auto aufraeumen = [&] {
        if (!nachFehler)
            return;
        try {
            nachFehler();
        } catch (...) {
        }
    };
    try {
        return schritt();
    } catch (const EAbort &) {
        aufraeumen();
        throw;
    } catch (...) {
        FehlerMeldung(nr);
        aufraeumen();
        throw;
    }
}

} // namespace tmk
