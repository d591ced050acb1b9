// The band report engine on small test reports: what a run lays out, read from its page model
// (texts and where they stand), never from pixels.
#include "platform/db/DbTestUtil.h"
#include "platform/report/Report.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <cmath>

using namespace tmk;

namespace {

// Tolerance for positions, which are sums of millimetres converted to pixels and so are not exact.
constexpr double kEps = 0.01;

// A4 portrait with 10 mm margins: a header of 40, column heads of 20, details of 30, a footer of
// 25, a summary of 20; details fed by OnNeedData, each printing "Zeile n".
struct KleinerBericht {
    // The handlers set in the constructor capture this, so a KleinerBericht must stay where it was
    // built: a copy's handlers would still count in the first object.
    Report r{QStringLiteral("Test")};
    ReportBand *kopf, *spalten, *detail, *summe, *fuss;
    ReportLabel *zeile;
    // How many details a run gives; a test sets it before Lauf.
    int anzahl = 3;
    // Details given so far in this run. It is raised before the detail's BeforePrint runs, so in
    // there it is the number of the detail being printed, from 1.
    int gegeben = 0;

    KleinerBericht()
    {
        r.Title = QStringLiteral("Kleiner Bericht");
        kopf = r.AddBand(BandKind::PageHeader, "Kopf", 40);
        kopf->AddLabel("Titel", 0, 0, 300, 20, "Ergebnisliste");
        kopf->AddSysData("Seite", 500, 0, 100, 20, ReportSysData::Kind::PageNumber, "Seite: ");
        spalten = r.AddBand(BandKind::ColumnHeader, "Spalten", 20);
        spalten->AddLabel("KopfName", 0, 0, 100, 15, "Name");
        detail = r.AddBand(BandKind::Detail, "Detail", 30);
        zeile = detail->AddLabel("Zeile", 10, 5, 200, 15);
        summe = r.AddBand(BandKind::Summary, "Summe", 20);
        summe->AddLabel("Ende", 0, 0, 100, 15, "Ende der Liste");
        fuss = r.AddBand(BandKind::PageFooter, "Fuss", 25);
        fuss->AddLabel("FussText", 0, 0, 100, 15, "Fusszeile");
        r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
        // With anzahl 3 the first three calls answer true and leave gegeben at 1, 2 and 3; the
        // fourth finds 3 < 3 false and ends the details without counting.
        r.OnNeedData = [this](bool &mehr) {
            mehr = gegeben < anzahl;
            if (mehr)
                ++gegeben;
        };
        // A test that sets its own BeforePrint on the detail replaces this one, and must set the
        // caption itself if it reads the "Zeile n" texts.
        detail->BeforePrint = [this](bool &) { zeile->SetCaption(QStringLiteral("Zeile %1").arg(gegeben)); };
    }
    // Counting starts anew for each run; without that a second run would find gegeben already at
    // anzahl and print no details. The tests finish reading one result before they call Lauf
    // again, as the model is handed out by reference.
    const PageModel &Lauf()
    {
        gegeben = 0;
        return r.Prepare();
    }
};

// Top edge of the printable area. It holds for the 10 mm margins of KleinerBericht, so a report
// with other margins needs its own sum.
double Oben() { return 10 * kPxJeMm; }
double SeitenHoehe() { return 297 * kPxJeMm; }

// The texts one control printed on the page, in the order FindAll gives them. A control that
// printed nothing gives an empty list, so counts can be compared without a null check, unlike with
// Find.
QStringList TexteVon(const ModelPage &p, const QString &control)
{
    QStringList t;
    for (const PageItem *it : p.FindAll(control))
        if (it->Type == PageItem::Kind::Text)
            t << it->Text;
    return t;
}

} // namespace

TEST(ReportRun, BandsStandInTheirOrderAndPlaceOnOnePage)
{
    KleinerBericht b;
    const PageModel &m = b.Lauf();
    // An ASSERT, because the page is indexed right after it and a run without pages would read
    // past the end.
    ASSERT_EQ(m.PageCount(), 1);
    const ModelPage &p = m.Pages[0];
    EXPECT_EQ(p.Texts(), (QStringList{"Ergebnisliste", "Seite: 1", "Name", "Zeile 1", "Zeile 2", "Zeile 3",
                                      "Ende der Liste", "Fusszeile"}));
    const double links = 10 * kPxJeMm;
    EXPECT_NEAR(p.Find("Titel")->Rect.top(), Oben(), kEps);
    EXPECT_NEAR(p.Find("KopfName")->Rect.top(), Oben() + 40, kEps);
    // Details: below the heads, one after the other; controls at their place in the band.
    const auto zeilen = p.FindAll("Zeile");
    ASSERT_EQ(zeilen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // 60 is the header's 40 plus the heads' 20, and 5 is the label's own top in its band. The
        // third line (i = 2) thus stands 60 + 60 + 5 = 125 below the top margin.
        EXPECT_NEAR(zeilen[size_t(i)]->Rect.top(), Oben() + 60 + 30 * i + 5, kEps) << i;
        EXPECT_NEAR(zeilen[size_t(i)]->Rect.left(), links + 10, kEps) << i;
    }
    EXPECT_NEAR(p.Find("Ende")->Rect.top(), Oben() + 60 + 90, kEps);
    // The footer stands at the foot of the page, above the bottom margin.
    EXPECT_NEAR(p.Find("FussText")->Rect.top(), SeitenHoehe() - 10 * kPxJeMm - 25, kEps);
}

