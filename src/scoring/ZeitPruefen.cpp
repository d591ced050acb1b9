#include "scoring/ZeitPruefen.h"

#include "platform/ui/Dialogs.h"
#include "scoring/ZeitText.h"
#include "store/Globals.h"

namespace tmk {

QString GesegZeitBerechnen(const QString &startZeit, const QString &stopZeit)
{
    if (startZeit.isEmpty() || stopZeit.isEmpty())
        return QString();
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

} // namespace tmk
