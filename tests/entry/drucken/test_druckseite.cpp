// The print page "Drucken" through the whole program: the kinds of list and their options, the
// class and race fields with every message, the per-class print settings, the remark panel, the
// outputs (how many runs, which checks, the clean-up after each, also after a failure) and the
// PDF file.
#include "entry/LaufTestHilfe.h"
#include "entry/drucken/DruckTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/DruckWerte.h"
#include "lists/formulare/CheckListeBoote.h"
#include "lists/formulare/CheckListeStart.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe1Wf.h"
#include "lists/formulare/ErgebnisListe3Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/TeamWertung.h"
#include "lists/formulare/ZieleinlaufBogen.h"
#include "platform/report/Report.h"
#include "platform/text/IniFile.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Tags.h"
#include "scoring/WertListe.h"
#include "store/Filter.h"
#include "support/Bildpruefung.h"
#include "support/WertungTestHilfe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace tmk;
using namespace tmtest;

namespace {

// The carriage return between the two sentences and the blank at the end belong to the expected
// text. The class field test puts it in wherever its table only says "ungueltig".
const QString kUngueltig = QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \r"
                                          "Gültige Klassennummern sind 1 bis 15! ");
const QString kKeineWf = QStringLiteral("Bitte eine Wettfahrt-Nr. eingegeben!");

// Fixture for the print page. The tests drive the program's global forms and tables (FormA,
// MainForm, Option, DataModule2), so the helpers can be static and a test that changes a shared
// report's hooks has to put them back itself.
class Druck : public LaufTest {
protected:
    // The order matters: the base class sets up first, then classes, boats and results are stored,
    // KlassenLaden takes the stored classes over, and only then is the window shown and the page
    // opened.
    void SetUp() override
    {
        LaufTest::SetUp();
        // A fixed program time keeps anything that depends on the clock the same on each run.
        // TearDown lifts it again with an empty date.
        SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // 1 Laser Radial with results of races 1 to 3, 2 a secondary class, 3 without results,
        // 5 and 12 primary classes without boats.
        KlasseAnlegen(1, {{"KlName", "Laser Radial"}, {"Gewert_Wf", "111000000000000"}});
        // Class 2 is the only class with Kl_Art "S", which is what makes the check lists refuse
        // it.
        KlasseAnlegen(2, {{"KlName", "Opti B"}, {"Kl_Art", "S"}});
        // Gewert_Wf has one character for each of the 15 races, and a 1 marks a race as scored.
        // Here that is race 1 alone.
        KlasseAnlegen(3, {{"KlName", "Pirat"}, {"Gewert_Wf", "100000000000000"}});
        KlasseAnlegen(5, {{"KlName", "Finn"}});
        KlasseAnlegen(12, {{"KlName", "J/24"}});
        for (const char *b : {"A", "B", "C", "D", "E"})
            Boot(b, 1, {{"SK1", "2"}});
        Boot("P", 3);
        BeispielErgebnisse();
        // Boat P takes place 1 in race 1, so class 3 can be scored and gets lists of its own.
        // Class 5 is the one that ends with the "no results" warning.
        Rang("P", 1, 1);
        KlassenLaden();
        MainForm->resize(1280, 850);
        MainForm->show();
        // hasFocus is true only for a widget in the active window, and many tests check the focus.
        // The assertion below therefore ends the set-up if the window doesn't become active.
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        // The change handler is called directly after the page is set, so the test starts with the
        // page as the handler prepares it.
        PageControl1Change();
    }
    // Undoes the set-up in reverse: the clock first, the base class last.
    void TearDown() override
    {
        SetProgramNow({});
        LaufTest::TearDown();
    }

    static void Art(int art) { DruckArt(art); }
    static void Aktiv() { HauptfensterAktiv(); }
    static void Weg() { FokusWeg(); }
    // Inside the fixture this name hides the array tmk::Klasse. Tests that mean the class records
    // must therefore write tmk::Klasse[n].
    static void Klasse(const QString &text) { DruckKlasse(text); }
    // "M" typed and these classes ticked in the class choice dialog.
    static void Mehrere(std::initializer_list<int> klassen) { DruckMehrere(BeimDialog, klassen); }
    static void Rennen(const QString &text) { DruckRennen(text); }
    // Lists the numbers of the classes marked for printing. The class number is the index into the
    // array, and the result is ascending, so expected lists have to be written in ascending order,
    // such as {1, 3}.
    static QList<int> Markiert()
    {
        QList<int> k;
        for (int n = 1; n <= 15; ++n)
            if (tmk::Klasse[size_t(n)].DruckWahl)
                k << n;
        return k;
    }
    // The state every output leaves.
    static void Aufgeraeumt()
    {
        // Pending events are handled first, so that a focus change still waiting in the event loop
        // has arrived before the last check reads it.
        QApplication::processEvents();
        EXPECT_EQ(FormA->SpinEdDrKop->Value(), 1);
        // A kind of list may have no report; the substitute 1 then lets the check pass without
        // touching a null pointer.
        EXPECT_EQ(FormA->DruckReport ? FormA->DruckReport->Copies : 1, 1);
        Table &seg = DataModule2->SegDr;
        // SegDr is the exception among the three print tables: it stays open but must lose its
        // order and its filter, while KlassDr and WfDr must be closed.
        EXPECT_TRUE(seg.Active()) << "SegDr stays open";
        EXPECT_EQ(seg.IndexName(), "");
        EXPECT_FALSE(seg.Filtered());
        EXPECT_FALSE(DataModule2->KlassDr.Active());
        EXPECT_FALSE(DataModule2->WfDr.Active());
        EXPECT_TRUE(FormA->EdDrKlNr->hasFocus()) << "the class field has the focus";
    }
    // Counts the runs of a report's outputs.
    struct Zaehler {
        int vorschau = 0, druck = 0;
        // Takes over the report's two "after" hooks, replacing whatever was in them. Where the
        // report comes from DruckReport, choose the kind of list first, because that pointer
        // follows the kind.
        explicit Zaehler(Report &r)
        {
            r.AfterPreview = [this] { ++vorschau; };
            r.AfterPrint = [this] { ++druck; };
        }
    };
    // Printing goes into a PDF file of the test folder.
    void DruckerInDatei() { AppPrinter().setOutputFileName(programDir_.file("drucker.pdf")); }
};

} // namespace