TEST(ReportRun, PagesBreakWhereADetailNoLongerFitsAndEveryPageHasItsHeadsAndFooter)
{
    KleinerBericht b;
    b.anzahl = 40;
    const PageModel &m = b.Lauf();
    // Room for details: page height less both margins, header, heads and footer.
    const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20 - 25;
    // The tiny addition keeps a room that is an exact multiple of 30, but comes out a hair smaller
    // in floating point, from losing a row.
    const int proSeite = int(std::floor(raum / 30 + 1e-9));
    // Division rounded up. If 32 details fit a page, (40 + 31) / 32 gives 2 pages; the second
    // holds 8 details, and 8 * 30 + 20 = 260 is then weighed against the room to see whether the
    // summary still fits.
    int seiten = (40 + proSeite - 1) / proSeite;
    if ((40 - (seiten - 1) * proSeite) * 30 + 20 > raum)
        ++seiten; // the summary goes on a page of its own
    ASSERT_EQ(m.PageCount(), seiten);
    EXPECT_EQ(TexteVon(m.Pages[0], "Zeile").size(), proSeite);
    // The numbering goes on across the break, so the detail that did not fit is neither lost nor
    // printed twice.
    EXPECT_EQ(TexteVon(m.Pages[1], "Zeile").first(), QStringLiteral("Zeile %1").arg(proSeite + 1));
    for (int i = 0; i < m.PageCount(); ++i) {
        const ModelPage &p = m.Pages[size_t(i)];
        EXPECT_EQ(p.Find("Seite")->Text, QStringLiteral("Seite: %1").arg(i + 1));
        EXPECT_NE(p.Find("KopfName"), nullptr) << i;
        EXPECT_NE(p.Find("FussText"), nullptr) << i;
        // Taking off the label's top of 5 gives the band's top, and adding 30 its bottom edge,
        // which must not reach into the footer.
        for (const PageItem *z : p.FindAll("Zeile"))
            EXPECT_LE(z->Rect.top() - 5 + 30, SeitenHoehe() - 10 * kPxJeMm - 25 + kEps);
    }
    EXPECT_EQ(m.Pages.back().Find("Ende")->Text, "Ende der Liste");
}

// The summary that no longer fits under the last detail opens the last page alone: no column
// heads stand over it there, for no column follows them.
TEST(ReportRun, TheSummaryAloneOnTheLastPageGetsNoColumnHeads)
{
    KleinerBericht b;
    const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20 - 25;
    // This works while the rest under the last detail is less than the summary's 20. Other band
    // heights or margins could leave 20 to 29 there; the summary would then fit on page 1 and the
    // page count below would fail.
    b.anzahl = int(std::floor(raum / 30 + 1e-9)); // page 1 full of details
    const PageModel &m = b.Lauf();
    ASSERT_EQ(m.PageCount(), 2);
    EXPECT_EQ(TexteVon(m.Pages[0], "Zeile").size(), b.anzahl);
    const ModelPage &letzte = m.Pages[1];
    EXPECT_EQ(letzte.Texts(), (QStringList{"Ergebnisliste", "Seite: 2", "Ende der Liste", "Fusszeile"}));
    EXPECT_NEAR(letzte.Find("Ende")->Rect.top(), Oben() + 40, kEps) << "right under the page header";
    // One more detail on that page: the heads stand over it.
    b.anzahl += 1;
    // The second run takes the raised count. mid(2, 3) skips the header's two texts, so the list
    // starts with the column head that was absent before.
    const PageModel &m2 = b.Lauf();
    ASSERT_EQ(m2.PageCount(), 2);
    EXPECT_EQ(m2.Pages[1].Texts().mid(2, 3), (QStringList{"Name", QStringLiteral("Zeile %1").arg(b.anzahl), "Ende der Liste"}));
}

