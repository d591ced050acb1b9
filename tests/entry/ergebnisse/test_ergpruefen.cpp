// The checks a post of an entry row runs, typed on the page "Ergebnisse" as a race officer types
// them: which run, in which order; what each code refuses and clears; ranks (refusals, the class
// size, dead heats, insertions, closing gaps); redress points; times. Every result is read back
// from Ergeb.
#include "entry/ErgTestHilfe.h"
#include "entry/ergebnisse/ErgPruefen.h"

#include <vector>

using namespace tmk;
using namespace tmtest;

namespace {

// Types results into single rows of the entry list and checks what a post accepts, refuses or
// changes in other rows. Zeile selects the boat, Eingeben or ZeitEingeben types, and Posten or
// Buchen runs the checks; the row in Seg() and the stored result are then compared. Message boxes
// are expected beforehand, in the order in which the checks raise them. Refused codes and times
// leave the row in edit state, so Verwerfen has to follow before the next boat, while a refused
// rank discards the edit itself. RangKlasse prepares the rank class used by many of the tests.
class ErgCheck : public ErgTest {
protected:
    // A rank class of n boats with the stored ranks of race 1 ("" none), loaded on the page.
    QStringList RangKlasse(int n, std::initializer_list<const char *> raenge, const char *pkt = "LPS")
    {
        Klasse(3, "Opti A", "R", "P", pkt);
        const QStringList b = Boote(3, n);
        // Ranks are matched to boats by position. An empty text skips a boat but still counts, and
        // boats beyond the end of the list stay without a result, so the list must not be longer
        // than n.
        int i = 0;
        for (const char *r : raenge) {
            if (*r)
                Ergebnis(b[i], 1, {{"GesegRang", QString::fromLatin1(r)}});
            ++i;
        }
        ErgSeiteZeigen();
        // Loading comes last, because the entry rows take their ranks from what is stored by then.
        Laden("3", "1");
        return b;
    }
};

const QString ungueltigerRang = QStringLiteral("\"3a\"  ist kein gültiger Rang!\nBitte den gesegelten Rang in Ziffern eingeben!");
// This question and the next begin with the same sentence and differ in what they offer. They are
// compared as whole texts, so the tests can tell which one was asked.
const QString totesRennen = QStringLiteral("Der eingegebene Rangplatz existiert in dieser Klasse schon! \n"
                                           "Soll dies als Totes Rennen gewertet werden? ");
const QString einfuegen = QStringLiteral("Der eingegebene Rangplatz existiert in dieser Klasse schon! \n"
                                         "Soll dieser Rangplatz eingefügt werden? \n"
                                         "(Die nachfolgenden Ränge werden dann um jeweils einen Platz erhöht)");
const QString zuGross = QStringLiteral("Der eingegebene Rangplatz ist grösser als die Zahl der Segler in dieser Klasse!\n"
                                       "Möchten Sie diesen Rang trotzdem eingeben?");
const QString luecke = QStringLiteral("Sie haben den Rang gelöscht!\n"
                                      "Soll die dadurch entstandene Lücke geschlossen werden? \n"
                                      "(Die höheren Ränge werden dann um jeweils einen Platz verkleinert)");

// Builds an expected Yes/No warning together with the answer the test gives to it.
ExpectedBox Frage(const QString &text, int antwort)
{
    return {antwort, text, {}, MsgKind::Warning, MsgButtons::YesNo};
}

} // namespace

// ---------------------------------------------------------------- which checks run

TEST_F(ErgCheck, OnlyTheChangedEditsAreCheckedInTheirOrder)
{
    // Two boats share rank 3: a code typed for one of them asks nothing about its rank.
    const QStringList b = RangKlasse(4, {"3", "3", "1"});
    Zeile(b[0]);
    Eingeben(F().EdEDNF, "ret");
    Posten();
    // Browse state shows that the post went through; with no box expected, a question about the
    // shared rank would fail the test.
    EXPECT_EQ(Seg().State(), DataSetState::Browse);
    EXPECT_EQ(ErgWert(b[0], 1, "DNF"), "RET");
    EXPECT_EQ(ErgWert(b[0], 1, "GesegRang"), "3");

    // A wrong rank and a wrong code: the code is checked first, and its refusal ends the post.
    Zeile(b[3]);
    // Both errors are typed into one row before a single post, so the box that appears shows which
    // check comes first.
    Eingeben(F().EdERang, "3a");
    Eingeben(F().EdEDNF, "XYZ");
    Dlg().Expect({MrOk, {}, QStringLiteral("\"XYZ\" ist ungültig"), MsgKind::Error, MsgButtons::Ok});
    Posten();
    EXPECT_EQ(Seg().State(), DataSetState::Edit) << "the row stays in edit state";
    EXPECT_EQ(Seg().FieldByName("DNF").AsString(), "") << "the refused code is repaired";
    EXPECT_EQ(Seg().FieldByName("GesegRg").AsString(), "3a") << "the rank check did not run";
    // The rank is checked at the next post.
    Dlg().ExpectBox(ungueltigerRang);
    // The repaired code passes now, and the post gets as far as the rank that was left at "3a".
    Posten();
    EXPECT_EQ(Seg().State(), DataSetState::Browse) << "the rank check cancels the row's edit";
    EXPECT_FALSE(HatErgebnis(b[3], 1));
}