// Goes through the entries in a table. Accepted entries are trimmed and set right-aligned to three
// characters: " 5 " becomes "  5", "12" becomes " 12" and "m" becomes "  M". "07" is refused for
// its form although 7 is in range, while a plain "7" is well formed and gets the other message,
// that the class doesn't exist.
TEST_F(Druck, TheClassFieldTakesANumberOrMAndRefusesTheRest)
{
    Art(235);
    struct Fall {
        const char *getippt;
        const char *meldung; // nullptr: taken
        const char *feld, *name;
    } const faelle[] = {
        {" 5 ", nullptr, "  5", "Finn"},
        {"12", nullptr, " 12", "J/24"},
        {"m", nullptr, "  M", " >> Mehrere Klassen <<"},
        {"M", nullptr, "  M", " >> Mehrere Klassen <<"},
        {"07", "ungueltig", "", ""},
        {"16", "ungueltig", "", ""},
        {"1x", "ungueltig", "", ""},
        {"12x", "ungueltig", "", ""},
        {"0", "ungueltig", "", ""},
        {"7", "Die Klassen-Nr. 7 existiert nicht!", "", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        // The answer has to be queued before the text is entered, because the message box opens
        // during Klasse().
        if (f.meldung)
            Dlg().Expect({MrOk, QLatin1String(f.meldung) == "ungueltig" ? kUngueltig : QString::fromUtf8(f.meldung),
                          {}, MsgKind::Error, MsgButtons::Ok});
        // "M" opens the class choice dialog, which is cancelled here. The field still keeps "  M"
        // and the outputs are unlocked, as the table expects for both spellings.
        if (QString::fromUtf8(f.getippt).toUpper() == "M")
            BeimDialog([](QWidget *m) {
                ASSERT_EQ(m, DlgMehrKl);
                QTest::mouseClick(DlgMehrKl->CancelBtn, Qt::LeftButton);
            });
        Klasse(QString::fromUtf8(f.getippt));
        EXPECT_EQ(FormA->EdDrKlNr->text(), QString::fromUtf8(f.feld));
        EXPECT_EQ(FormA->EdDrKlName->text(), QString::fromUtf8(f.name));
        EXPECT_EQ(FormA->BtnDrPrev->isEnabled(), f.meldung == nullptr) << "a valid class unlocks the outputs";
        if (f.meldung) {
            EXPECT_TRUE(FormA->EdDrKlNr->hasFocus());
        }
    }
    // Leaving the field unchanged, or empty, does nothing.
    Klasse("5");
    // The field needs the focus before it can lose it. No dialog is expected here, and the mark on
    // class 5 stays as it was.
    FormA->EdDrKlNr->setFocus();
    Weg();
    EXPECT_EQ(FormA->EdDrKlNr->text(), "  5");
    EXPECT_EQ(Markiert(), QList<int>{5});
}

TEST_F(Druck, SecondaryClassesAreRefusedForTheCheckLists)
{
    // For these kinds only primary classes count. A refused entry empties the number and the name,
    // so the next kind starts with an empty field.
    for (const int art : {11, 21, 22, 23, 24, 25, 26}) {
        SCOPED_TRACE(art);
        Art(art);
        Dlg().Expect({MrOk,
                      QStringLiteral("Die Klassen-Nr. 2 gehört zu einer Sekundär-Klasse!\r"
                                     "Für den gewählten Listentyp sind nur Primär-Klassen zulässig."),
                      {}, MsgKind::Error, MsgButtons::Ok});
        Klasse("2");
        EXPECT_EQ(FormA->EdDrKlNr->text(), "");
        EXPECT_EQ(FormA->EdDrKlName->text(), "");
        EXPECT_FALSE(FormA->BtnDrPrev->isEnabled());
    }
    // The result lists take it; the kind changed with the class in the field checks it again.
    Art(12);
    Klasse("2");
    EXPECT_EQ(FormA->EdDrKlName->text(), "Opti B");
    // Changing the kind brings no message by itself. The refusal is queued for the moment the
    // field is left, and only after that is the number gone.
    Art(21);
    Dlg().ExpectBoxContaining("gehört zu einer Sekundär-Klasse!");
    FormA->EdDrKlNr->setFocus();
    Weg();
    QApplication::processEvents();
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
}

// The pick list depends on the kind: 21 leaves out the secondary class 2, while 23 shows it and
// relies on the check afterwards. Each line is the number right-aligned to two characters, a tab
// and the name, with the "M" line first.
TEST_F(Druck, ThePickListOffersPrimaryClassesWhereOnlyTheyCount)
{
    struct Fall {
        int art;
        QStringList zeilen;
    } const faelle[] = {
        {21, {" M\t>> Mehrere Klassen <<", " 1\tLaser Radial", " 3\tPirat", " 5\tFinn", "12\tJ/24"}},
        {23, {" M\t>> Mehrere Klassen <<", " 1\tLaser Radial", " 2\tOpti B", " 3\tPirat", " 5\tFinn", "12\tJ/24"}},
    };
    for (const Fall &f : faelle) {
        Art(f.art);
        QTest::mouseDClick(FormA->EdDrKlNr, Qt::LeftButton);
        EXPECT_TRUE(FormA->LBoxDrKlNr->isVisible());
        EXPECT_EQ(FormA->LBoxDrKlNr->Items(), f.zeilen) << f.art;
    }
    // Kind 23 offers the secondary class and the check refuses it.
    Dlg().ExpectBoxContaining("gehört zu einer Sekundär-Klasse!");
    // The argument is the index in the list of kind 23, the last one opened above: 0 is "M", 1 is
    // class 1 and 2 is the secondary class 2.
    LBoxDrKlNrClick(2);
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
    EXPECT_FALSE(FormA->LBoxDrKlNr->isVisible());
    QTest::mouseDClick(FormA->EdDrKlNr, Qt::LeftButton);
    // Index 4 is class 5 and not class 4, because the list holds only classes that exist: M, 1, 2,
    // 3, 5, 12.
    LBoxDrKlNrClick(4);
    EXPECT_EQ(FormA->EdDrKlNr->text(), "  5");
    EXPECT_EQ(FormA->EdDrKlName->text(), "Finn");
}

// For kinds 13 and 14 the number typed doesn't narrow the list, so the name field says "Alle
// Klassen" instead of "Pirat".
TEST_F(Druck, ClubAndFeeListsCoverAllClasses)
{
    for (const int art : {13, 14}) {
        Art(art);
        Klasse("3");
        EXPECT_EQ(FormA->EdDrKlName->text(), "Alle Klassen");
    }
}

TEST_F(Druck, TheTeamListWantsOneClassMarkedForTeams)
{
    Art(240);
    // Two refusals with texts of their own: "M" is turned down because the team list needs exactly
    // one class, and class 1 because its record lacks the team mark. After both, the outputs are
    // locked and TeamWertungGewaehlt stays false.
    Dlg().Expect({MrOk,
                  QStringLiteral("Zum Druck der Ergebnisliste für \"Teamwertung\" geben Sie bitte die Klassennummer "
                                 "ein!\r\"M\" für \"Mehrere Klassen ist hier nicht zulässig!."),
                  {}, MsgKind::Error, MsgButtons::Ok});
    Klasse("M");
    EXPECT_FALSE(FormA->BtnDrPrev->isEnabled());
    Dlg().Expect({MrOk,
                  QStringLiteral("Diese Klasse ist nicht als \"Teamwertung\" gekennzeichnet!\r"
                                 "Bitte setzen Sie dieses Kennzeichen in der Funktion \"Klassen\"."),
                  {}, MsgKind::Error, MsgButtons::Ok});
    Klasse("1");
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
    EXPECT_FALSE(FormA->BtnDrPrev->isEnabled());
    EXPECT_FALSE(TeamWertungGewaehlt);
}

TEST_F(Druck, TheButtonsOfEachKind)
{
    // One flag covers preview, print and PDF, since these three buttons go together for each kind
    // in the table. Text and HTML are separate: 249 and 250 have HTML but no text file, and 248
    // has only the two file outputs.
    struct Fall {
        int art;
        bool vorschau, datei, html;
    } const faelle[] = {
        {11, true, false, false}, {12, true, true, true}, {13, true, false, false}, {14, true, false, false},
        {21, true, false, false}, {22, true, false, false}, {25, true, false, false}, {26, true, false, false},
        {248, false, true, true}, {249, true, false, true}, {250, true, false, true}, {131, true, true, true},
        {233, true, true, true}, {235, true, true, true}, {246, true, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        Art(f.art);
        // The number passed to Art must arrive in the global Listenart.
        EXPECT_EQ(Listenart, f.art);
        Klasse("1");
        TFormA &a = *FormA;
        EXPECT_EQ(a.BtnDrPrev->isEnabled(), f.vorschau);
        EXPECT_EQ(a.BtnDrDruck->isEnabled(), f.vorschau);
        EXPECT_EQ(a.BtnDrPdf->isEnabled(), f.vorschau) << "the PDF file where printing is";
        EXPECT_EQ(a.BtnDrDatei->isEnabled(), f.datei);
        EXPECT_EQ(a.BtnDrHTML->isEnabled(), f.html);
        // The number of copies is hidden for 248 alone, the kind that can't be printed.
        EXPECT_EQ(a.SpinEdDrKop->isVisibleTo(&a), f.art != 248);
    }
}

TEST_F(Druck, OptionsShownPerKind)
{
    TFormA &f = *FormA;
    // Each flag stands for one control or group box, in the order of the checks below. The flag
    // ende, for example, is GrBoxDr1, shown for 131, 235 and 240, and team is the discard field,
    // shown for 240 alone.
    struct Fall {
        int art;
        bool rennen, leer, spalten, boote, ergebnis, ende, drucken, team;
    } const faelle[] = {
        {11, false, true, false, false, false, false, false, false},
        {22, false, false, true, true, false, false, false, false},
        {25, true, false, false, false, false, false, false, false},
        {131, true, false, false, false, false, true, false, false},
        {235, false, false, false, false, true, true, false, false},
        {240, false, false, false, false, true, true, false, true},
        {249, false, false, false, false, false, false, true, false},
        {248, false, false, false, false, false, false, false, false},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.art);
        Art(c.art);
        // isVisibleTo asks whether the control would be shown if the form were, so the answer
        // doesn't depend on the window being on screen.
        EXPECT_EQ(f.EdDrWfNr->isVisibleTo(&f), c.rennen);
        EXPECT_EQ(f.SpinEdDrLeerZ->isVisibleTo(&f), c.leer);
        EXPECT_EQ(f.CbDrSpalt->isVisibleTo(&f), c.spalten);
        EXPECT_EQ(f.SpinEdDrBoote->isVisibleTo(&f), c.boote);
        EXPECT_EQ(f.CbDrErg->isVisibleTo(&f), c.ergebnis);
        EXPECT_EQ(f.GrBoxDr1->isVisibleTo(&f), c.ende);
        EXPECT_EQ(f.GrBoxDr3->isVisibleTo(&f), c.drucken);
        EXPECT_EQ(f.SpinEdTeamStreich->isVisibleTo(&f), c.team);
    }
    Art(24);
    EXPECT_TRUE(f.Description->toPlainText().startsWith("Liste für Bahnmarken-Kontrolle  o h n e  Segelnummern.\n \n"));
    Art(248);
    EXPECT_TRUE(f.Description->toPlainText().startsWith("Text-Datei für Urkundendruck."));
}

// The certificate file's description reads sentence by sentence: each sentence on a line of its
// own, no run of blanks that would push a sentence's end onto the next line.
TEST_F(Druck, TheCertificateFileIsDescribedSentenceBySentence)
{
    Art(248);
    const QString text = FormA->Description->toPlainText();
    EXPECT_EQ(text.split(QLatin1Char('\n')),
              (QStringList{"Text-Datei für Urkundendruck.",
                           "Hier werden Ergebnisdaten, die für das Drucken von Urkunden sinnvoll sein können, in eine "
                           "Text-Datei mit Tabs als Feldbegrenzer geschrieben.",
                           "Auf einem Drucker können diese Daten an dieser Stelle nicht ausgegeben werden."}));
    EXPECT_FALSE(text.contains("  ")) << text.toStdString();
}

// Alt with a letter reaches one control of the page: no two shown controls share a mnemonic, for
// any kind of list (the menu bar's counted too).
TEST_F(Druck, EveryMnemonicOfThePageReachesOneControl)
{
    // Kind 240 accepts only a class marked for teams, and the set-up has none. Without class 4 the
    // loop would run into the refusal message.
    KlasseAnlegen(4, {{"KlName", "Team-Cup"}, {"TeamWertung", true}});
    KlassenLaden();
    // Returns the letter after a single "&" in lower case, or a null character if there is none. A
    // doubled "&&" is a literal ampersand: in "Start && &Ziel" both signs of the pair are skipped
    // and the result is "z". A lone "&" at the very end is ignored.
    auto buchstabe = [](const QString &text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            // Together with the loop's own step this jumps over both characters of "&&", so the
            // second one isn't taken for the start of a mnemonic.
            ++i;
        }
        return {};
    };
    for (auto it = FormA->ListenKnoepfe.cbegin(); it != FormA->ListenKnoepfe.cend(); ++it) {
        const int art = Tag(it.value());
        // Kind 15 is the receipt button, which shows a message and falls back to another kind
        // instead of staying selected.
        if (art == 15)
            continue;
        SCOPED_TRACE(art);
        Art(art);
        Klasse(art == 240 ? "4" : "1");
        // Collects for each letter the texts or names of all that answer to it. More than one
        // entry under a letter is a clash, and the failure message lists them.
        QMap<QChar, QStringList> wer;
        for (QAction *a : MainForm->menuBar()->actions())
            if (const QChar c = buchstabe(a->text()); !c.isNull())
                wer[c] << a->text();
        for (QWidget *w : FormA->TSheetDrucken->findChildren<QWidget *>()) {
            // Controls hidden for this kind are left out, so two of them may share a letter as
            // long as they aren't shown together.
            if (!w->isVisibleTo(FormA->TSheetDrucken))
                continue;
            QString text;
            // Buttons count by their text, group boxes by their title, and labels only if they
            // have a buddy, because a label passes its mnemonic on to that widget. All other
            // widgets leave the text empty and drop out below.
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
                text = l->text();
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                text = g->title();
            if (const QChar c = buchstabe(text); !c.isNull())
                wer[c] << w->objectName();
        }
        for (auto b = wer.cbegin(); b != wer.cend(); ++b)
            EXPECT_EQ(b.value().size(), 1) << "Alt+" << QString(b.key()).toStdString() << ": "
                                           << b.value().join(", ").toStdString();
    }
}