// A text wider than its box is set smaller, down to 80 % of its size; what is still too wide is
// cut after the last character that fits. Every text then fits its box.
TEST(ReportRun, ATextWiderThanItsBoxIsSetSmallerBeforeItIsCut)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8);
    QFont klein = arial;
    klein.setPointSizeF(6.4);
    const QString name = QStringLiteral("Schmidt-Wittgenstein");
    // The boxes are sized from the measured width and not in fixed numbers, so the cases keep
    // their meaning with whatever font the machine supplies.
    const double voll = ReportTextWidth(arial, name);
    struct Fall {
        double breite;
        Qt::Alignment ausrichtung;
        double groesse; // 0: between 80 % and 100 %
        QString text;
    } const faelle[] = {
        {voll + 1, Qt::AlignLeft, 8, name},                    // fits: unchanged
        {voll * 0.9, Qt::AlignLeft, 0, name},                  // smaller
        {voll * 0.9, Qt::AlignRight, 0, name},
        {voll * 0.9, Qt::AlignHCenter, 0, name},
        {ReportTextWidth(klein, name) + 0.05, Qt::AlignLeft, 0, name}, // just at 80 %
        {voll * 0.5, Qt::AlignLeft, 6.4, QString()},                   // 80 %, then cut
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.breite);
        Report r(QStringLiteral("Passen"));
        // A summary needs no data, so this one band is enough to get a page.
        ReportBand *d = r.AddBand(BandKind::Summary, "Band", 20);
        ReportLabel *l = d->AddLabel("Name", 0, 0, f.breite, 15, name);
        l->SetFont(arial);
        l->Alignment = f.ausrichtung;
        // The item belongs to the model that Prepare hands out by reference, so it is read while r
        // is still alive and before any further run. at(0) throws if the run made no page.
        const PageItem *it = r.Prepare().Pages.at(0).Find("Name");
        ASSERT_NE(it, nullptr);
        if (f.groesse > 0)
            EXPECT_NEAR(it->Font.pointSizeF(), f.groesse, 0.01);
        else {
            EXPECT_LT(it->Font.pointSizeF(), 8);
            EXPECT_GE(it->Font.pointSizeF(), 6.4 - 0.01);
        }
        if (f.text.isEmpty()) {
            // Cut after the last whole character that fits at 80 %.
            EXPECT_TRUE(name.startsWith(it->Text) && it->Text.size() < name.size()) << it->Text.toStdString();
            // One character more would already be too wide at 80 %, so the text is not cut earlier
            // than it has to be.
            EXPECT_GT(ReportTextWidth(klein, name.left(it->Text.size() + 1)), f.breite);
        } else {
            EXPECT_EQ(it->Text, f.text);
        }
        EXPECT_LE(ReportTextWidth(it->Font, it->Text), f.breite + 0.01);
        EXPECT_DOUBLE_EQ(l->Font().pointSizeF(), 8) << "the control keeps its font for the next text";
    }
    // Blanks after a left-aligned text take no room; a right-aligned text's do.
    QString text = QStringLiteral("Club   ");
    QFont f = arial;
    // ReportFitText changes the text and the font it is given. Here the font must come back at 8,
    // which also lets the next call start from full size.
    ReportFitText(text, f, ReportTextWidth(arial, QStringLiteral("Club")), Qt::AlignLeft);
    EXPECT_EQ(f.pointSizeF(), 8);
    text = QStringLiteral("7,0 ");
    // The box has room for "7,0" but not for the blank after it. That blank counts when the text
    // is set against the right edge, so the font has to shrink.
    ReportFitText(text, f, ReportTextWidth(arial, QStringLiteral("7,0")), Qt::AlignRight);
    EXPECT_LT(f.pointSizeF(), 8);
}

TEST(ReportRun, FirstPageHeaderAndLastPageFooterOptions)
{
    struct Fall {
        bool ersterKopf, letzterFuss;
    };
    // All four combinations run, so one option cannot hide behind the other.
    for (const Fall f : {Fall{true, true}, Fall{false, true}, Fall{true, false}, Fall{false, false}}) {
        KleinerBericht b;
        b.anzahl = 40;
        b.r.Options.FirstPageHeader = f.ersterKopf;
        b.r.Options.LastPageFooter = f.letzterFuss;
        const PageModel &m = b.Lauf();
        ASSERT_GE(m.PageCount(), 2);
        EXPECT_EQ(m.Pages[0].Find("Titel") != nullptr, f.ersterKopf);
        EXPECT_NE(m.Pages[1].Find("Titel"), nullptr);
        // With at least two pages the first is not the last, so its footer must stand whatever
        // LastPageFooter says; likewise the second page keeps its header whatever FirstPageHeader
        // says.
        EXPECT_NE(m.Pages[0].Find("FussText"), nullptr);
        EXPECT_EQ(m.Pages.back().Find("FussText") != nullptr, f.letzterFuss);
        if (!f.ersterKopf) {
            EXPECT_NEAR(m.Pages[0].Find("KopfName")->Rect.top(), Oben(), kEps) << "the heads move up";
        }
    }
}

