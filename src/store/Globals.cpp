/*
 * Holds the storage for the program-wide variables and the helpers that read text into numbers,
 * turn numbers into text, report errors and track unsaved data. A static object calls
 * GlobalsInitialisieren while the program is still loading, so start values are in place before
 * main, and a later call sets them again. The helpers share little state: the save routines meet
 * in one file-local flag, and the error routines in FehlerNr, FehlerDatei and FehlerGrund. Refused
 * numeric input travels as -1, which WertPruefen returns and ZahlText writes in a form of its own.
 * Number and date formats come from Fmt(), messages go out through Dlg().
 */
#include "store/Globals.h"

#include "platform/db/DbError.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/IniNamen.h"
#include "store/Oberflaeche.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tmk {

int FehlerNr;
bool RegattaAenderungOffen;
bool NachwertungAktiv;
bool SpeichernLaeuft;
bool ImportLaeuft;
bool RoutinePostet;

QString ProgrammOrdner;
QString DatenOrdner;
QString BeispielOrdner;
QString IniOrdner;
QString ProgrammIniDatei;
QString DateiName;
QString DateiNameAlt;
QString DateiBasis;
QString RegattaDatei, KlassenDatei, SeglerDatei, ErgebDatei, WfDatei, CrewDatei;
QString StammDatei, ClubsDatei, BooteDatei;
QString ClubsAutoMeldung, BooteAutoMeldung;
bool StammNeuAngelegt, StammOhneDialog;
QString FehlerDatei, FehlerGrund;
QString GrafikNamen;
QString FooterGrafikDatei;

int AktKlNr;
int AktWfNr;
int AlteKlNr;
int NeueKlNr;
bool KlNrOk;
int ProtKlNr;
int MaxMschSt;
bool KlasseMitJahrgang;
bool KlasseMitZeiten;
std::array<TKlassenDaten, 16> Klasse;
bool ListenWertung;

bool SeglerNummerierung;
QString VorherNat, VorherSNr, VorherSSNr;
int VorherPKl;
bool PKlGeaendert;
bool PKlAbweichend;
bool SegelNrGeaendert;
bool SNrEditGeaendert;
bool ClubExitAusPost;
bool SeGridWertGeaendert;
QString AlteSSNr;
std::array<QString, 14> SeglerFeldWert;
std::array<bool, 14> SeglerFeldGeaendert;
bool MehrfachUebernahme = false;
bool AlleKlassen;
int16_t SeglerKlNr;
int PruefKlNr;
int SeGridSpalte, SeGridZeile;
QString SeGridWert;
int SeGridListSpalte;
bool BooteAlleZeigen;

bool ErgEingabeAktiv;
bool ZieleinlaufModus;
bool RangEinfuegen;
QString AlterGesegRang;
bool NegZeitMelden;
TErgebPuffer ErgebPuffer;
bool GrupNachwertungFaellig;
bool GrupKlasseGewaehlt;
bool GrupHinweisAus;
bool ErgAuswahlVerdeckt;
bool SeitenWechsel;
bool WfMehrereKlassen;
bool WfStatistikSchreiben;
QString AlterFeldWert;
bool SuchFeldFokus;
bool ZeitEingabeFehler;
bool StartZtMelden;
int16_t ErgZeilenZaehler;
int ErgKlNr;
bool MehrereKlassen;
bool ErgKlasseNeu;
QString ErgSortSpalte;

bool LandAnzeigen;
QString HTMLSchriftGroessen;
int Listenart;
TGrupParameter GrupParameter;
TMOFParameter MOFParameter;
bool TeamsVorhanden;
bool TeamWertungGewaehlt;
std::array<int, 9> TeamBootZahl;
std::array<QChar, 4> GrupFarben;
QString ListenDatei;
int HilfsZaehler;
int QuittungZaehler;
bool UTF8CSVNochLesen;

QString SuchErgebnis;
bool SucheNachBugNr;
QString SuchNrText;
bool EntryportImport;
bool EnterAlsTab;
bool SuchListeEnter;

