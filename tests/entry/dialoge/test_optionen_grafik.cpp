// The logo and footer graphics of the options: choosing them, the checks of a chosen file, the
// preview, the names the regatta keeps and how opening and Cancel bring them back.
#include "test_optionen_hilfe.h"

#include "platform/ui/Dialogs.h"

#include <QFile>
#include <optional>

using namespace tmk;

namespace {

// Fixture for the tests of the graphics: a folder for the pictures, helpers that choose a file
// through the scripted file dialog, and a snapshot to prove that a refused choice left everything
// as it was.
class OptionGrafik : public tmtest::OptionenTest {
protected:
    void SetUp() override
    {
        OptionenTest::SetUp();
        GrafikOrdnerAnlegen();
        // The folder has to be in the ini before DateigruppeNeu, because a new regatta takes its
        // print options from there.
        Ini("Drucken", "GrafikDir", Grafiken());
        DateigruppeNeu();
        ASSERT_TRUE(R().Active());
    }
    // The graphics page shown with both graphics switched on.
    void BeideAn()
    {
        // Klick toggles, so both boxes must be off beforehand, as in a new regatta or after a
        // Cancel that returned to that state. Otherwise this would switch the graphics off.
        Zeigen(2);
        Klick(O().CBGrafik);
        Klick(O().CBFooter);
    }
    // The file dialog answered with datei, and the box the choice then brings, if any.
    void LogoWaehlen(const QString &datei, std::optional<ExpectedBox> box = {})
    {
        // The answers are queued before the click, because the file dialog and the message box
        // come up while the click is still being handled.
        Dlg().QueueFile(datei);
        if (box)
            Dlg().Expect(*box);
        Klick(O().BtnGrafik);
    }
    void FooterWaehlen(const QString &datei, std::optional<ExpectedBox> box = {})
    {
        Dlg().QueueFile(datei);
        if (box)
            Dlg().Expect(*box);
        Klick(O().BtnFooter);
    }
    static ExpectedBox Box(const QString &text, MsgKind kind)
    {
        ExpectedBox b;
        b.Text = text;
        b.Kind = kind;
        b.Buttons = MsgButtons::Ok;
        return b;
    }
    // A regatta with these graphic names, saved and opened again.
    void GespeichertUndGeoeffnet(const QString &name, const QString &grafikName)
    {
        // Writes the text straight into the header field, past the dialog, so malformed texts can
        // be saved too. The name is passed without extension; the file is opened again as .r47.
        Setzen("GrafikName", grafikName);
        SpeichernUnter(ProgramFolder() + name);
        Oeffnen(ProgramFolder() + name + ".r47");
    }

    // What a refused choice must leave alone.
    struct Stand {
        // Holds the globals, the two name fields, the start folders of the file dialogs and the
        // preview. The pixmap's cache key stands for its content, so another picture of the same
        // size is noticed as well.
        QString namen, logo, logoDatei, footer, footerDatei, logoFeld, footerFeld, logoOrdner, footerOrdner;
        qint64 bild;
        bool versteckt;
        bool operator==(const Stand &) const = default;
    };
    static Stand Jetzt()
    {
        // The values follow the order of the members of Stand. Most are strings, so a swapped pair
        // would still compile and only mislead the reader of a failure.
        return {GrafikNamen,
                LogoName,
                LogoGrafikDatei,
                FooterName,
                FooterGrafikDatei,
                O().EdGrafikName->text(),
                O().EdFooterFile->text(),
                MainForm->OpenDlgGrafik.InitialDir,
                MainForm->OpenDlgFooter.InitialDir,
                O().Image1->pixmap().cacheKey(),
                O().Image1->isHidden()};
    }
};

} // namespace

