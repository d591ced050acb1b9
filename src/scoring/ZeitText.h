// Time texts "hh:mm:ss" and whole seconds, as the whole program converts them.
#pragma once
#include <QString>

#include <stdexcept>

namespace tmk {

// A time text that cannot be read, or seconds whose hours exceed 32767.
class ZeitTextFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Characters 1-2, 4-5 and 7-8 as hours, minutes and seconds; a blank among them counts as "0";
// an empty text is 0. Minutes and seconds above 59 count as they stand. Throws ZeitTextFehler
// for a non-empty text shorter than 8 characters and for anything but digits and blanks in
// the six digit places (so "  :  :", the empty masked edit, must be tested first by the caller).
int ZeitTextInSek(const QString &text);

// "hh:mm:ss" with two digits each, more hour digits from 100 hours on. A negative number gives
// "00:00:00". Throws ZeitTextFehler when the hours exceed 32767.
QString SekInZeitText(int sek);

// A stored time field that holds no time: empty, or the blank masked edit "  :  :".
bool ZeitTextLeer(const QString &text);

} // namespace tmk