TEST(ReportRun, AFooterOfHeightZeroTakesNoRoomAndASuppressedFooterPrintsNothing)
{
    KleinerBericht b;
    // The room comes from the height: raum below leaves out the footer's 25 that the other tests
    // subtract. The handler is what keeps the footer's text off the page.
    b.fuss->Height = 0;
    b.fuss->BeforePrint = [](bool &drucken) { drucken = false; };
    b.anzahl = 40;
    const PageModel &m = b.Lauf();
    const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20;
    EXPECT_EQ(TexteVon(m.Pages[0], "Zeile").size(), int(std::floor(raum / 30 + 1e-9)));
    EXPECT_EQ(m.Pages[0].Find("FussText"), nullptr);
}

TEST(ReportRun, PrintIfEmpty)
{
    KleinerBericht b;
    b.anzahl = 0;
    const PageModel &m = b.Lauf();
    ASSERT_EQ(m.PageCount(), 1) << "every band but the details";
    EXPECT_EQ(m.Pages[0].Texts(), (QStringList{"Ergebnisliste", "Seite: 1", "Name", "Ende der Liste", "Fusszeile"}));
    // An empty run then gives no page at all, not a page with just header and footer. With one
    // detail the option changes nothing, as the last step shows.
    b.r.PrintIfEmpty = false;
    EXPECT_EQ(b.Lauf().PageCount(), 0);
    b.anzahl = 1;
    EXPECT_EQ(b.Lauf().PageCount(), 1);
}

TEST(ReportRun, DisabledControlsPrintNothingAndKeepTheirSpace)
{
    KleinerBericht b;
    auto *mitte = b.detail->AddLabel("Mitte", 220, 5, 50, 15, "M");
    b.detail->AddLabel("Rechts", 280, 5, 50, 15, "R");
    // This handler takes the place of the fixture's, so it sets the caption too. Enabled is
    // assigned for every detail, and so the label switched off for detail 2 is on again for detail
    // 3.
    b.detail->BeforePrint = [&](bool &) {
        b.zeile->SetCaption(QStringLiteral("Zeile %1").arg(b.gegeben));
        mitte->Enabled = b.gegeben != 2;
    };
    const ModelPage &p = b.Lauf().Pages[0];
    EXPECT_EQ(TexteVon(p, "Mitte"), (QStringList{"M", "M"}));
    const auto r = p.FindAll("Rechts");
    ASSERT_EQ(r.size(), 3u);
    // The label to the right stays at 280 in detail 2 as well; it does not move into the gap at
    // 220.
    for (const PageItem *it : r)
        EXPECT_NEAR(it->Rect.left(), 10 * kPxJeMm + 280, kEps);
    EXPECT_NEAR(r[2]->Rect.top() - r[1]->Rect.top(), 30, kEps) << "the band keeps its height";
}

TEST(ReportRun, ASuppressedBandTakesNoRoomAndItsChildDoesNotPrint)
{
    KleinerBericht b;
    ReportBand *kind = b.r.AddBand(BandKind::Child, "Kind", 12, b.detail);
    kind->AddLabel("KindText", 0, 0, 100, 12, "Crew");
    b.detail->BeforePrint = [&](bool &drucken) {
        b.zeile->SetCaption(QStringLiteral("Zeile %1").arg(b.gegeben));
        drucken = b.gegeben != 2;
    };
    const ModelPage &p = b.Lauf().Pages[0];
    EXPECT_EQ(TexteVon(p, "Zeile"), (QStringList{"Zeile 1", "Zeile 3"}));
    EXPECT_EQ(TexteVon(p, "KindText").size(), 2);
    const auto z = p.FindAll("Zeile");
    // z[1] is "Zeile 3", as detail 2 printed nothing. A suppressed detail that still took its room
    // would put it at least 30 lower than the 42 expected here.
    EXPECT_NEAR(z[1]->Rect.top() - z[0]->Rect.top(), 30 + 12, kEps) << "detail 1, its child, then detail 3";
}

