// The program-wide helpers: texts, numbers, the error report and the unsaved-data state.
#include "platform/text/FormatSettings.h"
#include "platform/ui/UiTestSupport.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QRegularExpression>

using namespace tmk;

namespace {

// Calls the global helpers one at a time and compares their results with literal values: fill
// texts, input checks, number formatting and parsing, the unsaved-data state, the error box and
// the start values. A helper that reports to the user needs its message box queued with ExpectBox
// before the call. The tests that change the decimal separator, the time format or the attached
// save action put them back at their end.
const QString kInvalid13 =
    "Der eingegebene Wert ist ungültig! \nBeispiel:  13,0  ist das Format eines gültigen Wertes!\n\n"
    "Bitte überprüfen Sie ggf. die Einstellungen Ihres Rechners unter "
    "\"Systemsteuerung > Regionaleinstellungen\".\nAls Dezimalzeichen muss hier das \"Komma\" "
    "eingestellt sein.";

class Helpers : public tmtest::DialogsTest {};

// The save action as the main window attaches it: through the data layer's interface, which
// shows every change of the state on the action.
class SpeichernAktionAnzeige : public TOberflaeche {
public:
    QAction *aktion = nullptr;
    void SpeichernStatusZeigen(bool ungespeichert) override
    {
        if (aktion)
            aktion->setEnabled(ungespeichert);
    }
};

void SetSpeichernAktion(QAction *action)
{
    // Static, so the pointer handed to OberflaecheSetzen stays valid after this function returns.
    // A null action detaches the interface.
    static SpeichernAktionAnzeige anzeige;
    anzeige.aktion = action;
    OberflaecheSetzen(action ? &anzeige : nullptr);
}

} // namespace

TEST_F(Helpers, BlanksAndHashes)
{
    EXPECT_EQ(Leerzeichen(0), "");
    EXPECT_EQ(Leerzeichen(3), "   ");
    // 258 is 0x102 and its low byte is 2, so two blanks come back.
    EXPECT_EQ(Leerzeichen(256 + 2), "  ") << "only the low byte counts";
    EXPECT_EQ(Rauten(0), "");
    EXPECT_EQ(Rauten(3), "###");
}

TEST_F(Helpers, NurZiffernAsksOnlyInMode1)
{
    EXPECT_TRUE(NurZiffern("", 1));
    EXPECT_TRUE(NurZiffern("0123456789", 1));
    // Mode 0 refuses without a word, so no box is queued here; mode 1 gives the same answer and
    // shows the box. An empty text passes.
    EXPECT_FALSE(NurZiffern("12a", 0));
    Dlg().ExpectBox("Der eingegebene Wert  \"-5\"  ist ungültig! \nBitte nur numerische Werte eingeben!");
    EXPECT_FALSE(NurZiffern("-5", 1));
    EXPECT_EQ(Dlg().Shown().back().Kind, MsgKind::Error);
}

TEST_F(Helpers, WertPruefenLimitsAndMessages)
{
    // The limit of kind 3 is inclusive: 999,9 passes. In kind 6 the text 999,91 is refused, and -1
    // is the result of every refusal below.
    EXPECT_FLOAT_EQ(WertPruefen("999,9", 3), 999.9f);
    EXPECT_FLOAT_EQ(WertPruefen("12345,5", 2), 12345.5f) << "kind 2 has no limit";
    EXPECT_FLOAT_EQ(WertPruefen(" 1,5", 6), 1.5f);
    Dlg().ExpectBox("Der eingegebene Wert  \"999,91\"  ist zu groß! \nBitte nur Werte bis max.  999,9  eingeben! ");
    EXPECT_EQ(WertPruefen("999,91", 6), -1.0f);
    Dlg().ExpectBox(QString(kInvalid13).replace("13,0", "8,50"));
    EXPECT_EQ(WertPruefen("abc", 6), -1.0f);
    Dlg().ExpectBox(kInvalid13);
    EXPECT_EQ(WertPruefen("", 3), -1.0f);
}

TEST_F(Helpers, WertPruefenWithAPointSeparatorAlwaysRefusesKinds3And6)
{
    Fmt().DecimalSeparator = QLatin1Char('.');
    Dlg().ExpectBox(kInvalid13);
    EXPECT_EQ(WertPruefen("5.5", 3), -1.0f) << "the limit text 999,9 does not convert";
    // Kind 2 has no limit text to convert, so the input refused above passes here.
    EXPECT_FLOAT_EQ(WertPruefen("5.5", 2), 5.5f);
    Fmt().DecimalSeparator = QLatin1Char(',');
}

