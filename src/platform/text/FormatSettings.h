// The program-wide format settings: the German regional values the whole program assumes.
// The Linux locale never changes them; tests may switch the decimal separator to "." to test
// that path.
#pragma once
#include <QChar>
#include <QString>

namespace tmk {

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
};

// The one instance every caller reads and (in tests) changes.
FormatSettings &Fmt();

// Shortest text of a double with the program's decimal separator ("1,5", "12", "0,25").
QString FloatToStr(double v);
// Reads a number typed with the program's decimal separator; blanks around it are allowed.
// Returns false (and leaves *out alone) when the text is not a number.
bool TryStrToFloat(const QString &text, double *out);
// Formats as the display formats of the fields do: "0.00", "##0.00", "000.0", "0.0000", "0",
// "#,##0.00"; the "." of the format stands for the program's decimal separator and "," for its
// thousands separator.
QString FormatFloat(const QString &format, double v);

} // namespace tmk