TEST_F(ErgCheck, AnInvalidCodeListsTheValidOnes)
{
    const QStringList b = RangKlasse(2, {});
    Zeile(b[0]);
    // The code is typed in small letters and reported as "XX", so it is put into capitals before
    // it is checked.
    Eingeben(F().EdEDNF, "xx");
    Dlg().Expect({MrOk,
                  QStringLiteral("Der eingegebener Wert \"XX\" ist ungültig! \n\nGültige Werte sind:\n"
                                 "BFD, DGM, DPI, DNA, DNC, DNE, DNF, DNS, DSQ, OCS, RET, RDG, SCP, SRS, ZFP oder Leereingabe.\n\n"
                                 "Mit Doppelklick auf das Feld \"DNF..\" erhalten Sie eine Auswahlliste."),
                  {},
                  MsgKind::Error,
                  MsgButtons::Ok});
    Buchen();
    EXPECT_EQ(F().EdEDNF->Text(), "");
    EXPECT_FALSE(F().EdEWiedGut->isEnabled());
    // The refused code leaves the row open; discarding it shows that nothing of it was stored.
    Verwerfen();
    EXPECT_FALSE(HatErgebnis(b[0], 1));
}

// One boat goes through all the codes in turn, so each code also has to undo what the one before
// it set, such as the enabled points edit or the count of ZFP.
TEST_F(ErgCheck, CodesSetTheCaptionsThePointsEditAndTheZFlagCount)
{
    const QStringList b = RangKlasse(3, {"1", "2"});
    // A null caption means that the captions are not compared for this code.
    struct Fall {
        const char *code, *beschriftung;
        bool punkte, zfp;
    } faelle[] = {{"RDG", "W´&GutPkt", true, false},
                  {"SCP", "Strafe", true, false},
                  {"DPI", "Strafe", true, false},
                  {"ZFP", nullptr, false, true},
                  {"RET", nullptr, false, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.code);
        Zeile(b[0]);
        Eingeben(F().EdEDNF, QLatin1String(f.code));
        Buchen();
        EXPECT_EQ(ErgWert(b[0], 1, "DNF"), QLatin1String(f.code));
        if (f.beschriftung) {
            EXPECT_EQ(F().LaEWiedGut->text(), QString::fromUtf8(f.beschriftung));
            // The column shows the label's text without the "&", which in the label only marks the
            // shortcut key.
            EXPECT_EQ(F().cxGridE->ColumnByName("tvGridEWiedGutPk")->Caption(),
                      QString::fromUtf8(f.beschriftung).remove(QLatin1Char('&')));
        }
        EXPECT_EQ(F().EdEWiedGut->isEnabled(), f.punkte);
        EXPECT_EQ(!F().SpinEdEAnzZFP->isHidden(), f.zfp);
        // The other codes store "0" and not an empty text, so RET has to reset the 1 that ZFP
        // left.
        EXPECT_EQ(ErgWert(b[0], 1, "AnzZFP"), f.zfp ? "1" : "0") << "ZFP counts once";
    }
}