// A choice works at once on the globals, the name field, the preview and the start folder of the
// next file dialog. The header field and the ini are checked after OK.
TEST_F(OptionGrafik, AChosenLogoIsShownAndEntersTheGraphicNames)
{
    Bild(Grafiken() + "Stander.bmp", QSize(40, 30));
    // The text is a comma, the logo's name, a semicolon and the footer's name, both without
    // extension. Here the logo part is empty, and the choice must fill it without touching
    // Werbung.
    GrafikNamen = ",;Werbung";
    Zeigen(2);
    EXPECT_FALSE(O().BtnGrafik->isEnabled());
    Klick(O().CBGrafik);
    EXPECT_TRUE(O().BtnGrafik->isEnabled());
    EXPECT_TRUE(O().EdGrafikName->isEnabled());
    LogoWaehlen(Grafiken() + "Stander.bmp");

    const ShownDialog &d = Dlg().Shown().last();
    EXPECT_EQ(d.File.Title, "Öffnen Logo-Grafik");
    EXPECT_EQ(d.File.Filter, "Logo oben links (*.bmp)|*.bmp");
    EXPECT_EQ(GrafikNamen, ",Stander;Werbung");
    EXPECT_EQ(LogoName, "Stander.bmp");
    EXPECT_EQ(LogoGrafikDatei, Grafiken() + "Stander.bmp");
    EXPECT_EQ(O().EdGrafikName->text(), "Stander.bmp");
    EXPECT_TRUE(O().LogoGeladen());
    // The preview keeps the picture in its own size, 40 by 30, not scaled to the panel.
    EXPECT_EQ(O().Image1->pixmap().size(), QSize(40, 30));
    EXPECT_EQ(MainForm->OpenDlgGrafik.InitialDir, Grafiken());

    Ok();
    EXPECT_EQ(Feld("GrafikName"), ",Stander;Werbung");
    EXPECT_TRUE(Bool("Grafik"));
    EXPECT_EQ(IniWert("Drucken", "GrafikDir"), Grafiken());
    EXPECT_EQ(IniWert("Drucken", "Logo"), "1");
    EXPECT_TRUE(O().LogoGeladen()) << "the reports print the logo while the dialog is closed";
}

// Mirrors the logo test: the part after the semicolon is filled and Stander before it stays.
TEST_F(OptionGrafik, AChosenFooterEntersTheGraphicNamesWithoutPreview)
{
    Bild(Grafiken() + "Werbung.bmp");
    GrafikNamen = ",Stander;";
    BeideAn();
    EXPECT_TRUE(O().BtnFooter->isEnabled());
    FooterWaehlen(Grafiken() + "Werbung.bmp");
    const ShownDialog &d = Dlg().Shown().last();
    EXPECT_EQ(d.File.Title, "Öffnen Werbebanner");
    EXPECT_EQ(d.File.Filter, "Werbebanner für Fußzeile (*.bmp)|*.bmp");
    EXPECT_EQ(GrafikNamen, ",Stander;Werbung");
    EXPECT_EQ(FooterName, "Werbung.bmp");
    EXPECT_EQ(FooterGrafikDatei, Grafiken() + "Werbung.bmp");
    EXPECT_EQ(O().EdFooterFile->text(), "Werbung.bmp");
    EXPECT_EQ(MainForm->OpenDlgFooter.InitialDir, Grafiken());
    // The names mention Stander, but no such file was chosen or created, and a footer must not
    // turn up in the logo's preview.
    EXPECT_FALSE(O().LogoGeladen());
    Ok();
    EXPECT_EQ(Feld("GrafikName"), ",Stander;Werbung");
    EXPECT_TRUE(Bool("WerbeGraf"));
}