TEST(ReportRun, ChildBandsOfOneBandPrintInTheirOrderEachWithItsOwn)
{
    KleinerBericht b;
    // Without details the summary follows the column head directly, so its text is the fourth on
    // the page and mid(3, ...) starts there.
    b.anzahl = 0;
    ReportBand *hinweis = b.r.AddBand(BandKind::Child, "Hinweis", 10, b.summe);
    hinweis->AddLabel("HinweisText", 0, 0, 100, 10, "Hinweis:");
    // A child of a child. It prints right after its own parent and before the summary's second
    // child, although both of those hang on other bands.
    ReportBand *unterHinweis = b.r.AddBand(BandKind::Child, "UnterHinweis", 10, hinweis);
    unterHinweis->AddLabel("UnterText", 0, 0, 100, 10, "unter");
    ReportBand *dank = b.r.AddBand(BandKind::Child, "Dank", 10, b.summe);
    dank->AddLabel("DankText", 0, 0, 100, 10, "Dank");
    EXPECT_EQ(b.Lauf().Pages[0].Texts().mid(3, 4), (QStringList{"Ende der Liste", "Hinweis:", "unter", "Dank"}));
    hinweis->BeforePrint = [](bool &drucken) { drucken = false; };
    EXPECT_EQ(b.Lauf().Pages[0].Texts().mid(3, 2), (QStringList{"Ende der Liste", "Dank"}))
        << "the remark and its child go, the second child of the summary stays";
}

TEST(ReportRun, AHeightSetBeforePrintAppliesToThatPrint)
{
    KleinerBericht b;
    b.detail->BeforePrint = [&](bool &) {
        b.zeile->SetCaption(QString::number(b.gegeben));
        // The height counts for the print it is set in: detail 1 takes 14 and detail 2 takes 18.
        // If it came into force one print later, the first distance would still be 30. The label
        // reaches down to 20 in its band, but does not widen a band of 14.
        b.detail->Height = b.gegeben == 1 ? 14 : 18;
    };
    const ModelPage &p = b.Lauf().Pages[0];
    const auto z = p.FindAll("Zeile");
    EXPECT_NEAR(z[1]->Rect.top() - z[0]->Rect.top(), 14, kEps);
    EXPECT_NEAR(z[2]->Rect.top() - z[1]->Rect.top(), 18, kEps);
}