// Each code is typed for one boat of three kinds of class, and the table says what must go. DNF
// shows why the columns are separate: it takes the rank and the stop-watch time but leaves an
// individual start, since the boat did start.
TEST_F(ErgCheck, WhatEachCodeRefusesAndClears)
{
    // Class 1 ranks, class 2 individual starts, class 3 a stop watch.
    Klasse(1, "Laser");
    Klasse(2, "Einzelstart", "S");
    Klasse(3, "Yardstick", "Z", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    const QStringList r = Boote(1, 4, 10);
    const QStringList s = Boote(2, 1, 20);
    const QStringList z = Boote(3, 1, 30);
    ErgSeiteZeigen();
    struct Fall {
        const char *code;
        bool rangWeg;  // rank class: the rank leaves and the ranks behind move up
        bool startWeg; // individual start: start and elapsed time leave
        bool zielWeg;  // stop watch: stopped and elapsed time leave
    } faelle[] = {
        {"RDG", false, false, false}, {"ZFP", false, false, false}, {"SCP", false, false, false},
        {"DNF", true, false, true},   {"RET", false, false, false}, {"OCS", true, true, true},
        {"DSQ", false, false, false}, {"DNE", false, false, false}, {"BFD", true, true, true},
        {"SRS", false, false, false}, {"DNS", true, true, true},   {"DNC", true, true, true},
        {"DNA", true, true, true},    {"DGM", false, false, false}, {"DPI", false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.code);
        // Each case starts from the same stored results, because the codes before may have moved
        // ranks and cleared times.
        ErgebLeeren();
        Ergebnis(r[0], 1, {{"GesegRang", "2"}});
        Ergebnis(r[1], 1, {{"GesegRang", "1"}});
        Ergebnis(r[2], 1, {{"GesegRang", "3"}});
        Ergebnis(r[3], 1, {{"GesegRang", "4"}});
        // No elapsed time is stored with the results; the values expected below come from the
        // posts, here 11:00:00 less 10:00:00.
        Ergebnis(s[0], 1, {{"IndStartZt", "10:00:00"}, {"GestopZeit", "11:00:00"}});
        Ergebnis(z[0], 1, {{"GestopZeit", "11:30:00"}});
        // Entry is made inactive so that "M" opens the dialog. The flags set here come up as
        // ticks, which is why the handler needs to press nothing but OK.
        ErgEingabeAktiv = false;
        for (int k : {1, 2, 3})
            tmk::Klasse[size_t(k)].ErgWahl = true;
        BeimDialog([](QWidget *) { QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton); });
        Laden("M", "1");
        ASSERT_EQ(Seg().RecordCount(), 6);
        for (const QString &boot : {r[0], s[0], z[0]}) {
            Zeile(boot);
            Eingeben(F().EdEDNF, QLatin1String(f.code));
            Posten();
            ASSERT_EQ(Seg().State(), DataSetState::Browse);
            EXPECT_EQ(ErgWert(boot, 1, "DNF"), QLatin1String(f.code));
        }
        EXPECT_EQ(ErgWert(r[0], 1, "GesegRang"), f.rangWeg ? "" : "2");
        // When r[0] gives up rank 2, the boats behind close up: 3 becomes 2 and 4 becomes 3, while
        // rank 1 stays. No box is expected, so this happens without a question.
        EXPECT_EQ(Raenge({r[1], r[2], r[3]}), f.rangWeg ? (QStringList{"1", "2", "3"}) : (QStringList{"1", "3", "4"}));
        EXPECT_EQ(ErgWert(s[0], 1, "IndStartZt"), f.startWeg ? "" : "10:00:00");
        EXPECT_EQ(ErgWert(s[0], 1, "GesegZeit"), f.startWeg ? "" : "01:00:00");
        EXPECT_EQ(ErgWert(s[0], 1, "GestopZeit"), "11:00:00") << "an individual start keeps its stopped time";
        EXPECT_EQ(ErgWert(z[0], 1, "GestopZeit"), f.zielWeg ? "" : "11:30:00");
        EXPECT_EQ(ErgWert(z[0], 1, "GesegZeit"), f.zielWeg ? "" : "01:30:00");
    }
}

// ---------------------------------------------------------------- ranks

TEST_F(ErgCheck, ARankMustBeDigitsAndNeedsAFinish)
{
    const QStringList b = RangKlasse(4, {"1"});
    Zeile(b[0]);
    Eingeben(F().EdERang, "3a");
    Dlg().Expect({MrOk, ungueltigerRang, {}, MsgKind::Error, MsgButtons::Ok});
    Buchen();
    EXPECT_EQ(Seg().State(), DataSetState::Browse);
    // The edit is cancelled as a whole and the row goes back to its stored rank, unlike a refused
    // code, which leaves the row open.
    EXPECT_EQ(SegWert(b[0], "GesegRg"), "1") << "the row's edit is discarded";
    EXPECT_EQ(ErgWert(b[0], 1, "GesegRang"), "1");

    for (const char *code : {"DNS", "SRS", "DGM"}) {
        SCOPED_TRACE(code);
        Zeile(b[1]);
        Eingeben(F().EdEDNF, QLatin1String(code));
        // The code is posted first and the rank typed in a second edit, so that the rank meets a
        // code that is already stored.
        Buchen();
        Zeile(b[1]);
        Eingeben(F().EdERang, "2");
        Dlg().ExpectBox(QStringLiteral("Für diese Wettfahrt wurde bereits  \"") + QLatin1String(code) +
                        QStringLiteral("\"  als Ergebnis eingegeben!\n"
                                       "Ein Rang kann nicht eingegeben werden, da kein Zieldurchgang vorliegt!"));
        Buchen();
        EXPECT_EQ(ErgWert(b[1], 1, "GesegRang"), "");
        EXPECT_EQ(ErgWert(b[1], 1, "DNF"), QLatin1String(code));
    }
}