TEST_F(Helpers, ZahlTextFixedPoint)
{
    // The precision counts significant digits and is applied before the decimals: 1234.567 with 5
    // digits becomes 1234,6 and is then filled up to "1234,60". 4.35f is stored slightly below
    // 4.35 and still gives "4,4". The value -1 is written without decimals, and -0.04 rounds to
    // "0,0" without a minus sign.
    struct Case {
        int precision, decimals;
        float value;
        const char *text;
    } cases[] = {
        {5, 1, -1.0f, "-1"},      {6, 2, -1.0f, "-1"},     {6, 2, 0.0f, "0,00"},
        {5, 1, 3.0f, "3,0"},      {5, 1, 4.35f, "4,4"},    {5, 1, 12.25f, "12,3"},
        {5, 1, 1000.0f, "1000,0"}, {6, 2, 66.666667f, "66,67"}, {6, 2, 100.0f, "100,00"},
        {5, 1, -2.5f, "-2,5"},    {5, 1, -0.04f, "0,0"},   {5, 2, 1234.567f, "1234,60"},
        {7, 1, 23.4f, "23,4"},    {5, 1, 0.05f, "0,1"},    {5, 1, 8.7f, "8,7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZahlText(c.precision, c.decimals, c.value), QString::fromUtf8(c.text))
            << c.precision << "/" << c.decimals << " " << c.value;
}

TEST_F(Helpers, TextZahlGivesMinusOneOnFailure)
{
    // A caller cannot tell a typed "-1" from a failure, since both give -1. A leading blank is
    // accepted, a trailing one is not.
    struct Case {
        const char *text;
        int value;
    } cases[] = {{"12", 12}, {" 7", 7}, {"-3", -3}, {"", -1}, {"1,5", -1}, {"-1", -1}, {"x", -1}, {"5 ", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(TextZahl(c.text), c.value) << c.text;
}

TEST_F(Helpers, SpeichernStatusFollowsTheSaveAction)
{
    QAction save("Speichern");
    SetSpeichernAktion(&save);
    // Mode 1 marks the data as saved, mode 2 as unsaved. Only mode 0 is a question, and true means
    // that nothing is unsaved.
    EXPECT_FALSE(SpeichernStatus(1));
    EXPECT_FALSE(save.isEnabled());
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_FALSE(SpeichernStatus(2));
    EXPECT_TRUE(save.isEnabled());
    EXPECT_FALSE(SpeichernStatus(0));
    EXPECT_FALSE(SpeichernStatus(3));
    EXPECT_TRUE(save.isEnabled()) << "mode 3 changes nothing";
    // Detached before save goes out of scope, or the static object would keep a dangling pointer
    // to it.
    SetSpeichernAktion(nullptr);
}

TEST_F(Helpers, FehlerMeldungShowsTheNumberAndClearsIt)
{
    FehlerNr = 7;
    FehlerMeldung(0);
    EXPECT_EQ(FehlerNr, 7) << "0 shows nothing and leaves the number";
    Dlg().ExpectBox("Fehler-Nr.:  173\nIn der Tidemark-Anwendung ist ein Fehler aufgetreten!\n"
                    "Bitte notieren Sie die Fehler-Nr. und die Umstände unter denen der\n"
                    "Fehler auftrat, bzw. unter denen sich der Fehler reproduzieren lässt.");
    FehlerMeldung(173);
    EXPECT_EQ(FehlerNr, 0);
}

TEST_F(Helpers, DatumZeitTextCutsTheSeconds)
{
    QString s = DatumZeitText();
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d$").match(s).hasMatch())
        << s.toStdString();
    // With this format there are no seconds to cut; dropping the last three characters regardless
    // would lose the minutes.
    Fmt().LongTimeFormat = "hh:mm";
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d$").match(DatumZeitText()).hasMatch())
        << "a time without seconds stays whole";
    Fmt().LongTimeFormat = "hh:mm:ss";
}

TEST(GlobalsInit, InitialValues)
{
    GlobalsInitialisieren();
    EXPECT_TRUE(LandAnzeigen);
    EXPECT_TRUE(EnterAlsTab);
    EXPECT_EQ(HTMLSchriftGroessen, "111111111");
    EXPECT_EQ(SeGridSpalte, -1);
    EXPECT_EQ(SeGridZeile, -1);
    // Sixteen entries let a class number up to 15 serve directly as the index.
    EXPECT_EQ(Klasse.size(), 16u);
    EXPECT_FALSE(Klasse[3].Belegt);
}