TEST(ReportRun, LoopBandRunsItsCountAndASuppressedIterationDoesNotEndIt)
{
    KleinerBericht b;
    b.anzahl = 2;
    ReportBand *loop = b.r.AddBand(BandKind::Loop, "Loop", 10);
    auto *person = loop->AddLabel("Person", 0, 0, 100, 10);
    // The loop runs after each detail that prints, with Iteration going from 0 to 3. Adding 3
    // makes these persons 3 to 6.
    loop->PrintCount = 4;
    QList<int> iterationen;
    loop->BeforePrint = [&](bool &drucken) {
        iterationen << loop->Iteration();
        person->SetCaption(QStringLiteral("Person %1").arg(loop->Iteration() + 3));
        drucken = loop->Iteration() != 2; // person 5 missing
    };
    const ModelPage &p = b.Lauf().Pages[0];
    // The handler is called for iteration 2 as well, although it suppresses that one, and the loop
    // then goes on to 3. The count starts again at 0 under the second detail.
    EXPECT_EQ(iterationen, (QList<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(p.Texts().mid(3, 8), (QStringList{"Zeile 1", "Person 3", "Person 4", "Person 6", "Zeile 2", "Person 3",
                                                "Person 4", "Person 6"}));
    const auto pers = p.FindAll("Person");
    // The loop's first row stands right under its detail: the label's top less 5 is the band's
    // top, and 30 is the band's height.
    EXPECT_NEAR(pers[0]->Rect.top(), p.Find("Zeile")->Rect.top() - 5 + 30, kEps);

    // A run-time count, and a suppressed detail takes its loop rows with it.
    loop->PrintCount = 1;
    // Detail 1 is suppressed and detail 2 prints, so with a count of 1 a single "Person 3" is left
    // in the whole run.
    b.detail->BeforePrint = [&](bool &drucken) {
        b.zeile->SetCaption(QStringLiteral("Zeile %1").arg(b.gegeben));
        drucken = b.gegeben == 2;
    };
    iterationen.clear();
    EXPECT_EQ(TexteVon(b.Lauf().Pages[0], "Person"), (QStringList{"Person 3"}));
}

TEST(ReportRun, ALinkedBlockMovesWholeToTheNextPage)
{
    // Detail 30 linked to a child of 40 and a loop of 3 x 10: a block of 100.
    for (const bool verbunden : {true, false}) {
        KleinerBericht b;
        ReportBand *kind = b.r.AddBand(BandKind::Child, "Kind", 40, b.detail);
        kind->AddLabel("KindText", 0, 0, 100, 12, "Crew");
        ReportBand *loop = b.r.AddBand(BandKind::Loop, "Loop", 10);
        loop->PrintCount = 3;
        loop->AddLabel("Person", 0, 0, 100, 10, "P");
        if (verbunden) {
            // The links form a chain from the detail over the child to the loop, and the loop
            // counts with all its rows: 30 + 40 + 3 * 10 = 100.
            b.detail->LinkBand = kind;
            kind->LinkBand = loop;
        }
        const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20 - 25;
        // The rest of the page must hold the detail's 30 but not the full 100, or the two cases
        // would not differ. With a room of 960, say, nine blocks fill 900 and the tenth finds 60.
        b.anzahl = int(raum / 100) + 1; // the last block starts where only part of it fits
        const PageModel &m = b.Lauf();
        ASSERT_EQ(m.PageCount(), 2) << verbunden;
        const ModelPage &zwei = m.Pages[1];
        const QStringList texte = zwei.Texts();
        if (verbunden) {
            EXPECT_EQ(texte.mid(3, 5), (QStringList{QStringLiteral("Zeile %1").arg(b.anzahl), "Crew", "P", "P", "P"}));
            EXPECT_NEAR(zwei.Find("Zeile")->Rect.top(), Oben() + 60 + 5, kEps);
        } else {
            // Without links the bands break singly: the last detail still fits on page 1, and what
            // follows it runs over to page 2.
            EXPECT_EQ(TexteVon(zwei, "Zeile"), QStringList{}) << "the detail stayed on page 1";
            EXPECT_EQ(TexteVon(m.Pages[0], "Zeile").last(), QStringLiteral("Zeile %1").arg(b.anzahl));
        }
    }
}

TEST(ReportRun, SummaryLinkedToItsChildrenStaysOnOnePage)
{
    KleinerBericht b;
    ReportBand *hinweis = b.r.AddBand(BandKind::Child, "Hinweis", 60, b.summe);
    hinweis->AddLabel("HinweisText", 0, 0, 100, 12, "Hinweis:");
    b.summe->LinkBand = hinweis;
    const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20 - 25;
    // Rounding down leaves at least 50 and less than 80 under the details. The summary's 20 alone
    // would fit there, but with the linked remark it needs 20 + 60 = 80, so both go to page 2.
    b.anzahl = int((raum - 50) / 30); // room for the summary (20) but not for the remark after it
    const PageModel &m = b.Lauf();
    ASSERT_EQ(m.PageCount(), 2);
    EXPECT_EQ(m.Pages[0].Find("Ende"), nullptr);
    EXPECT_NE(m.Pages[1].Find("Ende"), nullptr);
    EXPECT_NE(m.Pages[1].Find("HinweisText"), nullptr);
}

TEST(ReportRun, AStretchingLabelMakesItsBandTaller)
{
    KleinerBericht b;
    // The label starts at 20, the band's bare height, so its lines lie below that height and the
    // band has to grow by all of them.
    auto *text = b.summe->AddLabel("Langtext", 0, 20, 120, 14);
    text->WordWrap = true;
    text->AutoStretch = true;
    text->SetCaption(QStringLiteral("Ein Hinweis der Wettfahrtleitung, der über mehrere Zeilen geht.\nZweiter Absatz"));
    ReportBand *danach = b.r.AddBand(BandKind::Child, "Danach", 10, b.summe);
    danach->AddLabel("DanachText", 0, 0, 100, 10, "danach");
    const ModelPage &p = b.Lauf().Pages[0];
    const QStringList zeilen = TexteVon(p, "Langtext");
    // At least two lines from the wrapped first paragraph, and one that the line break forces.
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_EQ(zeilen.last(), "Zweiter Absatz");
    // Joining the lines and folding the blanks gives the caption back, so wrapping neither drops
    // nor repeats a word.
    EXPECT_EQ(zeilen.join(' ').simplified(),
              QStringLiteral("Ein Hinweis der Wettfahrtleitung, der über mehrere Zeilen geht. Zweiter Absatz"));
    for (const QString &z : zeilen)
        EXPECT_LE(ReportTextWidth(text->Font(), z), 120 + kEps) << z.toStdString();
    const double zh = ReportLineHeight(text->Font());
    const double summeOben = p.Find("Ende")->Rect.top();
    EXPECT_NEAR(p.Find("DanachText")->Rect.top(), summeOben + 20 + zh * zeilen.size(), kEps)
        << "the band's height is a minimum: the text's lines push the next band down";

    // Without stretching the band keeps its height and the lines below the box are cut.
    text->AutoStretch = false;
    const ModelPage &q = b.Lauf().Pages[0];
    EXPECT_EQ(TexteVon(q, "Langtext").size(), 1);
    EXPECT_NEAR(q.Find("DanachText")->Rect.top(), q.Find("Ende")->Rect.top() + 20, kEps);
}

TEST(ReportRun, PageColumnsFlowDownThenAcrossFiveMillimetresApart)
{
    KleinerBericht b;
    b.r.Page.Columns = 2;
    b.r.Page.ColumnSpace = 5;
    // More than one column holds, yet few enough that both columns of page 1 take them all. The
    // ASSERTs below on proSpalte and on the 36 lines guard both ends.
    b.anzahl = 36;
    const PageModel &m = b.Lauf();
    const double raum = SeitenHoehe() - 20 * kPxJeMm - 40 - 20 - 25;
    const int proSpalte = int(std::floor(raum / 30 + 1e-9));
    ASSERT_LT(proSpalte, 36);
    const double breite = (210 - 20) * kPxJeMm;
    // The gap is taken off before the printable width is halved.
    const double spalte = (breite - 5 * kPxJeMm) / 2;
    const ModelPage &p = m.Pages[0];
    const auto zeilen = p.FindAll("Zeile");
    ASSERT_EQ(zeilen.size(), 36u);
    const PageItem &ersteZweiteSpalte = *zeilen[size_t(proSpalte)];
    EXPECT_EQ(ersteZweiteSpalte.Text, QStringLiteral("Zeile %1").arg(proSpalte + 1));
    EXPECT_NEAR(ersteZweiteSpalte.Rect.left(), 10 * kPxJeMm + spalte + 5 * kPxJeMm + 10, kEps);
    EXPECT_NEAR(ersteZweiteSpalte.Rect.top(), zeilen[0]->Rect.top(), kEps);
    EXPECT_EQ(p.FindAll("KopfName").size(), 2u) << "the column heads print over each page column";
    EXPECT_EQ(p.FindAll("Titel").size(), 1u);
    // The summary spans the page below the longest column: here on a page of its own.
    ASSERT_EQ(m.PageCount(), 2);
    EXPECT_EQ(p.Find("Ende"), nullptr);
    EXPECT_NEAR(m.Pages[1].Find("Ende")->Rect.left(), 10 * kPxJeMm, kEps);
}

TEST(ReportRun, CursorFeedingWalksFirstToEofAndHandlersMayMoveIt)
{
    // Declared before the table, so the table is destroyed first and the folder is not removed
    // under an open file.
    tmtest::TempDir dir;
    dbtest::CreateBoats(dir.path());
    auto boote = dbtest::OpenBoats(dir.path());
    for (const char *n : {"A", "B", "C", "D", "E"})
        dbtest::AddBoat(*boote, n, "1");

    struct Fall {
        const char *name;
        std::function<void(Table &, bool &, int)> handler; // table, PrintBand, pass (1-based)
        QStringList erwartet;
    };
    // The handler runs before the bound text is read, so it decides which record prints. In the
    // Last case, pass 2 stands on B, jumps to E and prints it, and the next step ends the walk. In
    // the Prior case, pass 3 steps from C back to B, which prints again before C, D and E follow.
    const Fall faelle[] = {
        {"every record once", [](Table &, bool &, int) {}, {"A", "B", "C", "D", "E"}},
        {"a suppressed pass still advances", [](Table &t, bool &d, int) { d = t.FieldByName("SSNr").AsString() != "C"; },
         {"A", "B", "D", "E"}},
        {"Last ends the walk after its record", [](Table &t, bool &, int n) { if (n == 2) t.Last(); }, {"A", "E"}},
        {"Prior prints a record again", [](Table &t, bool &, int n) { if (n == 3) t.Prior(); }, {"A", "B", "B", "C", "D", "E"}},
    };
    for (const Fall &f : faelle) {
        Report r;
        // All cases share one table, and each run leaves it wherever its walk ended. The expected
        // lists start with A because a run begins at the first record.
        r.DataSet = boote.get();
        ReportBand *d = r.AddBand(BandKind::Detail, "Detail", 20);
        d->AddDBText("SSNr", 0, 0, 100, 15, boote.get(), "SSNr");
        int pass = 0;
        d->BeforePrint = [&](bool &drucken) { f.handler(*boote, drucken, ++pass); };
        const PageModel &m = r.Prepare();
        ASSERT_EQ(m.PageCount(), 1) << f.name;
        EXPECT_EQ(m.Pages[0].Texts(), f.erwartet) << f.name;
    }

    // A closed table: the need-data event feeds instead, and data-bound texts are empty.
    boote->Close();
    Report r;
    r.DataSet = boote.get();
    ReportBand *d = r.AddBand(BandKind::Detail, "Detail", 20);
    d->AddDBText("SSNr", 0, 0, 100, 15, boote.get(), "SSNr");
    int n = 0;
    // The first two calls answer true and the third false. Both details leave an item with an
    // empty text, so the result is two empty strings and not an empty list.
    r.OnNeedData = [&](bool &mehr) { mehr = ++n <= 2; };
    EXPECT_EQ(r.Prepare().Pages[0].Texts(), (QStringList{"", ""}));
}

TEST(ReportRun, EventsRunInTheirOrderOncePerRun)
{
    KleinerBericht b;
    b.anzahl = 40;
    QStringList ablauf;
    b.r.BeforePrint = [&](bool &) { ablauf << "report"; };
    b.kopf->BeforePrint = [&](bool &) { ablauf << "header"; };
    b.summe->BeforePrint = [&](bool &) { ablauf << "summary"; };
    b.r.OnEndPage = [&](int seite) { ablauf << QStringLiteral("end %1").arg(seite); };
    const PageModel &m = b.Lauf();
    ASSERT_EQ(m.PageCount(), 2);
    // The report's event comes once, before the first header. The header's comes on both pages,
    // and the summary's before the last page is ended.
    EXPECT_EQ(ablauf, (QStringList{"report", "header", "end 1", "header", "summary", "end 2"}));

    // BeforePrint may refuse the run.
    b.r.BeforePrint = [](bool &drucken) { drucken = false; };
    EXPECT_EQ(b.Lauf().PageCount(), 0);
}

TEST(ReportRun, CancelStopsTheRunAndLeavesNoPages)
{
    KleinerBericht b;
    b.anzahl = 100;
    // The run is cancelled from inside one of its own handlers, at the fifth of 100 details. What
    // was laid out up to then must not be left as a partial result.
    b.detail->BeforePrint = [&](bool &) {
        if (b.gegeben == 5)
            b.r.Cancel();
    };
    EXPECT_EQ(b.Lauf().PageCount(), 0);
    EXPECT_TRUE(b.r.Cancelled());
    EXPECT_FALSE(b.r.Running());
    // This must not carry over: the next run prints its page and clears the cancelled mark.
    b.r.Cancel(); // between runs: nothing
    b.detail->BeforePrint = nullptr;
    b.anzahl = 3;
    EXPECT_EQ(b.Lauf().PageCount(), 1);
    EXPECT_FALSE(b.r.Cancelled());
}

TEST(ReportRun, AFailingHandlerEndsTheRunAndTheReportCanRunAgain)
{
    KleinerBericht b;
    b.detail->BeforePrint = [](bool &) { throw std::runtime_error("kaputt"); };
    // The exception reaches the caller of Prepare, and Running must still be reset, or the report
    // would count as busy from then on.
    EXPECT_THROW(b.Lauf(), std::runtime_error);
    EXPECT_FALSE(b.r.Running());
    b.detail->BeforePrint = nullptr;
    EXPECT_EQ(b.Lauf().PageCount(), 1);
}

TEST(ReportRun, LandscapeMarginsAndAlignment)
{
    Report r;
    r.Page.Orientation = PageOrientation::Landscape;
    // Left and top differ, so margins swapped along with the orientation would show in the
    // positions below.
    r.Page.LeftMargin = 13;
    r.Page.TopMargin = 8;
    ReportBand *s = r.AddBand(BandKind::Summary, "S", 20);
    auto *rechts = s->AddLabel("Rechts", 100, 0, 200, 15, "Text");
    rechts->Alignment = Qt::AlignRight;
    auto *auto_ = s->AddLabel("Auto", 500, 0, 10, 15);
    auto_->Alignment = Qt::AlignRight;
    // The width follows the caption set after this. A text measuring 70.3 gives ceil(70.3) + 1 =
    // 72, and Left moves from 500 to 438 so that the right edge stays at 510.
    auto_->SetAutoSize(true);
    auto_->SetCaption(QStringLiteral("Tidemark 1.0"));
    const double breite = std::ceil(ReportTextWidth(auto_->Font(), "Tidemark 1.0")) + 1;
    EXPECT_NEAR(auto_->Width, breite, kEps);
    EXPECT_NEAR(auto_->Left + auto_->Width, 510, kEps) << "a right-aligned label keeps its right edge";
    const PageModel &m = r.Prepare();
    EXPECT_TRUE(m.Landscape);
    EXPECT_NEAR(m.WidthPx(), 297 * kPxJeMm, kEps);
    const PageItem *it = m.Pages[0].Find("Rechts");
    EXPECT_NEAR(it->Rect.left(), 13 * kPxJeMm + 100, kEps);
    EXPECT_NEAR(it->Rect.top(), 8 * kPxJeMm, kEps);
    EXPECT_TRUE(it->Alignment & Qt::AlignRight);
    // QFontInfo tells the font that is really used, while the QFont itself would just repeat the
    // name asked for. The test therefore needs that font on the machine it runs on.
    EXPECT_EQ(QFontInfo(it->Font).family(), "Liberation Sans") << "Arial prints as its metric twin";
}