// The class has three boats, and one already holds rank 5. Typing 5 for another boat is thus both
// too high and taken, which puts the two questions into one post.
TEST_F(ErgCheck, ARankAboveTheClassSizeIsAskedAboutOnce)
{
    const QStringList b = RangKlasse(3, {"5"});
    // Yes goes on to the dead-heat question, which is asked for the first equal boat only.
    Dlg().Expect(Frage(zuGross, MrYes)).Expect(Frage(totesRennen, MrYes));
    Eintragen(b[1], F().EdERang, "5");
    EXPECT_EQ(Raenge({b[0], b[1]}), (QStringList{"5", "5"}));
    // 6 is above the class size but not taken, so one question is asked, and No discards the
    // entry.
    Dlg().Expect(Frage(zuGross, MrNo));
    Eintragen(b[2], F().EdERang, "6");
    EXPECT_FALSE(HatErgebnis(b[2], 1));
    EXPECT_EQ(SegWert(b[2], "GesegRg"), "");
}

// The three parts build on each other: the dead heat made in the first gives the second two boats
// on rank 3 to move.
TEST_F(ErgCheck, ADeadHeatIsKeptOrTheRankInsertedOrTheEntryDiscarded)
{
    // Eight boats; ranks 1 to 5 and 7 taken; the eighth boat types 3.
    const QStringList b = RangKlasse(8, {"1", "2", "3", "4", "5", "", "7"});
    Dlg().Expect(Frage(totesRennen, MrYes));
    Eintragen(b[7], F().EdERang, "3");
    // "<kein>" stands for a boat without a stored result; an empty text would be a result without
    // a rank.
    EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "3", "4", "5", "<kein>", "7", "3"}));

    // No, then Yes: 3, 4, 5 move to 4, 5, 6 up to the first free rank; 7 stays.
    Dlg().Expect(Frage(totesRennen, MrNo)).Expect(Frage(einfuegen, MrYes));
    Eintragen(b[5], F().EdERang, "3");
    // Both boats on 3 move: every rank from 3 up to the first free one does.
    EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "4", "5", "6", "3", "7", "4"}));
    // Moving ranks changes rows other than the current one, and each of them must agree in the
    // entry list and in the stored results.
    for (const QString &k : b)
        EXPECT_EQ(SegWert(k, "GesegRg"), ErgWert(k, 1, "GesegRang")) << "every moved row reached Ergeb";
    // The flag must be down again after the move, or it would still stand when the next row is
    // posted.
    EXPECT_FALSE(RangEinfuegen);

    // No and No: the row's edit is discarded.
    Zeile(b[0]);
    // The code is valid by itself. It is typed along with the rank to show that two answers of No
    // discard the entire edit and not just the rank.
    Eingeben(F().EdEDNF, "ZFP");
    Eingeben(F().EdERang, "2");
    Dlg().Expect(Frage(totesRennen, MrNo)).Expect(Frage(einfuegen, MrNo));
    Buchen();
    EXPECT_EQ(Seg().State(), DataSetState::Browse);
    EXPECT_EQ(SegWert(b[0], "GesegRg"), "1");
    EXPECT_EQ(SegWert(b[0], "DNF"), "");
    EXPECT_EQ(ErgWert(b[0], 1, "GesegRang"), "1");
    EXPECT_EQ(ErgWert(b[0], 1, "DNF"), "");
}

TEST_F(ErgCheck, EmptyingARankClosesTheGapOnlyWhenNoOtherBoatHasIt)
{
    const QStringList b = RangKlasse(6, {"1", "2", "3", "4", "4", "6"});
    // Another boat has 4: no question, the ranks stay.
    Eintragen(b[3], F().EdERang, "");
    EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "3", "<kein>", "4", "6"}));
    // The last 4: asked; Yes moves 5 and above down by one.
    Dlg().Expect(Frage(luecke, MrYes));
    Eintragen(b[4], F().EdERang, "");
    // The freed rank is 4, so the boat on 6 moves to 5; ranks 1 to 3 lie below the gap and stay.
    EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "3", "<kein>", "<kein>", "5"}));
    // No leaves the others.
    Dlg().Expect(Frage(luecke, MrNo));
    // With No, rank 1 stays free and 2, 3 and 5 keep their places.
    Eintragen(b[0], F().EdERang, "");
    EXPECT_EQ(Raenge(b), (QStringList{"<kein>", "2", "3", "<kein>", "<kein>", "5"}));
}