// A class stands in the field when another kind of list is chosen: the name field and the
// buttons follow the new kind at once, without the field being left.
TEST_F(Druck, AnotherKindTakesTheClassInTheFieldAtOnce)
{
    TFormA &f = *FormA;
    // The state of the output buttons in a fixed order: preview, print, PDF, text, HTML. The
    // expected lists below follow it.
    auto knoepfe = [&f] {
        return QList<bool>{f.BtnDrPrev->isEnabled(), f.BtnDrDruck->isEnabled(), f.BtnDrPdf->isEnabled(),
                           f.BtnDrDatei->isEnabled(), f.BtnDrHTML->isEnabled()};
    };
    for (const int vorher : {13, 14}) {
        SCOPED_TRACE(vorher);
        Art(vorher);
        Klasse("3");
        ASSERT_EQ(f.EdDrKlName->text(), "Alle Klassen");
        // Only the kind is changed here; the field isn't left. Name, buttons and marks must
        // already fit class 3 under the new kind.
        Art(248);
        EXPECT_EQ(f.EdDrKlNr->text(), "  3");
        EXPECT_EQ(f.EdDrKlName->text(), "Pirat");
        EXPECT_EQ(knoepfe(), (QList<bool>{false, false, false, true, true})) << "the certificate file's buttons";
        EXPECT_EQ(Markiert(), QList<int>{3});
        // Leaving the field now checks nothing again.
        f.EdDrKlNr->setFocus();
        Weg();
        EXPECT_EQ(f.EdDrKlName->text(), "Pirat");
        // And back: the club list covers all classes again.
        Art(vorher);
        EXPECT_EQ(f.EdDrKlName->text(), "Alle Klassen");
        EXPECT_EQ(knoepfe(), (QList<bool>{true, true, true, false, false}));
    }

    // "M" keeps the classes ticked, without the choice dialog again.
    Art(13);
    Mehrere({1, 3});
    // No answer is queued for the choice dialog, so the marks on 1 and 3 have to survive the
    // change of kind by themselves.
    Art(248);
    EXPECT_EQ(f.EdDrKlName->text(), " >> Mehrere Klassen <<");
    EXPECT_EQ(Markiert(), (QList<int>{1, 3}));
    EXPECT_EQ(knoepfe(), (QList<bool>{false, false, false, true, true}));

    // A class the new kind refuses: the outputs are locked at once, the message comes on leaving.
    Art(12);
    Klasse("2");
    ASSERT_TRUE(f.BtnDrPrev->isEnabled());
    Art(21);
    // Name and buttons are cleared at once, but the number is still in the field. It goes only
    // when the field is left and the message has been answered.
    EXPECT_EQ(f.EdDrKlName->text(), "");
    EXPECT_EQ(knoepfe(), (QList<bool>{false, false, false, false, false}));
    Dlg().ExpectBoxContaining("gehört zu einer Sekundär-Klasse!");
    f.EdDrKlNr->setFocus();
    Weg();
    EXPECT_EQ(f.EdDrKlNr->text(), "");

    // "M" for the team list as well.
    Art(13);
    Mehrere({1, 3});
    // The team list doesn't accept "M", so the preview is locked straight away. The field isn't
    // left here, hence no message is queued.
    Art(240);
    EXPECT_FALSE(f.BtnDrPrev->isEnabled());
}

