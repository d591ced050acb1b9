/*
 * Converts time texts to whole seconds and back. Both directions throw ZeitTextFehler for what
 * they cannot represent. ZeitTextLeer recognises the blank forms, which callers test before
 * reading.
 */
#include "scoring/ZeitText.h"

namespace tmk {

int ZeitTextInSek(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Guarantees the six digit places read below; characters after the eighth are ignored.
    if (text.size() < 8)
        throw ZeitTextFehler(QStringLiteral("\"%1\" ist keine gültige Zeitangabe").arg(text).toStdString());
    // Positions 3 and 6 hold the separators and are not looked at.
    const QString ziffern = text.mid(0, 2) + text.mid(3, 2) + text.mid(6, 2);
    int teile[3] = {0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const QChar c = ziffern[i];
        int ziffer = 0;
        if (c == QLatin1Char(' '))
            ziffer = 0;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffer = c.unicode() - '0';
        else
            throw ZeitTextFehler(QStringLiteral("\"%1\" ist keine gültige Zeitangabe").arg(text).toStdString());
        // Two digits go into each part, so "01:02:03" gives 1, 2 and 3, together 3723 seconds.
        teile[i / 2] = teile[i / 2] * 10 + ziffer;
    }
    return teile[0] * 3600 + teile[1] * 60 + teile[2];
}

QString SekInZeitText(int sek)
{
    if (sek < 0)
        sek = 0;
    const int stunden = sek / 3600;
    if (stunden > 32767)
        throw ZeitTextFehler(QStringLiteral("%1 Sekunden ergeben mehr als 32767 Stunden").arg(sek).toStdString());
    const int minuten = (sek % 3600) / 60;
    const int sekunden = sek % 60;
    // Written straight into the text, one allocation: the result grid and the write-back call
    // this for every boat and race.
    int stellen = 2;
    // Adds one place per hour digit beyond two: 125 hours need three, 1000 hours four.
    for (int h = stunden / 100; h > 0; h /= 10)
        ++stellen;
    // The text starts uninitialized, so the lines below must write every position: stellen hour
    // digits and six more characters.
    QString text(stellen + 6, Qt::Uninitialized);
    QChar *z = text.data();
    // Fills the hours from the right, which also gives the leading zero below 10 hours.
    for (int i = stellen - 1, h = stunden; i >= 0; --i, h /= 10)
        z[i] = QChar(u'0' + h % 10);
    z += stellen;
    z[0] = z[3] = QLatin1Char(':');
    z[1] = QChar(u'0' + minuten / 10);
    z[2] = QChar(u'0' + minuten % 10);
    z[4] = QChar(u'0' + sekunden / 10);
    z[5] = QChar(u'0' + sekunden % 10);
    return text;
}

bool ZeitTextLeer(const QString &text)
{
    // Only the fully blank mask counts as empty; a partly filled one does not.
    return text.isEmpty() || text == QLatin1String("  :  :");
}

} // namespace tmk