TEST_F(ErgCheck, ACodeWithoutFinishOnRankTwoMovesTheBoatsBehindUp)
{
    const QStringList b = RangKlasse(6, {"1", "2", "3", "4", "5"});
    Zeile(b[1]);
    Eingeben(F().EdEDNF, "dnf");
    // No question is expected: a code without a finish closes the gap by itself, whereas emptying
    // the rank edit asks first.
    Buchen();
    // b[1] keeps its stored result because of the code and so shows an empty rank, while b[5]
    // never had one and shows "<kein>".
    EXPECT_EQ(Raenge(b), (QStringList{"1", "", "2", "3", "4", "<kein>"}));
    EXPECT_EQ(ErgWert(b[1], 1, "DNF"), "DNF");
    for (const QString &k : b)
        EXPECT_EQ(SegWert(k, "GesegRg"), ErgWert(k, 1, "GesegRang") == QLatin1String("<kein>") ? QString()
                                                                                               : ErgWert(k, 1, "GesegRang"));
}

TEST_F(ErgCheck, RanksCompareAsNumbers)
{
    // A rank stored with a leading zero is the same rank.
    const QStringList b = RangKlasse(6, {"1", "02", "03", "4"});
    Dlg().Expect(Frage(totesRennen, MrNo)).Expect(Frage(einfuegen, MrYes));
    Eintragen(b[4], F().EdERang, "2");
    // The first free rank at or after 2 is 5: 02, 03 and 4 move up, and nothing is left on 2.
    EXPECT_EQ(Raenge(b), (QStringList{"1", "3", "4", "5", "2", "<kein>"}));

    // Emptying "04" while another boat has 4 closes no gap.
    ErgebLeeren();
    Ergebnis(b[0], 1, {{"GesegRang", "04"}});
    Ergebnis(b[1], 1, {{"GesegRang", "4"}});
    Ergebnis(b[2], 1, {{"GesegRang", "5"}});
    // The results were replaced behind the page's back, so the race is typed again to bring the
    // new ranks into the entry rows.
    WfTippen("1");
    // Compared as text, "04" would look like the last boat on its rank and lead to the question
    // about the gap.
    Eintragen(b[0], F().EdERang, "");
    EXPECT_EQ(Raenge({b[1], b[2]}), (QStringList{"4", "5"}));
}

// ---------------------------------------------------------------- redress points

TEST_F(ErgCheck, RedressPointsAboveTheClassSizeOrZeroUnderLowPointAreRefusedAndCleared)
{
    const QStringList b = RangKlasse(5, {"1", "2", "3"});
    // The points edit is enabled by a code that carries points, so RDG is posted before any points
    // are typed.
    Zeile(b[0]);
    Eingeben(F().EdEDNF, "RDG");
    Buchen();
    const QString zuViel = QStringLiteral("Der eingegebene Wert übersteigt übersteigt die Anzahl der Boote dieser Klasse.\n"
                                          "In dieser Klasse sind 5 Boote gemeldet");
    const QString null = QStringLiteral("Der Wert 0 ist kein gültiger Rangplatz");
    // Typed and left, or typed and posted at once (the check then runs inside the post): the
    // refused points never reach Ergeb.
    for (bool ausDemPost : {false, true}) {
        SCOPED_TRACE(ausDemPost ? "post" : "exit");
        // 7 is more than the five boats of the class, and 0 is no possible place in a class with
        // "LPS".
        for (const auto &[wert, box] : {std::pair{"7", zuViel}, std::pair{"0", null}}) {
            SCOPED_TRACE(wert);
            Zeile(b[0]);
            Eingeben(F().EdEWiedGut, QLatin1String(wert));
            Dlg().Expect({MrOk, box, {}, MsgKind::Warning, MsgButtons::Ok});
            if (ausDemPost)
                Posten();
            else
                Buchen();
            EXPECT_EQ(Seg().State(), DataSetState::Browse) << "the points check never cancels the post";
            // In the second round "4,0" is still stored from the first, so the refused value must
            // also remove points stored earlier. The code RDG stays.
            EXPECT_EQ(ErgWert(b[0], 1, "WiedgutPkt"), "");
            EXPECT_EQ(ErgWert(b[0], 1, "DNF"), "RDG");
        }
        Zeile(b[0]);
        Eingeben(F().EdEWiedGut, "4");
        if (ausDemPost)
            Posten();
        else
            Buchen();
        // Points are stored with one decimal place and a comma, so 4 becomes "4,0".
        EXPECT_EQ(ErgWert(b[0], 1, "WiedgutPkt"), "4,0");
    }
}

TEST_F(ErgCheck, ZeroRedressPointsStandUnderBonusPoint)
{
    // The scoring "BPS" is the one difference that matters here: the same 0 is refused in a class
    // with "LPS".
    const QStringList b = RangKlasse(5, {"1"}, "BPS");
    Eintragen(b[0], F().EdEDNF, "RDG");
    Zeile(b[0]);
    Eingeben(F().EdEWiedGut, "0");
    Buchen();
    EXPECT_EQ(ErgWert(b[0], 1, "WiedgutPkt"), "0,0");
    // A code without points takes them away.
    Zeile(b[0]);
    Eingeben(F().EdEDNF, "DSQ");
    Buchen();
    EXPECT_EQ(ErgWert(b[0], 1, "WiedgutPkt"), "");
}