TEST_F(Druck, TheReceiptButtonSendsTheUserToTheSailorsPage)
{
    Dlg().Expect({MrOk,
                  QStringLiteral("Zum Drucken von Quittungen gehen Sie bitte in die Funktion  \"Segler\" !\r"
                                 "Markieren Sie dort im Datengitter den Segler, für den eine Quittung gedruckt "
                                 "werden soll.\rDen Druck starten Sie über Menü  \"Bearbeiten - Quittung\" ."),
                  {}, MsgKind::Information, MsgButtons::Ok});
    // The main button comes first, then its sub-button for the receipts. Since that one leads to
    // no list, the page must return to kind 12 with that kind's button checked.
    FormA->RBtnRep1->click();
    FormA->ListenKnoepfe.value("RBtnRep1_5")->click();
    EXPECT_EQ(Listenart, 12);
    EXPECT_TRUE(FormA->ListenKnoepfe.value("RBtnRep1_2")->isChecked());
}

TEST_F(Druck, ResultStatusAndEndOfListBoxesAreKeptPerClass)
{
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    // The box knows fewer states than the table can hold: 3 is shown as its first entry, index 0.
    k.FieldByName("Erg_Status").SetAsInteger(3);
    // DrProtokoll is a sum of the ticked boxes: 1 for CbDrWind, 2 for CbDrWfZeit and 4 for
    // CbDrRegHinweis. The 5 is 1 + 4, so the middle box stays empty.
    k.FieldByName("DrProtokoll").SetAsInteger(5);
    k.Post();
    Art(235);
    Klasse("1");
    EXPECT_EQ(FormA->CbDrErg->currentIndex(), 0) << "3 reads as the provisional result";
    EXPECT_TRUE(FormA->CbDrWind->isChecked());
    EXPECT_FALSE(FormA->CbDrWfZeit->isChecked());
    EXPECT_TRUE(FormA->CbDrRegHinweis->isChecked());

    // Several classes: a tick writes the sum into every marked class.
    tmk::Klasse[3].DruckWahl = true;
    // The marks are set directly in the class records, which stands in for a choice through the
    // dialog. Classes 1 and 3 are now marked, 5 is not.
    tmk::Klasse[1].DruckWahl = true;
    // Ticking this box adds 2 to the 5 shown, and the new sum 7 goes into both marked classes.
    // Class 3 had no value of its own and takes the whole sum, not just the changed box.
    FormA->CbDrWfZeit->click();
    EXPECT_EQ(KlText(1, "DrProtokoll"), "7");
    EXPECT_EQ(KlText(3, "DrProtokoll"), "7");
    EXPECT_EQ(KlText(5, "DrProtokoll"), "");

    FormA->CbDrErg->setFocus();
    // The End key selects the last entry, and the choice is written as status 2 to both marked
    // classes.
    QTest::keyClick(FormA->CbDrErg, Qt::Key_End);
    EXPECT_EQ(KlText(1, "Erg_Status"), "2");
    EXPECT_EQ(KlText(3, "Erg_Status"), "2");
    // Loading a class writes nothing back.
    Klasse("5");
    // Filling the boxes for class 5 must not count as a choice by the user; otherwise its empty
    // fields would hold values now.
    EXPECT_EQ(KlText(5, "Erg_Status"), "");
    EXPECT_EQ(KlText(5, "DrProtokoll"), "");
}

