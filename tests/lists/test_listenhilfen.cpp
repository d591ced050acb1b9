// The small helpers every list uses: joined names, umlauts as HTML entities, the footer graphic
// check and the proposed name of a list file.
#include "lists/ListenHilfen.h"
#include "platform/ui/UiTestSupport.h"
#include "store/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tmk;

// Order 1 puts the first name before the surname with a blank, order 2 reverses them, order 3 uses
// a comma. A missing part leaves the blank standing in orders 1 and 2 ("Hans "), while order 3
// drops its comma ("Hans"). With both parts empty the result is empty in each order.
TEST(NameFormatieren, JoinsInTheOrderOfTheOptions)
{
    struct Fall {
        int folge;
        const char *vorname, *name, *ergebnis;
    } const faelle[] = {
        {1, "  Hans", "Mustermann", "Hans Mustermann"},
        {1, "", "Mustermann", " Mustermann"},
        {1, "Hans", "", "Hans "},
        {1, "", "", ""},
        {1, "   ", "  ", ""}, // blanks only: both parts empty
        {2, "Hans", "Mustermann", "Mustermann Hans"},
        {2, "", "Mustermann", "Mustermann "},
        {2, "", "", ""},
        {3, "Hans", "", "Hans"},
        {3, "Hans", "Mustermann", "Mustermann, Hans"},
        {3, "", "  Mustermann", "Mustermann"},
        {3, "", "", ""},
        {1, "Anna Maria ", "von Berg", "Anna Maria  von Berg"}, // inner and trailing blanks stay
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(NameFormatieren(f.folge, QString::fromUtf8(f.vorname), QString::fromUtf8(f.name)),
                  QString::fromUtf8(f.ergebnis))
            << f.folge << " \"" << f.vorname << "\" \"" << f.name << "\"";
}

// The seven German letters are replaced and markup is left as it is, so a text may already contain
// tags or entities. A second pass over the result would therefore change nothing.
TEST(UmlauteHTML, TurnsTheGermanLettersIntoEntitiesAndNothingElse)
{
    struct Fall {
        const char *text, *html;
    } const faelle[] = {
        {"Müller & Söhne", "M&uuml;ller & S&ouml;hne"},
        {"Straße", "Stra&szlig;e"},
        {"<b>", "<b>"},
        {"", ""},
        {"ÄÖÜäöüß", "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;"},
        {"&auml;", "&auml;"}, // an entity already there is not touched again
        {"Ålesund é", "Ålesund é"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(UmlauteHTML(QString::fromUtf8(f.text)), QString::fromUtf8(f.html)) << f.text;
}

// Letters with a familiar name get the named entity, as in &auml;, and the others a decimal code,
// so É-like letters do not stay raw as UmlauteHTML leaves them.
TEST(NurAsciiHTML, EveryLetterBeyondAsciiBecomesAnEntity)
{
    struct Fall {
        const char *text, *html;
    } const faelle[] = {
        {"Bahnlänge (sm)", "Bahnl&auml;nge (sm)"},
        {"Ålesund é", "&#197;lesund &#233;"},
        {"Start – ½ h", "Start &#8211; &#189; h"},
        {"W´gutm.", "W&#180;gutm."},
        {"\xF0\x9D\x84\x9E", "&#119070;"}, // beyond 16 bits: one entity, not two halves
        {"<TD>&nbsp;</TD>", "<TD>&nbsp;</TD>"},
        {"", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(NurAsciiHTML(QString::fromUtf8(f.text)), QString::fromUtf8(f.html)) << f.text;
}

// Each forbidden character becomes one blank and blanks are not merged: the slash in "J/24" gives
// "J 24", and the blank and quote before Open give two blanks. Kinds 246 and 21 share the prefix
// Erg_.
TEST(ListenDateiName, PrefixByKindClassNameAndNoCharacterAFileNameCannotHold)
{
    struct Fall {
        int art;
        const char *klasse, *endung, *name;
    } const faelle[] = {
        {246, "Laser Radial", ".pdf", "Erg_Laser Radial.pdf"},
        {12, "Optimist A", ".txt", "Mel_Optimist A.txt"},
        {248, "420er", ".txt", "Urk_420er.txt"},
        {21, "Pirat", ".pdf", "Erg_Pirat.pdf"},
        {235, "J/24 \"Open\" <1:2>?*|\\", ".pdf", "Erg_J 24  Open   1 2     .pdf"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(ListenDateiName(f.art, QString::fromUtf8(f.klasse), QString::fromLatin1(f.endung)),
                  QString::fromUtf8(f.name));
}

class Werbegrafik : public tmtest::DialogsTest {
protected:
    void SetUp() override
    {
        // The tests write FooterGrafikDatei and SuchErgebnis, which are globals, so they are set
        // anew before each test.
        DialogsTest::SetUp();
        GlobalsInitialisieren();
    }
    tmtest::TempDir dir_;
};

TEST_F(Werbegrafik, NoGraphicNamedIsNoGraphicAndNoMessage)
{
    FooterGrafikDatei.clear();
    // A marker value: it must survive, which shows that SuchErgebnis is not written when no
    // graphic is named.
    SuchErgebnis = "alt";
    EXPECT_FALSE(WerbegrafikPruefen());
    EXPECT_EQ(SuchErgebnis, "alt");
}

TEST_F(Werbegrafik, AnExistingFileIsLeftInSuchErgebnis)
{
    FooterGrafikDatei = dir_.file("Werbung.bmp");
    // Two bytes are enough, since the check asks for the file and not for a readable picture.
    tmtest::WriteAll(FooterGrafikDatei, "BM");
    EXPECT_TRUE(WerbegrafikPruefen());
    EXPECT_EQ(SuchErgebnis, FooterGrafikDatei);
}

TEST_F(Werbegrafik, AMissingFileShowsItsBoxEachTime)
{
    FooterGrafikDatei = dir_.file("Werbung.bmp");
    const QString text = QStringLiteral("Die Werbegrafik für den unteren Seitenrand\r") + FooterGrafikDatei +
                         QStringLiteral("\rwurde nicht gefunden!\r"
                                        "Bitte wählen Sie unter \"Optionen > Listendruck\" eine Grafikdatei.");
    // Two boxes are queued for the two calls below, so a missing file is reported again and not
    // remembered. Between them SuchErgebnis must be empty.
    Dlg().Expect({MrOk, text, {}, MsgKind::Information, MsgButtons::Ok}).Expect({MrOk, text, {}, {}, {}});
    EXPECT_FALSE(WerbegrafikPruefen());
    EXPECT_EQ(SuchErgebnis, "");
    EXPECT_FALSE(WerbegrafikPruefen());
}