// ---------------------------------------------------------------- times

TEST_F(ErgCheck, StoppedTimesAreCheckedByTheClassKind)
{
    Klasse(1, "Uhrzeit", "U", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    Klasse(2, "Einzelstart", "S");
    Klasse(3, "Stoppuhr", "Z");
    const QStringList u = Boote(1, 1, 10);
    const QStringList s = Boote(2, 1, 20);
    const QStringList z = Boote(3, 1, 30);
    // The individual start has its start time in the boat's result, the clock-time class in the
    // class itself. Both are 10:00:00, so they give equal elapsed times.
    Ergebnis(s[0], 1, {{"IndStartZt", "10:00:00"}});
    ErgSeiteZeigen();
    for (int k : {1, 2, 3})
        tmk::Klasse[size_t(k)].ErgWahl = true;
    // The classes are flagged already, so confirming the dialog is enough to load all three.
    BeimDialog([](QWidget *) { QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton); });
    Laden("M", "1");
    const QString keineZeit = QStringLiteral("Der eingegebene Wert \"%1\" stellt keine gültige Zeit dar!\n");
    const QString vierZeilen = QStringLiteral(
        "Der eingegebene Wert \"25:00:00\" stellt keine gültige Uhrzeit dar!\n"
        "Für die Ergebnisart \"Uhrzeit/Funkuhr\" darf die Stundenzahl max. 23 sein.\n"
        "Für mehrtägige Wettfahrten bitte eine Stoppuhr verwenden.\n"
        "Die gestoppte Zeit kann bis zu 99 Stunden betragen.");
    const QString zweistellig = keineZeit.arg(QStringLiteral("1 :00:00")) +
                                QStringLiteral("Stunden, Minuten und Sekunden müssen zweistellig eingegeben werden.");
    const QString minuten = keineZeit.arg(QStringLiteral("12:61:00")) +
                            QStringLiteral("Minuten bzw. Sekunden dürfen den Wert 59 nicht überschreiten.");
    // The rows run in this order on the same three boats, so a later refusal may meet a time that
    // an earlier row stored. The boats are pointers into the lists above.
    struct Fall {
        const QString *boot;
        const char *getippt;
        const QString *box; // nullptr: taken
        const char *zeit, *geseg;
    } faelle[] = {
        {&u[0], "250000", &vierZeilen, nullptr, nullptr}, {&s[0], "250000", &vierZeilen, nullptr, nullptr},
        {&z[0], "250000", nullptr, "25:00:00", "25:00:00"},
        {&u[0], "126100", &minuten, nullptr, nullptr},    {&s[0], "126100", &minuten, nullptr, nullptr},
        {&z[0], "126100", &minuten, nullptr, nullptr},    {&u[0], "1_0000", &zweistellig, nullptr, nullptr},
        {&s[0], "1_0000", &zweistellig, nullptr, nullptr}, {&z[0], "1_0000", &zweistellig, nullptr, nullptr},
        {&u[0], "113000", nullptr, "11:30:00", "01:30:00"},
        {&s[0], "113000", nullptr, "11:30:00", "01:30:00"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.getippt) + " " + f.boot->toStdString());
        // The stop-watch boat already holds 25:00:00 when its refusals come, so the stored value
        // is kept for comparison instead of expecting an empty one.
        const QString vorher = ErgText(*f.boot, 1, "GestopZeit");
        Zeile(*f.boot);
        ZeitEingeben(F().EdEGestZt, QLatin1String(f.getippt));
        if (f.box)
            Dlg().Expect({MrOk, *f.box, {}, MsgKind::Warning, MsgButtons::Ok});
        Posten();
        if (f.box) {
            // A refused time leaves the row open with both time fields emptied and the error flag
            // set. The row is discarded before the next case.
            EXPECT_EQ(Seg().State(), DataSetState::Edit);
            EXPECT_TRUE(ZeitEingabeFehler);
            EXPECT_EQ(Seg().FieldByName("GestopZt").AsString(), "");
            EXPECT_EQ(Seg().FieldByName("GesegZt").AsString(), "");
            Verwerfen();
            EXPECT_EQ(ErgText(*f.boot, 1, "GestopZeit"), vorher) << "nothing refused is stored";
        } else {
            EXPECT_FALSE(ZeitEingabeFehler);
            EXPECT_EQ(ErgText(*f.boot, 1, "GestopZeit"), QLatin1String(f.zeit));
            EXPECT_EQ(ErgText(*f.boot, 1, "GesegZeit"), QLatin1String(f.geseg));
        }
    }
    // An emptied time clears the time and the elapsed time without a word.
    Zeile(u[0]);
    ZeitEingeben(F().EdEGestZt, "");
    Posten();
    EXPECT_EQ(Seg().State(), DataSetState::Browse);
    // The time was all this boat had, so its stored result goes as well.
    EXPECT_FALSE(HatErgebnis(u[0], 1));
    EXPECT_EQ(SegWert(u[0], "GestopZt"), "");
    EXPECT_EQ(SegWert(u[0], "GesegZt"), "");
}