TEST_F(Druck, TheRemarkPanelKeepsTheClassRemark)
{
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    k.FieldByName("KlHinweis").SetAsString("Wettfahrt 2 nach Protest neu gewertet.");
    k.Post();
    Art(233);
    Klasse("1");
    TFormA &f = *FormA;
    ASSERT_TRUE(f.PaDrHinweis->isVisible());
    EXPECT_EQ(f.MemoDrHinweis->toPlainText(), "Wettfahrt 2 nach Protest neu gewertet.");
    // The save and cancel buttons are enabled only while the text differs from what was loaded or
    // saved. Loading the remark must therefore leave them disabled.
    EXPECT_FALSE(f.BtnDrHwSpei->isEnabled());
    f.MemoDrHinweis->setFocus();
    QTest::keyClick(f.MemoDrHinweis, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.MemoDrHinweis, " Neu.");
    EXPECT_TRUE(f.BtnDrHwSpei->isEnabled());
    EXPECT_TRUE(f.BtnDrHwAbr->isEnabled());
    f.BtnDrHwAbr->click();
    EXPECT_EQ(f.MemoDrHinweis->toPlainText(), "Wettfahrt 2 nach Protest neu gewertet.");
    EXPECT_FALSE(f.BtnDrHwSpei->isEnabled());
    QTest::keyClicks(f.MemoDrHinweis, "Achtung: ");
    f.BtnDrHwSpei->click();
    // Only the presence of the new words is checked, so the test doesn't depend on where the
    // cursor stands after the cancel.
    EXPECT_TRUE(KlText(1, "KlHinweis").contains("Achtung: "));
    EXPECT_FALSE(f.BtnDrHwAbr->isEnabled());

    // 250 characters: the warning, and nothing beyond is taken.
    Dlg().Expect({MrOk,
                  QStringLiteral("Sie haben für diesen Hinweis 250 Zeichen eingegeben.\r"
                                 "Dies ist leider die maximal mögliche Anzahl!"),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    f.MemoDrHinweis->selectAll();
    // The first character replaces the selected remark, so the count starts from nothing: of 252
    // characters typed, 250 stay.
    QTest::keyClicks(f.MemoDrHinweis, QString(252, 'x'));
    EXPECT_EQ(f.MemoDrHinweis->toPlainText().size(), 250);

    // The entry lists have no remark.
    Art(12);
    Klasse("1");
    EXPECT_FALSE(f.PaDrHinweis->isVisible());
}

TEST_F(Druck, TheRaceFieldTakesARaceThatWasScored)
{
    Art(131);
    Klasse("1");
    EXPECT_TRUE(FormA->EdDrWfNr->hasFocus()) << "the single-race list wants its race";
    const QString ungueltig = QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \r"
                                             "Gültige Wettfahrt-Nrn. sind 1 bis 15 !");
    // The same forms are refused as in the class field: out of range, zero, trailing letters and a
    // leading zero.
    for (const char *text : {"16", "0", "1x", "12x", "07"}) {
        Dlg().Expect({MrOk, ungueltig, {}, MsgKind::Error, MsgButtons::Ok});
        Rennen(text);
        EXPECT_EQ(FormA->EdDrWfNr->text(), "") << text;
    }
    // Race 4 is within 1 to 15, but the fourth character of class 1's "111000000000000" is 0, so
    // it gets the message about scoring instead of the one about the range.
    Dlg().Expect({MrOk,
                  QStringLiteral("WARNUNG !\rDie Wettfahrt 4 wurde in der Funktion \"Wertung\" nicht gewertet.\r"
                                 "Die Wettfahrt, die für diese Ergebnisliste ausgewählt wird, muß auch in der "
                                 "Funktion \"Wertung\" markiert sein."),
                  {}, MsgKind::Error, MsgButtons::Ok});
    Rennen("4");
    EXPECT_EQ(FormA->EdDrWfNr->text(), "");
    EXPECT_TRUE(FormA->EdDrWfNr->hasFocus());
    // Surrounding blanks are removed. Unlike the class number, the race number isn't padded.
    Rennen(" 3 ");
    EXPECT_EQ(FormA->EdDrWfNr->text(), "3");
}

TEST_F(Druck, ChecksBeforeAnyOutput)
{
    Art(22);
    Klasse("1");
    // Zero boats is refused before any output. Kinds 22 and 24 share this field but have a message
    // each, and the check is tried once through preview and once through print.
    FormA->SpinEdDrBoote->SetValue(0);
    Dlg().Expect({MrOk, QStringLiteral("Bitte die max. Anzahl Boote für den Zieleinlauf eingegeben!"), {},
                  MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrPrev->click();
    Art(24);
    Klasse("1");
    FormA->SpinEdDrBoote->SetValue(0);
    Dlg().ExpectBox(QStringLiteral("Bitte die max. Anzahl Boote für die Bahnmarken-Kontrolle eingegeben!"));
    FormA->BtnDrDruck->click();
    // The focus is read only after the pending events have been handled. It must be on the field
    // to be corrected, not on the button just clicked.
    QApplication::processEvents();
    EXPECT_TRUE(FormA->SpinEdDrBoote->hasFocus()) << "the faulty field";
    FormA->SpinEdDrBoote->SetValue(5);
    Dlg().QueuePreview();
    FormA->BtnDrPrev->click();
    Aufgeraeumt();

    // The race field is still empty, so the single-race list stops with the same message whether
    // the preview or the text file was asked for.
    Art(131);
    Klasse("1");
    Dlg().Expect({MrOk, kKeineWf, {}, MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrPrev->click();
    Dlg().ExpectBox(kKeineWf);
    FormA->BtnDrDatei->click();
    QApplication::processEvents();
    EXPECT_TRUE(FormA->EdDrWfNr->hasFocus());
}

TEST_F(Druck, EachKindRunsOnceOrOncePerMarkedClass)
{
    // Real print runs happen below; sending them to a file makes the test independent of an
    // installed printer.
    DruckerInDatei();
    tmk::Klasse[1].Anz_Segler = 5;
    // With classes 1, 3 and 5 marked, kinds 21 and 22 put all of them into one run, while 23, 24
    // and 26 start a run for each class, which makes three.
    struct Fall {
        int art;
        int vorschauen, drucke;
    } const faelle[] = {{21, 1, 1}, {23, 3, 3}, {24, 3, 3}, {26, 3, 3}, {22, 1, 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        Art(f.art);
        Mehrere({1, 3, 5});
        // Kinds 22 and 24 refuse to start with 0 boats; the value does no harm to the others.
        FormA->SpinEdDrBoote->SetValue(10);
        Zaehler z(*FormA->DruckReport);
        for (int i = 0; i < f.vorschauen; ++i)
            Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        Aufgeraeumt();
        // Three copies must not turn into three runs: the counter still has to show one run for
        // kind 21 and three for 23. Aufgeraeumt then checks that the number is back at 1.
        FormA->SpinEdDrKop->SetValue(3);
        FormA->BtnDrDruck->click();
        EXPECT_EQ(z.vorschau, f.vorschauen);
        EXPECT_EQ(z.druck, f.drucke);
        Aufgeraeumt();
    }
}

TEST_F(Druck, AResultListIsScoredForEachMarkedClassWithResults)
{
    Art(235);
    Mehrere({1, 3, 5});
    Zaehler z(Rep4Wf2zForm->QuickRep1);
    QStringList titel;
    // The page is read inside the preview, because the same form is filled again for class 3 and
    // its first result would be gone after the click.
    Dlg().QueuePreview([&](const PreviewRequest &) {
        titel << Rep4Wf2zForm->QuickRep1.Model().Pages[0].Find("tiLaTitel")->Text;
        // Five records are the boats A to E of class 1, and the head of the list is the leader, A.
        EXPECT_EQ(AnzWertSaetze, 5) << "the class is scored for the list";
        EXPECT_EQ(WertListeKopf->SSNr, SSNr("A"));
    });
    Dlg().QueuePreview([&](const PreviewRequest &) {
        titel << Rep4Wf2zForm->QuickRep1.Model().Pages[0].Find("tiLaTitel")->Text;
    });
    // Class 5 has no results: the scoring's warning and no list.
    Dlg().Expect({MrOk, QStringLiteral("Für die Klassen-Nr. 5  wurden bisher keine Ergebnisse eingegeben!"), {},
                  MsgKind::Warning, MsgButtons::Ok});
    FormA->BtnDrPrev->click();
    EXPECT_EQ(titel, (QStringList{"Vorläufiges Zwischenergebnis:  Laser Radial", "Vorläufiges Zwischenergebnis:  Pirat"}));
    EXPECT_EQ(z.vorschau, 2);
    // The classes are processed in ascending order, so 5 is the last one touched although it
    // produced no list.
    EXPECT_EQ(AktKlNr, 5) << "the last class processed";
    Aufgeraeumt();
}

TEST_F(Druck, TheResultListsOfRacesFromThePage)
{
    // The single-race list of race 2 (B 1, A 2, D 3, C 4, E DNS): scored for that race alone,
    // E placed behind the four finishers.
    Art(131);
    Klasse("1");
    Rennen("2");
    // The umpire is entered (the options' box shows the regatta's field).
    Table &regatta = DataModule2->Regatta;
    // The regatta record is changed through its table, and the assertion makes sure the option box
    // has followed before the list relies on it.
    regatta.First();
    regatta.Edit();
    regatta.FieldByName("Schiedsrichter").SetAsBoolean(true);
    regatta.Post();
    ASSERT_TRUE(Option->CBSchiedsrichter->isChecked());
    QStringList titel, plaetze, wfLtr;
    Dlg().QueuePreview([&](const PreviewRequest &) {
        const ModelPage &p = Rep1Wf1zForm->QuickRep1.Model().Pages[0];
        titel << p.Find("tiLaTitel")->Text;
        wfLtr << p.Find("tiLaWfL")->Text;
        for (const PageItem *it : p.FindAll("dtLaPlatz"))
            plaetze << it->Text;
    });
    FormA->BtnDrPrev->click();
    EXPECT_EQ(titel, QStringList{"Ergebnis Wettfahrt 2:  Laser Radial"});
    EXPECT_EQ(wfLtr, QStringList{"Schiedsr: "}) << "the options' umpire box reaches the list";
    // E has no finishing place in race 2 but still gets a number: four finishers take 1 to 4 and E
    // comes fifth.
    EXPECT_EQ(plaetze, (QStringList{"1", "2", "3", "4", "5"}));
    Aufgeraeumt();

    // The list of 15 races: the points of every scored race.
    Art(246);
    Klasse("1");
    QStringList rennen1;
    Dlg().QueuePreview([&](const PreviewRequest &) {
        // The column holds the points of race 1, with a decimal comma and a blank at the end. A
        // boat without a place shows its code instead, here "DNF" for E.
        for (const PageItem *it : Rep12Wf2zForm->QuickRep1.Model().Pages[0].FindAll("dtLaPk1"))
            rennen1 << it->Text;
    });
    FormA->BtnDrPrev->click();
    EXPECT_EQ(rennen1, (QStringList{"1,0 ", "2,0 ", "3,0 ", "4,0 ", "DNF"}));
    Aufgeraeumt();
}

TEST_F(Druck, AListTooNarrowForTheScoredRacesAsksFirst)
{
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    // Five races count as scored now. The lines below supply the results for 4 and 5, since the
    // examples cover only races 1 to 3.
    k.FieldByName("Gewert_Wf").SetAsString("111110000000000");
    k.Post();
    // The place follows from the letter: "A" gives 1, "B" 2, up to "D" with 4, the same in both
    // races. E gets the code DNC instead.
    for (const char *b : {"A", "B", "C", "D"})
        for (int w = 4; w <= 5; ++w)
            Rang(b, w, 1 + QString(b).at(0).unicode() - 'A');
    Code("E", 4, "DNC");
    Code("E", 5, "DNC");
    Art(233);
    Klasse("1");
    const QString frage = QStringLiteral("Der gewählte Listentyp ist für die Anzahl der gewerteten Wettfahrten zu klein!\r"
                                         "Einige Wettfahrtergebisse werden auf der Liste fehlen.\r\r"
                                         "Möchten Sie die Liste trotzdem drucken?");
    // No must end the output. No preview is queued for this click; only the second one, answered
    // with Yes, has one.
    Dlg().Expect({MrNo, frage, {}, MsgKind::Warning, MsgButtons::YesNo});
    FormA->BtnDrPrev->click();
    Dlg().Expect({MrYes, frage, {}, MsgKind::Warning, MsgButtons::YesNo}).QueuePreview();
    FormA->BtnDrPrev->click();
    // Race 5 fits the 6-race list.
    Art(245);
    Klasse("1");
    Dlg().QueuePreview();
    FormA->BtnDrPrev->click();
    Aufgeraeumt();
}

TEST_F(Druck, TheTeamCountOfTheTeamList)
{
    KlasseAnlegen(4, {{"KlName", "Team-Cup"}, {"TeamWertung", true}, {"Gewert_Wf", "100000000000000"}});
    // Team 1 has two boats and team 2 has three. An empty team and "0" both mean no team, so T6
    // and T7 must not disturb the count.
    struct Boot_ {
        const char *snr, *team;
    } const boote[] = {{"T1", "1"}, {"T2", "1"}, {"T3", "2"}, {"T4", "2"}, {"T5", "2"}, {"T6", ""}, {"T7", "0"}};
    for (const Boot_ &b : boote) {
        Boot(b.snr, 4, {{"Team", b.team}});
        // The place is the digit in the sail number: mid(1) of "T3" is "3", so T3 comes third.
        Rang(b.snr, 1, QString(b.snr).mid(1).toInt());
    }
    KlassenLaden();
    Art(240);
    Klasse("4");
    ASSERT_TRUE(TeamWertungGewaehlt);
    EXPECT_TRUE(FormA->SpinEdTeamStreich->isEnabled());
    EXPECT_FALSE(FormA->CbDrWind->isEnabled());
    EXPECT_FALSE(FormA->CbDrWfZeit->isEnabled());

    // Two discards: team 1 has two boats, so nothing is produced.
    FormA->SpinEdTeamStreich->SetValue(2);
    // The limit is "equal or fewer": team 1 with two boats and two discards would have none left
    // to count, so the list is refused before any table is opened.
    Dlg().Expect({MrOk,
                  QStringLiteral("Bei mindestens einem Team ist die Zahl der Boote des Teams\r"
                                 "gleich oder kleiner als die Team-Streicher!\r"
                                 "Bitte reduzieren Sie die Anzahl der Streicher."),
                  {}, MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrPrev->click();
    EXPECT_FALSE(DataModule2->KlassDr.Active()) << "a failed check opens nothing";

    FormA->SpinEdTeamStreich->SetValue(1);
    // The counts are checked while the list is shown. Boats less discards gives 2 - 1 = 1 for team
    // 1 and 3 - 1 = 2 for team 2; index 3 has no boats and stays 0.
    Dlg().QueuePreview([](const PreviewRequest &) {
        EXPECT_TRUE(TeamsVorhanden);
        EXPECT_EQ(TeamBootZahl[1], 1);
        EXPECT_EQ(TeamBootZahl[2], 2) << "a team of 3 less one discard";
        EXPECT_EQ(TeamBootZahl[3], 0);
    });
    FormA->BtnDrPrev->click();
    Aufgeraeumt();

    // A team number that is none stops the count with the boat named.
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("T6")));
    s.Edit();
    // Team numbers end at 8, so 9 is refused, unlike the empty field T6 had before. The print
    // button is used this time, so the check is seen to cover more than the preview.
    s.FieldByName("Team").SetAsString("9");
    s.Post();
    Dlg().Expect({MrOk,
                  QStringLiteral("Das Boot mit der Segel-Nr. \"T6\" hat die ungültige Team-Nr. \"9\"!\r"
                                 "Gültige Team-Nummern sind 1 bis 8."),
                  {}, MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrDruck->click();
}

TEST_F(Druck, APreviewThatFailsShowsItsNumberAndTheOthersGoOn)
{
    // The error number depends on the kind of list: 404, 402 or 403. The last column is how many
    // further runs must follow the failed one; with 1 and 3 marked, class 3 still gets its list
    // after class 1 has failed.
    struct Fall {
        int art;
        const char *klassen;
        int nummer, weitere;
    } const faelle[] = {{21, "1", 404, 0}, {26, "M", 402, 1}, {235, "M", 403, 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        Art(f.art);
        if (QLatin1String(f.klassen) == "M")
            Mehrere({1, 3});
        else
            Klasse(QString::fromLatin1(f.klassen));
        Report &r = *FormA->DruckReport;
        int laeufe = 0;
        // The report's own handler is kept: later runs still call it, and it is put back at the
        // end because the reports are shared between tests.
        const auto eigenes = r.BeforePrint;
        r.BeforePrint = [&, eigenes](bool &d) {
            if (++laeufe == 1)
                throw std::runtime_error("Lauf 1 scheitert");
            if (eigenes)
                eigenes(d);
        };
        // The line break after the number is part of the match, so a longer number starting with
        // the same digits wouldn't pass.
        Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  %1\n").arg(f.nummer));
        for (int i = 0; i < f.weitere; ++i)
            Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        EXPECT_EQ(laeufe, 1 + f.weitere);
        r.BeforePrint = eigenes;
        Aufgeraeumt();
    }
}

TEST_F(Druck, AFailureOutsideThePreviewShows401AndTheCleanUpStillRuns)
{
    Art(235);
    Klasse("1");
    // A place that is no number: the scoring for the list fails, reports its step and passes on.
    Ergebnis("A", 4, {{"GesegRang", "1x"}});
    // Two boxes in this order: the scoring reports its own step 26 and passes the failure on, then
    // the output reports 401. Race 4 isn't marked as scored for class 1, yet the unreadable place
    // still stops the scoring.
    Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  26")).ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  401\n"));
    FormA->BtnDrPrev->click();
    Aufgeraeumt();
}

TEST_F(Druck, APrintThatFailsStillCleansUp)
{
    Art(235);
    Klasse("1");
    FormA->SpinEdDrKop->SetValue(4);
    // A view in another order and filtered to a class, as a list may leave it.
    FilterSegDrKlasse(1);
    DataModule2->SegDr.SetIndexName("YACHTNAME");
    // Makes sure that filter and order are really set before the run; otherwise the clean-up check
    // at the end would pass without anything having been cleaned.
    ASSERT_TRUE(DataModule2->SegDr.Filtered());
    ASSERT_EQ(DataModule2->SegDr.IndexName(), "YACHTNAME");
    Report &r = Rep4Wf2zForm->QuickRep1;
    const auto eigenes = r.BeforePrint;
    r.BeforePrint = [](bool &) { throw std::runtime_error("Drucker klemmt"); };
    // A failed print shows the bare text of the exception, without the error number a failed
    // preview has. The four copies must be back at 1 as well.
    Dlg().Expect({MrOk, QStringLiteral("Drucker klemmt"), {}, MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrDruck->click();
    r.BeforePrint = eigenes;
    Aufgeraeumt();
}

TEST_F(Druck, TheListsReadTheOptionsAndThePageAsTheyStandAtTheRun)
{
    // The options of the regatta, as the options dialog shows them.
    RegattaSetzen({{"MarginsErweit", true}, {"TopMargin", 5}, {"BottomMargin", 10}, {"Sprache", "Englisch"}});
    TOption &o = *Option;
    ASSERT_TRUE(o.CBMargins->isChecked());
    o.RBtnDrOpt3->setChecked(true);
    o.EdEinstCl->setText("KYC");
    // The class keeps its result status and end-of-list choice; choosing it loads them.
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    // Status 2 makes it a final result, so the title reads "Results:" and not the provisional
    // wording. The 4 below stands for the remark box alone, which is why RegHinweis is true and
    // Wind false.
    k.FieldByName("Erg_Status").SetAsInteger(2);
    k.FieldByName("DrProtokoll").SetAsInteger(4);
    k.Post();
    Art(235);
    Klasse("1");
    Dlg().QueuePreview([](const PreviewRequest &anfrage) {
        // DruckWerte is read during the preview, the moment when the list works with it. Each
        // option set above must have arrived: the third radio button as name order 3, "Englisch"
        // as language 2.
        const TDruckWerte &w = DruckWerte;
        EXPECT_TRUE(w.Optionen.Margins);
        EXPECT_EQ(w.Optionen.TopMargin, 5);
        EXPECT_EQ(w.Optionen.BottomMargin, 10);
        EXPECT_EQ(w.Optionen.Sprache, 2);
        EXPECT_EQ(w.Optionen.NamensFolge, 3);
        EXPECT_EQ(w.Optionen.EinstCl, "KYC");
        EXPECT_TRUE(w.Seite.RegHinweis);
        EXPECT_FALSE(w.Seite.Wind);
        EXPECT_EQ(w.Seite.ErgStatus, 2);
        EXPECT_EQ(anfrage.Title, "Ergebnisliste 4 Wettfahrten");
        const PageModel &m = Rep4Wf2zForm->QuickRep1.Model();
        EXPECT_EQ(m.Pages[0].Find("tiLaTitel")->Text, "Results:  Laser Radial");
        EXPECT_EQ(m.Pages[0].Find("su1LaDrHinw")->Text, "Remarks:");
        // The margins of the page aren't the option values themselves: 5 at the top comes out as
        // 13, and 10 at the bottom as 16.
        EXPECT_DOUBLE_EQ(Rep4Wf2zForm->QuickRep1.Page.TopMargin, 13);
        EXPECT_DOUBLE_EQ(Rep4Wf2zForm->QuickRep1.Page.BottomMargin, 16);
    });
    FormA->BtnDrPrev->click();
}

TEST_F(Druck, APdfFileForEachOutputUnderTheProposedName)
{
    SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC));
    Art(235);
    Mehrere({1, 3});
    const QString ordner = programDir_.path();
    // The answers are used in the order of the classes: class 1 gets a file, and class 3's dialog
    // is cancelled.
    Dlg().QueueFile(ordner + "/Erg_Laser Radial.pdf").QueueFileCancel();
    FormA->BtnDrPdf->click();
    const QList<ShownDialog> &shown = Dlg().Shown();
    ASSERT_GE(shown.size(), 2);
    // The last two dialogs belong to this click, class 1's before class 3's. The size check above
    // protects the index.
    const FileDialogSetup &anfrage = shown[shown.size() - 2].File;
    EXPECT_EQ(anfrage.Title, "PDF-Datei Speichern unter...");
    EXPECT_EQ(anfrage.Filter, "PDF-Datei (*.pdf)|*.pdf");
    EXPECT_EQ(anfrage.DefaultExt, "pdf");
    EXPECT_EQ(anfrage.FileName, "Erg_Laser Radial.pdf");
    EXPECT_EQ(shown.last().File.FileName, "Erg_Pirat.pdf");
    const QString pdf = ordner + "/Erg_Laser Radial.pdf";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(tmtest::ReadAll(pdf).startsWith("%PDF-"));
    EXPECT_EQ(SaveDlgPdfDatei().InitialDir, ordner) << "the next PDF starts in that folder";
    Aufgeraeumt();
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    // simplified() reduces each run of white space to one blank, so the title is compared with a
    // single blank after the colon although the list prints two.
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(inhalt.contains("Vorläufiges Zwischenergebnis: Laser Radial")) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("Stm A"));

    // An existing file: the question, No keeps it.
    Klasse("1");
    // A short marker text shows whether the file was touched: after No it must still read "alt",
    // after Yes it must be a PDF again.
    tmtest::WriteAll(pdf, "alt");
    Dlg()
        .QueueFile(pdf)
        .Expect({MrNo, QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"), {},
                 MsgKind::Warning, MsgButtons::YesNo});
    FormA->BtnDrPdf->click();
    EXPECT_EQ(tmtest::ReadAll(pdf), "alt");
    Dlg().QueueFile(pdf).Expect({MrYes, QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                                 {}, {}, {}});
    FormA->BtnDrPdf->click();
    EXPECT_TRUE(tmtest::ReadAll(pdf).startsWith("%PDF-"));
}

TEST_F(Druck, APdfThatCannotBeWrittenSaysWhyAndCleansUp)
{
    Art(235);
    Klasse("1");
    // A folder no one can write into, whatever the rights.
    const QString pdf = QStringLiteral("/proc/Erg_Laser Radial.pdf");
    Dlg().QueueFile(pdf).Expect(
        {MrOk, {}, QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden. ").arg(pdf), MsgKind::Error,
         MsgButtons::Ok});
    FormA->BtnDrPdf->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    Aufgeraeumt();
}

// Class 1's scoring stops at the warning on its discards (answered Yes): that class gets no list,
// no file and no file dialog, whatever the output; class 3 gets its own list, with its own boat.
TEST_F(Druck, AClassWhoseScoringWasCancelledGetsNoListAndNoFile)
{
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    // Class 1 has three scored races and now three discards, which brings up the warning in its
    // scoring. Class 3 keeps its values and goes through without a question.
    k.FieldByName("Anz_Strei").SetAsInteger(3);
    k.Post();
    KlassenLaden();
    const QString ordner = programDir_.path();
    struct Fall {
        const char *name;
        QPushButton *knopf;
        const char *datei; // the file class 3 is written to; none: the preview
    };
    const Fall faelle[] = {{"preview", FormA->BtnDrPrev, nullptr},
                           {"PDF", FormA->BtnDrPdf, "Erg_Pirat.pdf"},
                           {"text", FormA->BtnDrDatei, "Erg_Pirat.txt"},
                           {"HTML", FormA->BtnDrHTML, "Erg_Pirat.htm"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Art(235);
        Mehrere({1, 3});
        // Forgets the dialogs of the previous output, so that the count of save dialogs below
        // belongs to this one alone.
        Dlg().ClearShown();
        Dlg().Expect({MrYes, StreicherWarnungText, {}, MsgKind::Warning, MsgButtons::YesNo});
        QStringList titel, namen;
        if (f.datei) {
            Dlg().QueueFile(ordner + "/" + f.datei);
        } else {
            Dlg().QueuePreview([&](const PreviewRequest &) {
                const ModelPage &p = Rep4Wf2zForm->QuickRep1.Model().Pages[0];
                titel << p.Find("tiLaTitel")->Text;
                for (const PageItem *it : p.FindAll("dtLaStm"))
                    namen << it->Text.trimmed();
            });
        }
        f.knopf->click();
        // Nothing may be left in the queue: the warning has come up, and class 3 has used the one
        // file name or preview prepared for it.
        EXPECT_EQ(Dlg().Queued(), 0);
        int dateidialoge = 0;
        for (const ShownDialog &d : Dlg().Shown())
            if (d.Type == DialogType::SaveFile) {
                ++dateidialoge;
                // The proposed name tells whose dialog it was. One for class 1 would propose
                // "Erg_Laser Radial".
                EXPECT_EQ(d.File.FileName, QLatin1String(f.datei)) << "only class 3 is asked for";
            }
        EXPECT_EQ(dateidialoge, f.datei ? 1 : 0);
        if (f.datei) {
            const QByteArray inhalt = tmtest::ReadAll(ordner + "/" + f.datei);
            ASSERT_FALSE(inhalt.isEmpty());
            // The text inside a PDF usually can't be searched in its raw bytes, so pdftotext
            // extracts it first. Text and HTML files are searched as they are. In each case P must
            // be there and A must not.
            if (QString::fromLatin1(f.datei).endsWith(QLatin1String(".pdf"))) {
                QProcess text;
                text.start("pdftotext", {ordner + "/" + f.datei, "-"});
                ASSERT_TRUE(text.waitForFinished(30000));
                const QString gedruckt = QString::fromUtf8(text.readAllStandardOutput());
                EXPECT_TRUE(gedruckt.contains("Stm P")) << gedruckt.toStdString();
                EXPECT_FALSE(gedruckt.contains("Stm A"));
            } else {
                EXPECT_TRUE(inhalt.contains("Stm P"));
                EXPECT_FALSE(inhalt.contains("Stm A"));
            }
        } else {
            EXPECT_EQ(titel, QStringList{"Vorläufiges Zwischenergebnis:  Pirat"});
            EXPECT_EQ(namen, QStringList{"Stm P"});
        }
        Aufgeraeumt();
    }
}

TEST_F(Druck, APdfRefusedByTheSystemIsReportedInGermanWithTheSystemsText)
{
    Art(235);
    Klasse("1");
    // The name chosen is a folder: Qt refuses it with a text of its own, not the system's.
    const QString pdf = programDir_.file("Erg_Laser Radial.pdf");
    // A folder is created under the very name the PDF is to have. It counts as existing, so the
    // question about overwriting comes first and the refusal follows after Yes.
    ASSERT_TRUE(QDir().mkpath(pdf));
    Dlg()
        .QueueFile(pdf)
        .Expect({MrYes, QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"), {}, {}, {}})
        .Expect({MrOk,
                 QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden. Unter diesem Namen steht ein "
                                "Ordner. (%2)")
                     .arg(pdf, QString::fromLocal8Bit(std::strerror(EISDIR))),
                 {}, MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrPdf->click();
    EXPECT_TRUE(QFileInfo(pdf).isDir()) << "the folder stays as it was";
    Aufgeraeumt();
}

TEST_F(Druck, TheCheckInChoiceWantsTheCheckInOption)
{
    Option->CBCheckIn->setChecked(false);
    Art(12);
    Klasse("1");
    Dlg().Expect({MrOk,
                  QStringLiteral("Diese Auswahl von \"Segler drucken\" ist nur wirksam,\r"
                                 "wenn unter Optionen das \"CheckIn-Kennzeichen\" aktiviert wird!"),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    FormA->CbDrSeg->setFocus();
    // The Down key moves to the second entry, which needs the check-in option. With the option
    // off, the warning comes and the box goes back to index 0; the same key with the option on
    // stays at 1.
    QTest::keyClick(FormA->CbDrSeg, Qt::Key_Down);
    EXPECT_EQ(FormA->CbDrSeg->currentIndex(), 0);
    Option->CBCheckIn->setChecked(true);
    QTest::keyClick(FormA->CbDrSeg, Qt::Key_Down);
    EXPECT_EQ(FormA->CbDrSeg->currentIndex(), 1);
}

TEST_F(Druck, TheTextAndHtmlButtonsScoreEveryMarkedClassAndCleanUp)
{
    Art(235);
    Klasse("1");
    // A value other than 1 is needed to see that these two outputs reset the number of copies too.
    FormA->SpinEdDrKop->SetValue(2);
    Dlg().QueueFileCancel();
    FormA->BtnDrDatei->click();
    // The scoring has taken place although the file dialog was cancelled. Five is the number of
    // boats in class 1.
    EXPECT_EQ(AnzWertSaetze, 5) << "the class was scored for the file";
    Aufgeraeumt();
    Dlg().QueueFileCancel();
    FormA->BtnDrHTML->click();
    Aufgeraeumt();
}

// The page as a person sees it for every kind of list with a class chosen: every control inside
// the page and apart, every caption and every field's text shown whole (the team discards' digit
// too). Pictures of the page go into the folder TM_SCREENSHOTS names.
TEST_F(Druck, EveryKindShowsItsControlsWholeAndApart)
{
    KlasseAnlegen(4, {{"KlName", "Team-Cup"}, {"TeamWertung", true}, {"Gewert_Wf", "100000000000000"}});
    KlassenLaden();
    for (auto it = FormA->ListenKnoepfe.cbegin(); it != FormA->ListenKnoepfe.cend(); ++it) {
        const int art = Tag(it.value());
        if (art == 15)
            continue; // the receipts are printed from the sailors page
        SCOPED_TRACE(art);
        Art(art);
        Klasse(art == 240 ? "4" : "1");
        // If the class were refused, the page would be looked at in the wrong state, so the test
        // stops here instead of reporting faults that don't belong to this kind.
        ASSERT_EQ(Markiert(), QList<int>{art == 240 ? 4 : 1});
        QApplication::processEvents();
        // The helper returns its findings as texts. Comparing with an empty list puts them into
        // the failure message.
        EXPECT_EQ(Darstellungsfehler(FormA->TSheetDrucken), QStringList{});
        BildSpeichern(MainForm, QStringLiteral("drucken_%1").arg(art));
    }
}

// The first page of a final result as the printer gets it, with the organiser block, crew rows
// and the class remark: no text beyond the paper or over another.
TEST_F(Druck, TheCommonBandsOfAResultListStandApart)
{
    RegattaSetzen({{"RegName", "Hafenregatta 2024"}, {"RegDatum", "15.06.2024"}, {"WfLeiter", "Karl Meier"},
                  {"SchiedsrName", "Eva Schulz"}});
    Option->EdEinstCl->setText("SVH");
    Option->EdEinstClub->setText("Segelverein Hafenstadt e.V.");
    Option->EdEinstOrt->setText("Hafenstadt");
    Option->EdEinstStrasse->setText("Am Kai 1");
    Option->EdEinstRevier->setText("Außenalster");
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    // Status 2 gives the final result, and 4 turns the remark on, so that the remark's band takes
    // part in the layout check.
    Setzen(k, {{"Erg_Status", 2}, {"DrProtokoll", 4}, {"Msch_St", "3"},
               {"KlHinweis", "Die 2. Wettfahrt wurde nach einem Protest neu gewertet."}});
    k.Post();
    // Boat A gets a helmsman and two crew members, while the other boats stay as they were, so
    // rows of different fullness stand on the same page.
    Table &seg = DataModule2->Segler;
    ASSERT_TRUE(seg.Locate("SSNr", SSNr("A")));
    seg.Edit();
    Setzen(seg, {{"StmVName", "Hans"}, {"StmName", "Albers"}, {"VschVName", "Vera"}, {"VschName", "Berg"},
                 {"VschJG", "98"}, {"VschClub", "SVH"}, {"Vsch2VName", "Dora"}, {"Vsch2Name", "Claus"}});
    seg.Post();
    KlassenLaden();
    Art(235);
    Klasse("1");
    // An empty handler is enough: only one list is produced, so its pages are still in the report
    // after the click and can be examined there.
    Dlg().QueuePreview([](const PreviewRequest &) {});
    FormA->BtnDrPrev->click();
    const PageModel &m = Rep4Wf2zForm->QuickRep1.Model();
    // The checks below look at the first page only, so a second page would escape them.
    ASSERT_EQ(m.PageCount(), 1);
    EXPECT_TRUE(m.Pages[0].FindText("Hafenregatta 2024")) << "the header is printed";
    EXPECT_TRUE(m.Pages[0].FindText("Die 2. Wettfahrt wurde nach einem Protest neu gewertet."))
        << "the class remark is printed";
    EXPECT_EQ(Seitenfehler(m), QStringList{});
    SeitenAlsBild(m, "vorschau");
}