// The limit counts the extension: Stander_lang18 has 14 characters and .bmp four, which makes 18
// and is taken. Stander_lang_19.bmp has 19 and is refused. The footer has the same limit with its
// own message.
TEST_F(OptionGrafik, AFileNameOfMoreThanEighteenCharactersIsRefusedAndChangesNothing)
{
    Bild(Grafiken() + "Alt.bmp", QSize(20, 20));
    Bild(Grafiken() + "Werbung.bmp");
    struct Fall {
        const char *name;
        bool logo;
        const char *box; // empty: taken
        const char *namen;
    } faelle[] = {
        {"Stander_lang18.bmp", true, "", ",Stander_lang18;Werbung"},
        {"Stander_lang_19.bmp", true,
         "Der Dateiname der Logo-Datei \"Stander_lang_19.bmp\" ist zu lang!\nMaximal sind 18 Zeichen erlaubt.", ""},
        {"Werbung_lang18.bmp", false, "", ",Alt;Werbung_lang18"},
        {"Werbung_lang_19.bmp", false,
         "Der Dateiname der Werbegrafik \"Werbung_lang_19.bmp\" ist zu lang!\nMaximal sind 18 Zeichen erlaubt.", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Bild(Grafiken() + f.name);
        GrafikNamen = ",Alt;Werbung";
        BeideAn();
        // Valid files are chosen first, so that a refusal has filled names, fields and a preview
        // it could damage.
        LogoWaehlen(Grafiken() + "Alt.bmp");
        FooterWaehlen(Grafiken() + "Werbung.bmp");
        ASSERT_EQ(GrafikNamen, ",Alt;Werbung");
        const Stand vorher = Jetzt();
        // Stays empty for a name that is taken; then no message box is expected.
        std::optional<ExpectedBox> box;
        if (*f.box)
            box = Box(f.box, MsgKind::Error);
        if (f.logo)
            LogoWaehlen(Grafiken() + f.name, box);
        else
            FooterWaehlen(Grafiken() + f.name, box);
        if (*f.box) {
            EXPECT_EQ(Jetzt(), vorher);
        } else {
            EXPECT_EQ(GrafikNamen, f.namen);
            EXPECT_EQ(f.logo ? O().EdGrafikName->text() : O().EdFooterFile->text(), f.name);
        }
        EXPECT_TRUE(O().isVisible()) << "the dialog stays open";
        // Cancel switches both boxes off again, which BeideAn relies on in the next round.
        Abbrechen();
    }
}

// Such a choice is reported as information, where a name that is too long is an error. The
// snapshot is taken after a valid logo, so a cleared preview or a changed start folder would show.
TEST_F(OptionGrafik, AFileThatDoesNotExistIsReportedAndChangesNothing)
{
    Bild(Grafiken() + "Alt.bmp");
    GrafikNamen = ",;";
    BeideAn();
    LogoWaehlen(Grafiken() + "Alt.bmp");
    const Stand vorher = Jetzt();
    const QString fehlt = Grafiken() + "Fehlt.bmp";
    LogoWaehlen(fehlt, Box("Die Grafik für das Logo oben links\n" + fehlt + "\nwurde nicht gefunden!",
                           MsgKind::Information));
    EXPECT_EQ(Jetzt(), vorher);
    FooterWaehlen(fehlt, Box("Die Werbegrafik für den unteren Seitenrand\n" + fehlt + "\nwurde nicht gefunden!",
                             MsgKind::Information));
    EXPECT_EQ(Jetzt(), vorher);
}

TEST_F(OptionGrafik, ACancelledFileDialogChangesNothingAndAnUncheckedBoxOpensNone)
{
    Zeigen(2);
    EXPECT_FALSE(O().BtnFooter->isEnabled());
    // The handlers are called directly, because the buttons are disabled and would swallow a
    // click. This reaches the handlers' own check of the box.
    O().BtnGrafikClick(); // unchecked: no dialog (an unexpected one would fail the test)
    O().BtnFooterClick();
    Klick(O().CBGrafik);
    const Stand vorher = Jetzt();
    Dlg().QueueFileCancel();
    Klick(O().BtnGrafik);
    EXPECT_EQ(Jetzt(), vorher);
}

TEST_F(OptionGrafik, AFileThatCannotBeReadAsPictureHidesThePreviewAndIsReported)
{
    const QString kaputt = Grafiken() + "Kaputt.bmp";
    // The file exists and its name is short enough, so the choice gets past both of those checks
    // and fails at loading.
    tmtest::WriteAll(kaputt, "kein Bild");
    Zeigen(2);
    Klick(O().CBGrafik);
    LogoWaehlen(kaputt, Box("Beim Laden der Grafik \"" + kaputt + "\"\nist ein Fehler aufgetreten!", MsgKind::Error));
    EXPECT_FALSE(O().LogoGeladen());
    // The failed load has been reported to the user, and no error number may be left behind.
    EXPECT_EQ(FehlerNr, 0);
}

// The check runs when the dialog is shown. Missing files are reported but the graphics stay
// switched on, so that the user can choose another file right away.
TEST_F(OptionGrafik, ShowingTheDialogReportsAMissingLogoOrFooterFile)
{
    Setzen("Grafik", true);
    Setzen("WerbeGraf", true);
    // The paths are set by hand to files that don't exist yet; they are created further down for
    // the second showing.
    LogoGrafikDatei = Grafiken() + "Fehlt.bmp";
    FooterGrafikDatei = Grafiken() + "Weg.bmp";
    const QString hinweis = "\nwurde nicht gefunden!\nBitte wählen Sie unter \"Optionen > Listendruck\" eine Grafikdatei.";
    // Expected before Zeigen, as the messages appear while the dialog is being shown.
    Dlg().Expect(Box("Die Grafik für das Logo oben links\n" + Grafiken() + "Fehlt.bmp" + hinweis, MsgKind::Information));
    Dlg().Expect(Box("Die Werbegrafik für den unteren Seitenrand\n" + Grafiken() + "Weg.bmp" + hinweis,
                     MsgKind::Information));
    Zeigen(2);
    EXPECT_FALSE(O().LogoGeladen());
    EXPECT_TRUE(O().EdGrafikName->isEnabled());
    EXPECT_TRUE(O().RBtnGrafik3->isEnabled());
    EXPECT_TRUE(O().BtnFooter->isEnabled());

    // Both files there: nothing to report, the preview shows the logo.
    Ok();
    Bild(Grafiken() + "Fehlt.bmp");
    Bild(Grafiken() + "Weg.bmp");
    Zeigen(2);
    EXPECT_TRUE(O().LogoGeladen());
}

// The search accepts another case in the extension alone and returns the spelling found on disk:
// Logo.bmp finds Logo.BMP, while LOGO.bmp finds nothing. A path without extension finds nothing
// either.
TEST_F(OptionGrafik, FilesAreFoundWhateverTheCaseOfTheirExtension)
{
    Bild(Grafiken() + "Logo.BMP");
    Bild(Grafiken() + "Fuss.Bmp");
    Bild(Grafiken() + "klein.bmp");
    struct Fall {
        const char *gesucht, *gefunden;
    } faelle[] = {{"Logo.BMP", "Logo.BMP"}, {"Logo.bmp", "Logo.BMP"}, {"Fuss.bmp", "Fuss.Bmp"},
                  {"klein.bmp", "klein.bmp"}, {"klein.BMP", "klein.bmp"}, {"LOGO.bmp", ""},
                  {"Klein.bmp", ""},          {"Fehlt.bmp", ""},          {"Logo", ""}};
    for (const Fall &f : faelle)
        EXPECT_EQ(GrafikDateiSuchen(Grafiken() + f.gesucht), *f.gefunden ? Grafiken() + f.gefunden : QString())
            << f.gesucht;
    EXPECT_EQ(GrafikDateiSuchen(QString()), QString());

    // A regatta keeps names without extension and finds them again.
    GespeichertUndGeoeffnet("Kiel", ",Logo;Fuss");
    EXPECT_EQ(LogoGrafikDatei, Grafiken() + "Logo.BMP");
    EXPECT_EQ(LogoName, "Logo.BMP");
    EXPECT_EQ(O().EdGrafikName->text(), "Logo.BMP");
    EXPECT_TRUE(O().LogoGeladen());
    EXPECT_EQ(FooterGrafikDatei, Grafiken() + "Fuss.Bmp");
    EXPECT_EQ(O().EdFooterFile->text(), "Fuss.Bmp");
    EXPECT_EQ(GrafikNamen, ",Logo;Fuss");
}

TEST_F(OptionGrafik, OpeningARegattaWithoutGraphicsClearsThoseOfTheRegattaBefore)
{
    Bild(Grafiken() + "Stander.bmp");
    Bild(Grafiken() + "Werbung.bmp");
    GespeichertUndGeoeffnet("Erste", ",Stander;Werbung");
    // Makes sure that the first regatta really left graphics behind; otherwise the empty values
    // below would prove nothing.
    ASSERT_EQ(LogoGrafikDatei, Grafiken() + "Stander.bmp");
    ASSERT_TRUE(O().LogoGeladen());

    DateigruppeNeu();
    // The text with both marks and no names is the proper form for a regatta without graphics.
    GespeichertUndGeoeffnet("Zweite", ",;");
    EXPECT_EQ(GrafikNamen, ",;");
    EXPECT_EQ(LogoName, "");
    EXPECT_EQ(LogoGrafikDatei, "");
    EXPECT_EQ(FooterName, "");
    EXPECT_EQ(FooterGrafikDatei, "");
    EXPECT_EQ(O().EdGrafikName->text(), "");
    EXPECT_EQ(O().EdFooterFile->text(), "");
    EXPECT_FALSE(O().LogoGeladen()) << "the lists print no logo of the other regatta";
    // The graphics folder stays the default for the next regatta with a logo.
    EXPECT_EQ(IniWert("Drucken", "GrafikDir"), Grafiken());
}

// Without the comma and the semicolon it can't be told which graphic a name belongs to. Such a
// text is replaced by ",;", which gives a logo chosen later its place.
TEST_F(OptionGrafik, AGraphicNamesTextWithoutItsMarksReadsAsNone)
{
    Bild(Grafiken() + "Stander.bmp");
    GespeichertUndGeoeffnet("Erste", ",Stander;");
    ASSERT_EQ(LogoName, "Stander.bmp");
    DateigruppeNeu();
    // Stander.bmp still exists in the folder, so the empty logo comes from the missing marks and
    // not from a missing file.
    GespeichertUndGeoeffnet("Kaputt", "Stander");
    EXPECT_EQ(GrafikNamen, ",;");
    EXPECT_EQ(LogoGrafikDatei, "");
    // A logo chosen now is kept.
    Zeigen(2);
    Klick(O().CBGrafik);
    LogoWaehlen(Grafiken() + "Stander.bmp");
    EXPECT_EQ(GrafikNamen, ",Stander;");
}

// Cancel goes back to the graphics the regatta was opened with, not to those of the ini, where
// this test has put no footer.
TEST_F(OptionGrafik, CancelPutsBackTheGraphicsOfTheOpenRegatta)
{
    // The two logos differ in size, so the size of the pixmap tells which of them the preview
    // holds.
    Bild(Grafiken() + "Stander.bmp", QSize(40, 30));
    Bild(Grafiken() + "Werbung.bmp");
    Bild(Grafiken() + "Neu.bmp", QSize(20, 20));
    Bild(Grafiken() + "NeuFuss.bmp");
    // Saved with the regatta, so both boxes are on after opening and the buttons can be used
    // without BeideAn, which would switch them off.
    Setzen("Grafik", true);
    Setzen("WerbeGraf", true);
    GespeichertUndGeoeffnet("Kiel", ",Stander;Werbung");
    const Stand geoeffnet = Jetzt();
    ASSERT_EQ(FooterGrafikDatei, Grafiken() + "Werbung.bmp");

    Zeigen(2);
    LogoWaehlen(Grafiken() + "Neu.bmp");
    FooterWaehlen(Grafiken() + "NeuFuss.bmp");
    ASSERT_EQ(GrafikNamen, ",Neu;NeuFuss");
    ASSERT_EQ(O().Image1->pixmap().size(), QSize(20, 20));
    Abbrechen();
    EXPECT_EQ(GrafikNamen, ",Stander;Werbung");
    EXPECT_EQ(LogoGrafikDatei, Grafiken() + "Stander.bmp");
    EXPECT_EQ(FooterGrafikDatei, Grafiken() + "Werbung.bmp") << "the ini names no footer; the regatta does";
    EXPECT_EQ(O().EdGrafikName->text(), "Stander.bmp");
    EXPECT_EQ(O().EdFooterFile->text(), "Werbung.bmp");
    EXPECT_EQ(O().Image1->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(O().LogoGeladen());
    EXPECT_EQ(Jetzt().namen, geoeffnet.namen);
}

// The two graphics come from different places: the footer from its ini key, the logo from the path
// that is still set. Both are looked up on disk, and a missing one empties its field.
TEST_F(OptionGrafik, ANewRegattaTakesTheFooterOfTheIniAndKeepsAShownLogo)
{
    Bild(Grafiken() + "Banner.BMP");
    Bild(Grafiken() + "Stander.bmp");
    LogoGrafikDatei = Grafiken() + "Stander.bmp";
    // The key says .bmp and the file is .BMP; the path taken over is the one found on disk.
    Ini("Drucken", "FooterGrafik", Grafiken() + "Banner.bmp");
    DateigruppeNeu();
    EXPECT_EQ(FooterGrafikDatei, Grafiken() + "Banner.BMP");
    EXPECT_EQ(O().EdFooterFile->text(), "Banner.BMP");
    EXPECT_EQ(MainForm->OpenDlgFooter.InitialDir, Grafiken());
    EXPECT_EQ(O().EdGrafikName->text(), "Stander.bmp");
    EXPECT_EQ(GrafikNamen, ",;") << "the names stay empty until OK writes them";

    // Without the key and with the logo gone both fields are emptied.
    IniFile(ProgrammIniDatei).DeleteKey("Drucken", "FooterGrafik");
    QFile::remove(Grafiken() + "Stander.bmp");
    // Puts the preview on show by hand, so that it is OptionenLesen that has to take the logo
    // away.
    O().Image1->show();
    OptionenLesen();
    EXPECT_EQ(FooterGrafikDatei, "");
    EXPECT_EQ(O().EdFooterFile->text(), "");
    EXPECT_EQ(O().EdGrafikName->text(), "");
    EXPECT_FALSE(O().LogoGeladen());
}

TEST_F(OptionGrafik, CheckingTheFooterBoxShowsTheNameOfAnExistingFooter)
{
    Bild(Grafiken() + "Werbung.bmp");
    // Path and name are set without touching the dialog. The field therefore stays empty when the
    // dialog is shown and is filled by checking the box.
    FooterGrafikDatei = Grafiken() + "Werbung.bmp";
    FooterName = "Werbung.bmp";
    Zeigen(2);
    EXPECT_EQ(O().EdFooterFile->text(), "");
    Klick(O().CBFooter);
    EXPECT_EQ(O().EdFooterFile->text(), "Werbung.bmp");
    EXPECT_TRUE(O().EdFooterFile->isEnabled());
    // Unchecking disables the field and the button together, so no file can be chosen for a footer
    // that is switched off.
    Klick(O().CBFooter);
    EXPECT_FALSE(O().EdFooterFile->isEnabled());
    EXPECT_FALSE(O().BtnFooter->isEnabled());
}