TEST_F(ErgCheck, IndividualStartTimesAreTimesOfDay)
{
    Klasse(2, "Einzelstart", "S");
    const QStringList s = Boote(2, 2, 20);
    ErgSeiteZeigen();
    Laden("2", "1");
    // Without a start the elapsed time stays empty; the start fills it.
    Zeile(s[0]);
    // The finish is entered before the start on purpose: the elapsed time must be worked out when
    // the second of the two arrives, whichever it is.
    ZeitEingeben(F().EdEGestZt, "113000");
    Posten();
    EXPECT_EQ(ErgWert(s[0], 1, "GestopZeit"), "11:30:00");
    EXPECT_EQ(ErgWert(s[0], 1, "GesegZeit"), "");
    Zeile(s[0]);
    // 24:00:00 is the first value beyond the limit; 23:59:59 further down is the last one
    // accepted.
    ZeitEingeben(F().EdEIndStartZt, "240000");
    Dlg().Expect({MrOk,
                  QStringLiteral("Der eingegebene Wert \"24:00:00\" stellt keine gültige Uhrzeit dar!\n"
                                 "Für die Startzeit darf die Stundenzahl max. 23 sein."),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    Posten();
    EXPECT_TRUE(ZeitEingabeFehler);
    Verwerfen();
    EXPECT_EQ(ErgWert(s[0], 1, "IndStartZt"), "");
    Zeile(s[0]);
    ZeitEingeben(F().EdEIndStartZt, "100000");
    Posten();
    EXPECT_EQ(ErgWert(s[0], 1, "IndStartZt"), "10:00:00");
    // The start completes the pair: 11:30:00 less 10:00:00.
    EXPECT_EQ(ErgWert(s[0], 1, "GesegZeit"), "01:30:00");
    Zeile(s[1]);
    ZeitEingeben(F().EdEIndStartZt, "235959");
    Posten();
    EXPECT_EQ(ErgWert(s[1], 1, "IndStartZt"), "23:59:59");

    // A boat that did not start takes no start time.
    Zeile(s[1]);
    // The code clears the start stored just before, and from then on it stands in the way of a new
    // one.
    Eingeben(F().EdEDNF, "DNS");
    Posten();
    EXPECT_EQ(ErgWert(s[1], 1, "IndStartZt"), "");
    Zeile(s[1]);
    ZeitEingeben(F().EdEIndStartZt, "100000");
    Dlg().ExpectBox(QStringLiteral("Für diese Wettfahrt wurde bereits  \"DNS\"  als Ergebnis eingegeben!\n"
                                   "Eine Startzeit kann nicht eingegeben werden, da dies Boot nicht gestartet ist!"));
    Posten();
    // The refusal leaves the row in edit state, so it is discarded before the stored start is
    // read.
    Verwerfen();
    EXPECT_EQ(ErgWert(s[1], 1, "IndStartZt"), "");
}

// DNF excludes a finish and blocks the time, while RET and DSQ are given to boats that may have
// finished and let it through.
TEST_F(ErgCheck, AStoppedTimeNeedsAFinish)
{
    Klasse(3, "Stoppuhr", "Z");
    const QStringList z = Boote(3, 3, 30);
    Ergebnis(z[0], 1, {{"DNF", "DNF"}});
    Ergebnis(z[1], 1, {{"DNF", "RET"}});
    Ergebnis(z[2], 1, {{"DNF", "DSQ"}});
    ErgSeiteZeigen();
    Laden("3", "1");
    Zeile(z[0]);
    ZeitEingeben(F().EdEGestZt, "010000");
    Dlg().ExpectBox(QStringLiteral("Für diese Wettfahrt wurde bereits  \"DNF\"  als Ergebnis eingegeben!\n"
                                   "Eine Gestoppte Zeit kann nicht eingegeben werden, da kein Zieldurchgang vorliegt!"));
    Posten();
    Verwerfen();
    EXPECT_EQ(ErgWert(z[0], 1, "GestopZeit"), "");
    // The two times differ because equal times in a stop-watch class would raise the question
    // about a dead heat.
    for (const auto &[boot, zeit] : {std::pair{z[1], "01:00:00"}, std::pair{z[2], "01:10:00"}}) {
        Zeile(boot);
        // The edit takes digits alone, so the colons are removed: "01:10:00" is typed as "011000".
        ZeitEingeben(F().EdEGestZt, QString::fromLatin1(zeit).remove(QLatin1Char(':')));
        Posten();
        EXPECT_EQ(ErgWert(boot, 1, "GestopZeit"), QLatin1String(zeit));
    }
}

TEST_F(ErgCheck, TheMissingStartOfAClockTimeClassIsReportedOncePerLoad)
{
    Klasse(1, "Uhrzeit", "U");
    const QStringList u = Boote(1, 3, 10);
    ErgSeiteZeigen();
    Laden("1", "1");
    const QString fehlt = QStringLiteral("Für die Klasse 1 wurde als Ergebnisart \"Uhrzeit\" definiert!\n"
                                         "Bitte geben Sie die Startzeit für diese Klasse und Wettfahrt ein.\n"
                                         "(Menü \"Bearbeiten / Startzeit eingeben\")");
    // One box is expected for two posts; a second warning would fail the test. The times differ so
    // that no question about a dead heat comes in between.
    Dlg().Expect({MrOk, fehlt, {}, MsgKind::Warning, MsgButtons::Ok});
    Zeile(u[0]);
    ZeitEingeben(F().EdEGestZt, "113000");
    Posten();
    Zeile(u[1]);
    ZeitEingeben(F().EdEGestZt, "113500");
    Posten();
    // With no start stored, nothing is taken off and the elapsed time equals the clock time typed.
    EXPECT_EQ(ErgWert(u[0], 1, "GesegZeit"), "11:30:00") << "taken all the same";
    EXPECT_EQ(ErgWert(u[1], 1, "GesegZeit"), "11:35:00");
    // Loading the race again allows the warning once more.
    WfTippen("1");
    Dlg().Expect({MrOk, fehlt, {}, MsgKind::Warning, MsgButtons::Ok});
    Zeile(u[2]);
    ZeitEingeben(F().EdEGestZt, "114000");
    Posten();
}

// Runs the same input through the three kinds of class. With individual starts, equal finish times
// say nothing about equal elapsed times, so class 2 must store the time without a question.
TEST_F(ErgCheck, EqualStoppedTimesAskAboutADeadHeatOnlyWithACommonStart)
{
    const QString frage = QStringLiteral("Die eingegebene Zeit existiert in dieser Klasse schon! \n"
                                         "Soll dies als Totes Rennen gewertet werden? ");
    Klasse(1, "Uhrzeit", "U", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    Klasse(2, "Einzelstart", "S");
    Klasse(3, "Stoppuhr", "Z");
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        // The sail numbers begin at 10, 20 and 30, so the boats of the three rounds do not
        // collide.
        const QStringList b = Boote(k, 3, 10 * k);
        Ergebnis(b[0], 1, {{"GestopZeit", "11:00:00"}});
        ErgSeiteZeigen();
        Laden(QString::number(k), "1");
        const bool fragt = k != 2;
        if (fragt)
            Dlg().Expect(Frage(frage, MrYes));
        Zeile(b[1]);
        ZeitEingeben(F().EdEGestZt, "110000");
        Posten();
        EXPECT_EQ(ErgWert(b[1], 1, "GestopZeit"), "11:00:00");
        // The rest deals with the answer No, which cannot occur where nothing is asked.
        if (!fragt)
            continue;
        // Two boats already have 11:00:00 by now, and the question still comes once.
        Dlg().Expect(Frage(frage, MrNo));
        Zeile(b[2]);
        ZeitEingeben(F().EdEGestZt, "110000");
        Posten();
        // No empties the time but leaves the row open for another, so it is discarded before
        // checking that nothing was stored.
        EXPECT_EQ(Seg().State(), DataSetState::Edit);
        EXPECT_EQ(Seg().FieldByName("GestopZt").AsString(), "");
        Verwerfen();
        EXPECT_FALSE(HatErgebnis(b[2], 1));
    }
}

TEST_F(ErgCheck, AShortStartFieldKeepsItsStoredStartTimes)
{
    // Two slots stored: race 2 started at 11:00:00.
    Klasse(1, "Uhrzeit", "U", "P", "LPS", QStringLiteral("10:00:0011:00:00"));
    const QStringList u = Boote(1, 1, 10);
    ErgSeiteZeigen();
    Laden("1", "2");
    Zeile(u[0]);
    ZeitEingeben(F().EdEGestZt, "120000");
    Posten();
    // The start is taken from the second slot: 12:00:00 less 11:00:00. The first slot would have
    // given two hours.
    EXPECT_EQ(ErgWert(u[0], 2, "GesegZeit"), "01:00:00");
    // Loading and posting read the start times but must not lengthen or rewrite the short string.
    EXPECT_EQ(DataModule2->Klassen.Lookup("KlNr", 1, "StartZeit").toString(), "10:00:0011:00:00")
        << "the stored start times stay";
}
