/*
 * Works out elapsed times and judges typed ones. GesegZeitBerechnen converts both texts to
 * seconds, subtracts and formats the result, using the shared flag NegZeitMelden to limit its
 * error box. ZeitTextPruefen looks at single characters without converting, and returns the first
 * error it finds.
 */
#include "scoring/ZeitPruefen.h"

#include "platform/ui/Dialogs.h"
#include "scoring/ZeitText.h"
#include "store/Globals.h"

namespace tmk {

QString GesegZeitBerechnen(const QString &startZeit, const QString &stopZeit)
{
    if (startZeit.isEmpty() || stopZeit.isEmpty())
        return QString();
    // Errors thrown by ZeitTextInSek for unreadable texts pass through to the caller.
    int d = ZeitTextInSek(stopZeit) - ZeitTextInSek(startZeit);
    if (d < 0) {
        if (NegZeitMelden)
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Die errechnete gesegelte Zeit hat einen negativen Wert!\r"
                                            "Die gesegelte Zeit wurde deshalb auf 00:00:00 gesetzt!\r\r"
                                            "Bitte überprüfen Sie die eingegebene Zielzeit des Seglers und\r"
                                            "die Startzeit bzw. den Zeitversatz für diese Klasse und Wettfahrt."),
                             MsgButtons::Ok);
        NegZeitMelden = false;
        d = 0;
    }
    return SekInZeitText(d);
}

ZeitFehler ZeitTextPruefen(const QString &s, bool uhrzeit)
{
    if (s.size() != 8)
        return ZeitFehler::Format;
    // The separators at positions 3 and 6 are not looked at.
    for (int i : {0, 1, 3, 4, 6, 7})
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return ZeitFehler::Format;
    // "24:00:00" fails as a time of day; as a duration, even "99:59:59" passes.
    if (uhrzeit && (s[0] >= QLatin1Char('3') || (s[0] == QLatin1Char('2') && s[1] >= QLatin1Char('4'))))
        return ZeitFehler::Stunden;
    if (s[3] >= QLatin1Char('6') || s[6] >= QLatin1Char('6'))
        return ZeitFehler::MinSek;
    return ZeitFehler::Keiner;
}

} // namespace tmk