namespace {

// Kept out of the header so that other code must go through SpeichernStatus, which also refreshes
// the display whenever the flag is set.
bool ungespeichert = false;

// Must stay below the variables: objects of one source file are constructed in the order of their
// definition, so an earlier call would assign to QStrings that do not exist yet, and their own
// construction would then wipe the values.
struct Init {
    Init() { GlobalsInitialisieren(); }
} init;

} // namespace

// Runs during static initialization as well as later, so nothing in here may rely on main having
// started or on a window being there. Besides the zero and empty values, a few defaults differ:
// the pending grid cell is -1, LandAnzeigen and EnterAlsTab start as true, and the HTML font sizes
// take a preset text.
void GlobalsInitialisieren()
{
    FehlerNr = 0;
    RegattaAenderungOffen = NachwertungAktiv = SpeichernLaeuft = ImportLaeuft = RoutinePostet = false;
    ProgrammOrdner = DatenOrdner = BeispielOrdner = IniOrdner = ProgrammIniDatei = QString();
    DateiName = DateiNameAlt = DateiBasis = QString();
    RegattaDatei = KlassenDatei = SeglerDatei = ErgebDatei = WfDatei = CrewDatei = QString();
    StammDatei = ClubsDatei = BooteDatei = FehlerDatei = FehlerGrund = QString();
    ClubsAutoMeldung = BooteAutoMeldung = QString();
    StammNeuAngelegt = StammOhneDialog = false;
    GrafikNamen = FooterGrafikDatei = QString();
    AktKlNr = AktWfNr = AlteKlNr = NeueKlNr = 0;
    KlNrOk = false;
    ProtKlNr = MaxMschSt = 0;
    KlasseMitJahrgang = KlasseMitZeiten = ListenWertung = false;
    Klasse.fill(TKlassenDaten());
    SeglerNummerierung = false;
    VorherNat = VorherSNr = VorherSSNr = QString();
    VorherPKl = 0;
    PKlGeaendert = PKlAbweichend = SegelNrGeaendert = SNrEditGeaendert = false;
    ClubExitAusPost = SeGridWertGeaendert = false;
    AlteSSNr = QString();
    SeglerFeldWert.fill(QString());
    SeglerFeldGeaendert.fill(false);
    AlleKlassen = false;
    SeglerKlNr = 0;
    PruefKlNr = 0;
    SeGridSpalte = SeGridZeile = -1;
    SeGridWert = QString();
    SeGridListSpalte = 0;
    BooteAlleZeigen = false;
    ErgEingabeAktiv = ZieleinlaufModus = RangEinfuegen = false;
    AlterGesegRang = QString();
    NegZeitMelden = false;
    ErgebPuffer = TErgebPuffer();
    GrupNachwertungFaellig = GrupKlasseGewaehlt = GrupHinweisAus = ErgAuswahlVerdeckt = false;
    SeitenWechsel = WfMehrereKlassen = WfStatistikSchreiben = false;
    AlterFeldWert = QString();
    SuchFeldFokus = ZeitEingabeFehler = StartZtMelden = false;
    ErgZeilenZaehler = 0;
    ErgKlNr = 0;
    MehrereKlassen = ErgKlasseNeu = false;
    ErgSortSpalte = QString();
    LandAnzeigen = true;
    HTMLSchriftGroessen = kStandardSchrift;
    Listenart = 0;
    GrupParameter = TGrupParameter();
    MOFParameter = TMOFParameter();
    TeamsVorhanden = false;
    TeamWertungGewaehlt = false;
    TeamBootZahl.fill(0);
    GrupFarben = {QChar(), QChar(), QChar(), QChar()};
    ListenDatei = QString();
    HilfsZaehler = 0;
    QuittungZaehler = 0;
    UTF8CSVNochLesen = false;
    SuchErgebnis = QString();
    SucheNachBugNr = false;
    SuchNrText = QString();
    EntryportImport = false;
    EnterAlsTab = true;
    SuchListeEnter = false;
    // Set directly and not through SpeichernStatus(1), which would call into the user interface;
    // at program load that is too early.
    ungespeichert = false;
    Dateidialoge() = TDateidialoge();
}

// ---------------------------------------------------------------- helpers

QString Leerzeichen(int n) { return QString(n & 0xFF, QLatin1Char(' ')); }

// The mask keeps the length within 0 to 255: 256 gives an empty text, 257 a single sign and -1
// gives 255 of them.
QString Rauten(int n) { return QString(n & 0xFF, QLatin1Char('#')); }

// Removes the blank character only; tabs and blanks further on stay. A text of nothing but blanks
// becomes empty, since i then reaches the size.
QString OhneFuehrendeLeerzeichen(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

// Stops at the first character outside 0 to 9, so a sign, a blank or a decimal separator fails too
// and at most one box appears. Only mode 1 shows the box; other modes just return the answer. An
// empty text passes, because the loop finds nothing to object to.
bool NurZiffern(const QString &text, int mode)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            if (mode == 1)
                Dlg().MessageBox(MsgKind::Error,
                                 QStringLiteral("Der eingegebene Wert  \"") + text +
                                     QStringLiteral("\"  ist ungültig! \nBitte nur numerische Werte eingeben!"),
                                 MsgButtons::Ok);
            return false;
        }
    }
    return true;
}

// Returns the number, or -1 once a box has told the user why the input was refused; callers have
// to test for -1 before using the result. Kinds 3, 5 and 6 also have an upper limit, other kinds
// need only be readable as a number.
float WertPruefen(const QString &text, int kind)
{
    auto ungueltig = [&]() {
        QString beispiel = kind == 6 || kind == 5 ? QStringLiteral("8,50") : QStringLiteral("13,0");
        Dlg().MessageBox(
            MsgKind::Error,
            QStringLiteral("Der eingegebene Wert ist ungültig! \nBeispiel:  ") + beispiel +
                QStringLiteral("  ist das Format eines gültigen Wertes!\n\n"
                               "Bitte überprüfen Sie ggf. die Einstellungen Ihres Rechners unter "
                               "\"Systemsteuerung > Regionaleinstellungen\".\n"
                               "Als Dezimalzeichen muss hier das \"Komma\" eingestellt sein."),
            MsgButtons::Ok);
        return -1.0f;
    };
    double d = 0;
    if (!TryStrToFloat(text, &d))
        return ungueltig();
    float value = float(d);
    if (kind == 3 || kind == 6 || kind == 5) {
        // The limit is itself a text read the same way, so a "." separator refuses every value.
        double limit = 0;
        if (!TryStrToFloat(kind == 5 ? QStringLiteral("999,99") : QStringLiteral("999,9"), &limit))
            return ungueltig();
        // Both sides are compared as single precision. The typed 999,9 becomes about 999.900024 as
        // a float, which is more than the double 999.9, so without narrowing the limit the largest
        // permitted value would be refused.
        if (value > float(limit)) {
            QString second = kind == 5 ? QStringLiteral("Das Startgeld ist auf maximal  999,99  begrenzt! ")
                                       : QStringLiteral("Bitte nur Werte bis max.  999,9  eingeben! ");
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Der eingegebene Wert  \"") + text +
                                 QStringLiteral("\"  ist zu groß! \n") + second,
                             MsgButtons::Ok);
            return -1.0f;
        }
    }
    return value;
}

// Rounds a decimal digit string (digits, point at `intDigits`) to `keep` digits after the point,
// halves away from zero; returns the new digits and integer-digit count.
static void RoundDecimal(std::string &digits, int &intDigits, int keep)
{
    // Index of the first digit to drop. With digits 12345, the point at 3 and one digit kept, cut
    // is 4 and the final 5 decides the rounding.
    int cut = intDigits + keep;
    if (cut < 0) {
        digits.assign(1, '0');
        intDigits = 1;
        return;
    }
    // Nothing to drop. The text is not padded here; ZahlText appends the missing zeros itself.
    if (cut >= int(digits.size()))
        return;
    bool up = digits[size_t(cut)] >= '5';
    digits.resize(size_t(cut));
    // Carries through trailing nines: 9.96 kept to one place is cut to 99, turns into 00, then
    // gets a leading 1. The digits are now 100 with the point at 2, which reads 10.0.
    if (up) {
        int i = cut - 1;
        while (i >= 0 && digits[size_t(i)] == '9') {
            digits[size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        } else {
            ++digits[size_t(i)];
        }
    }
    // With cut at 0 and no rounding up every digit is gone; a single 0 keeps the text usable for
    // the caller.
    if (digits.empty()) {
        digits.assign(1, '0');
        intDigits = std::max(intDigits, 1);
    }
}

// Here precision is the number of significant digits and decimals the number of places printed
// after the separator. The digits are handled as text, without a sign, and the sign is put in
// front at the end.
QString ZahlText(int precision, int decimals, float value)
{
    // The mark WertPruefen returns for refused input comes out as plain -1, without separator or
    // decimals, whatever format was asked for.
    if (value == -1.0f)
        return QStringLiteral("-1");
    // These must leave before the parsing below: to_chars writes them as words without an
    // exponent, and stoi would throw on such a text.
    if (std::isnan(value) || std::isinf(value))
        return QString();
    // The value as a person reads it: the shortest decimal text that gives this single back
    // (4.35 stays 4.35, not 4.3499999), then rounded half away from zero.
    char buf[64];
    // The float overload matters, since a double would bring back digits such as 4.3499999. For
    // 12.5 the buffer holds 1.25e+01, giving the digits 125, exponent 1 and two digits before the
    // point.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    int exp10 = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.')
            digits += c;
    int intDigits = exp10 + 1; // digits before the point
    if (value == 0.0f) {
        digits.assign(1, '0');
        intDigits = 1;
    }
    // With precision 3, 12345 is rounded to the digits 123 and printed as 1,23E+004 where the
    // separator is a comma.
    if (intDigits > precision && value != 0.0f) {
        // More integer digits than the precision allows: scientific notation, as the fixed
        // format falls back to it.
        std::string d = digits;
        int id = 1;
        RoundDecimal(d, id, precision - 1);
        while (int(d.size()) < precision)
            d += '0';
        // Rounding may add a digit and so raise the exponent: 9996 at precision 3 becomes 1000
        // with id 2, hence exponent 4 and the text 1,00E+004.
        int ex = exp10 + (id - 1);
        QString m = QString::fromLatin1(d.substr(0, 1).c_str());
        if (precision > 1)
            m += Fmt().DecimalSeparator + QString::fromLatin1(d.substr(1, size_t(precision - 1)).c_str());
        return (value < 0 ? QStringLiteral("-") : QString()) + m + QStringLiteral("E+") +
               QString::number(ex).rightJustified(3, QLatin1Char('0'));
    }
    // Significant digits limit the decimals too.
    int keep = std::min(decimals, std::max(0, precision - std::max(intDigits, 1)));
    // Values below 1 get their leading zeros so that the point falls inside the digits: 0.05
    // arrives as 5 with intDigits -1 and becomes 005 with intDigits 1.
    if (intDigits <= 0) {
        digits.insert(0, size_t(1 - intDigits), '0');
        intDigits = 1;
    }
    RoundDecimal(digits, intDigits, keep);
    // Fills the places that precision did not cover. For 123.45 with precision 4 and two decimals
    // only one decimal is kept, giving 1235, and the added zero makes it 123,50.
    while (int(digits.size()) < intDigits + decimals)
        digits += '0';
    std::string intPart = digits.substr(0, size_t(intDigits));
    std::string frac = digits.substr(size_t(intDigits), size_t(decimals));
    QString out = QString::fromLatin1(intPart.c_str());
    if (decimals > 0)
        out += Fmt().DecimalSeparator + QString::fromLatin1(frac.c_str());
    // Tested after rounding, so -0.004 with two decimals prints as 0,00 and not with a minus sign.
    bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

// Accepts only the exact spelling, so "01", " 1" and "16" all give 0. The result therefore always
// fits the index range of Klasse.
int KlassenNummer(const QString &text)
{
    if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9'))
        return text[0].unicode() - '0';
    if (text.size() == 2 && text[0] == QLatin1Char('1') && text[1] >= QLatin1Char('0') && text[1] <= QLatin1Char('5'))
        return 10 + text[1].unicode() - '0';
    return 0;
}

// Leading blanks are allowed, so " 12" gives 12. Empty, non-numeric or overflowing text gives -1,
// and so does the text "-1" itself.
int TextZahl(const QString &text)
{
    QString t = text;
    qsizetype i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    t = t.mid(i);
    bool ok = false;
    int v = t.toInt(&ok, 10);
    // toInt ignores whitespace at the end, so the test for blanks is what refuses "12 ".
    if (!ok || t.isEmpty() || t.contains(QLatin1Char(' ')))
        return -1;
    return v;
}

// A static inside the function is constructed on first use, whichever source file asks first.
// GlobalsInitialisieren leaves it alone, so a folder once set survives a reset.
static QString &ProgrammOrdnerVorgabe()
{
    static QString v;
    return v;
}

void SetProgrammOrdnerVorgabe(const QString &folder) { ProgrammOrdnerVorgabe() = folder; }

// Without a folder set beforehand the application object must already exist, because
// applicationDirPath depends on it.
QString ProgrammOrdnerErmitteln()
{
    QString f = ProgrammOrdnerVorgabe();
    if (f.isEmpty())
        f = QCoreApplication::applicationDirPath();
    f = QDir(f).absolutePath();
    // A root folder already ends with the separator and must not get a second one.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// Only the answer to mode 0 means anything; modes 1 and 2 return false whether or not anything
// changed. Mode 0 looks at the flag alone, so an edit not yet posted does not count there.
bool SpeichernStatus(int mode)
{
    switch (mode) {
    case 0:
        return !ungespeichert;
    case 1:
    case 2:
        ungespeichert = mode == 2;
        SpeichernStatusAnzeigen();
        return false;
    default:
        return false;
    }
}

// An open edit only affects what is shown; the flag itself is not changed by it.
void SpeichernStatusAnzeigen() { Oberflaeche().SpeichernStatusZeigen(ungespeichert || EingabeOffen()); }

void FehlerDateiMerken(const QString &datei)
{
    if (!FehlerDatei.isEmpty())
        return;
    FehlerDatei = datei;
    // Empties the reason first, so that a call without a readable exception does not pair the new
    // file with an older text.
    FehlerGrund.clear();
    try {
        // Throwing the current exception again is how its type is found out. Outside a catch block
        // the pointer is null and the reason stays empty, as it does for EAbort and for exceptions
        // not derived from std::exception.
        if (const std::exception_ptr e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        FehlerGrund = ExceptionText(e);
    } catch (...) {
    }
}

// Zero or a negative number means no error and leaves without a box, in which case FehlerNr keeps
// its value.
void FehlerMeldung(int nr)
{
    if (nr <= 0)
        return;
    Dlg().MessageBox(MsgKind::Error,
                     QStringLiteral("Fehler-Nr.:  ") + QString::number(nr) +
                         QStringLiteral("\nIn der Tidemark-Anwendung ist ein Fehler aufgetreten!"
                                        "\nBitte notieren Sie die Fehler-Nr. und die Umstände unter denen der"
                                        "\nFehler auftrat, bzw. unter denen sich der Fehler reproduzieren lässt."),
                     MsgButtons::Ok);
    // Clears the global number even if nr was passed from somewhere else, so a reported error does
    // not stay pending.
    FehlerNr = 0;
}

QString DatumZeitText()
{
    // Read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = ProgramNow();
    QString datum = now.date().toString(Fmt().ShortDateFormat);
    QString zeit = now.time().toString(Fmt().LongTimeFormat);
    // Cuts the seconds off when the format has them: in 14:05:09 the sixth character from the end
    // is a colon, leaving 14:05. A time that is already 14:05 is too short for the test and stays
    // as it is.
    if (zeit.size() >= 6 && zeit[zeit.size() - 6] == QLatin1Char(':'))
        zeit.chop(3);
    return datum + QStringLiteral("  ") + zeit;
}

} // namespace tmk
