/*
 * Prints the result of one single race, one boat per detail row, in one of two column sets: rank
 * and penalty columns for certain class scorings, or handicap factor and times for the others.
 * QuickRep1BeforePrint picks the set in KlassenSpalten, moves the columns to fit the scoring and
 * counts the finishers from the scoring list. DetailBandBeforePrint works out the places from that
 * count and from running values such as HoechsterPlatz and PlatzSchritt, so a place can depend on
 * the rows printed before it. Wf() supplies the race number to these steps and to the summary.
 */
#include "lists/formulare/ErgebnisListe1Wf.h"

#include "lists/DruckWerte.h"
#include "scoring/WertListe.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"

#include <cmath>

namespace tmk {

TRep1Wf1zForm *Rep1Wf1zForm = nullptr;

namespace {
TErgebnisVariante Rep1Wf1zVariante()
{
    TErgebnisVariante v;
    v.Rechts = 8;
    return v;
}

TMehrWfMasse Rep1Wf1zMasse()
{
    TMehrWfMasse m;
    m.Rennen = 0;
    m.Hochformat = false;
    m.NatKopfOben = 14;
    m.YachtKopf = "YachtName";
    // Beside the nation the sail number cell runs from 60 to 125, alone from 27 to 125, so the
    // column after it does not move.
    m.SNrKopfLinks = 60;
    m.SNrKopfBreite = 61;
    m.SNrLinks = 60;
    m.SNrBreite = 65;
    m.SNrOhneNatLinks = 27;
    m.SNrOhneNatKopfBreite = 98;
    m.SNrOhneNatBreite = 98;
    return m;
}

// Race points rounded to a whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
int GerundetGerade(float punkte) { return int(std::lrint(double(punkte))); }
} // namespace

TRep1Wf1zForm::TRep1Wf1zForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep1Wf1zForm"), QStringLiteral("Ergebnisliste einer Wettfahrt"),
                  Rep1Wf1zVariante(), Rep1Wf1zMasse())
{
    QuickRep1.Description = {
        QStringLiteral("Einzel-Wettfahrt-Ergebnis."),
        QString(),
        QStringLiteral("Format: DIN A4 hoch, mehrzeilig je nach Wertungsart und Mannschaftsstärke."),
        QStringLiteral("Schrift: Arial, 8-Punkt."),
        QString(),
        QStringLiteral("Die Liste enthält u.a. Rangplatz und Punkte für die gewählte WF und bei Yardstick- und ORC "
                       "Club-Wertung die gesegelte und berechnete Zeit."),
        QString(),
        QStringLiteral("Am Schluß der Liste werden wahlweise Wettfahrt-Zeiten, Wind- und Bahndaten und Regatta- "
                       "Hinweise gedruckt."),
        QString(),
        QStringLiteral("Achtung: Bei ORC-Club-Wertung Zeit/Distanz werden  k e i n e  DSV-Nummern gedruckt.")};

    // Page header: three rows of the organiser block, the event on the left, the organiser and
    // the race officials on the right.
    auto setze = [](ReportLabel *l, double left, double top, double width) {
        l->Left = left;
        l->Top = top;
        l->Width = width;
    };
    setze(tiLaDat, 74, 53, 110);
    setze(tilaDatum, 185, 53, 250);
    setze(tiLaPktS, 74, 70, 110);
    setze(tiLaPktSyst, 185, 70, 250);
    setze(tiLaWertung, 74, 87, 110);
    setze(tiLaWertArt, 185, 87, 250);
    setze(tiLaVeranst, 441, 53, 93);
    setze(tiLaClub, 535, 53, 191);
    setze(tiLaRev, 441, 70, 93);
    setze(tiLaRevier, 535, 70, 191);
    setze(tiLaWfL, 441, 87, 93);
    setze(tiLaWfLtr, 535, 87, 191);
    // Four header labels of the base form have no place in this three-row block and are switched
    // off.
    for (ReportLabel *l : {tiLaSegelClub, tiLaOrt, tiLaSchiedsr, tiLaSchiedsricht}) {
        l->Tag = 0;
        l->Enabled = false;
    }

    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    const auto links = Qt::AlignLeft;
    ColHeaderBand->Height = 35;
    chLaPl = Kopf("chLaPl", 0, 14, 22, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 27, 0, 28, 103, QStringLiteral("Land"));
    chLaSNr = Kopf("chLaSNr", 60, 0, 61, 104, QStringLiteral("Segel-Nr."));
    chLaYachtN = Kopf("chLaYachtN", 27, 14, 94, 106, QStringLiteral("Yachtname"), links, true);
    chLaStm = Kopf("chLaStm", 126, 0, 126, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = Kopf("chLaVsch", 126, 14, 126, 109, QStringLiteral("Vorschoter"), links, true);
    chLaJG = Kopf("chLaJG", 257, 14, 16, 111, QStringLiteral("JG"), mitte, true);
    chLaClub = Kopf("chLaClub", 278, 14, 50, 0, QStringLiteral("Club "), links, true);
    chLaDSV = Kopf("chLaDSV", 333, 0, 36, 0, QStringLiteral(" DSV-"));
    chLaNr = Kopf("chLaNr", 334, 14, 36, 0, QStringLiteral(" Nr "), links, true);
    chLaBootTyp = Kopf("chLaBootTyp", 375, 14, 95, 158, QStringLiteral("Bootstyp"), links, true);
    chLaY = Kopf("chLaY", 480, 0, 33, 0, QStringLiteral("Yard-"), mitte);
    chLaStick = Kopf("chLaStick", 480, 14, 33, 0, QStringLiteral("stick"), mitte, true);
    chLaPLT = Kopf("chLaPLT", 512, 14, 33, 0, QStringLiteral("P L T"), links, true);
    chLaPLD = Kopf("chLaPLD", 528, 14, 33, 0, QStringLiteral("P L D"), links, true);
    chLaGes1 = Kopf("chLaGes1", 560, 0, 58, 199, QStringLiteral("Gesegelt"), mitte);
    chLaGZeit1 = Kopf("chLaGZeit1", 559, 13, 58, 0, QStringLiteral("hh:mm:ss"), mitte, true);
    chLaGZeit1->SetBold(false);
    chLaBer1 = Kopf("chLaBer1", 623, 0, 59, 200, QStringLiteral("Berechnet"), mitte);
    chLaBZeit1 = Kopf("chLaBZeit1", 623, 14, 59, 0, QStringLiteral("hh:mm:ss"), mitte, true);
    chLaBZeit1->SetBold(false);
    chLaPk1 = Kopf("chLaPk1", 686, 14, 28, 123, QStringLiteral("Pkt"), mitte, true);
    // These four heads lie over the heads from boat type to points, from 375 on. The two sets
    // exclude each other: QuickRep1BeforePrint enables one of them per run and, when it is this
    // one, lifts the heads from 25 to 14.
    chLaGesegelt = Kopf("chLaGesegelt", 375, 25, 90, 215, QStringLiteral("Gesegelt"), mitte, true);
    chLaStrafe = Kopf("chLaStrafe", 474, 25, 91, 216, QStringLiteral("W´gutm./Strafe"), mitte, true);
    chLaBerechRg = Kopf("chLaBerechRg", 575, 25, 90, 217, QStringLiteral("Berech.Rang"), mitte, true);
    chLaPunkte = Kopf("chLaPunkte", 673, 25, 40, 207, QStringLiteral("Punkte"), links, true);

    // For cells whose text can be longer than the column: the text breaks into lines and the cell
    // grows instead of being cut off.
    auto umbruch = [](ReportText *t) {
        t->WordWrap = true;
        t->AutoStretch = true;
    };
    dtLaPlatz = Zelle(DetailBand, "dtLaPlatz", 0, 25, 0, mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 27, 28, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 60, 65, "SNr");
    dtDBYachtN2 = DBZelle(DetailBand, "dtDBYachtN2", 27, 98, "YachtName");
    umbruch(dtDBYachtN2);
    dtLaStm->Left = 126;
    dtLaStm->Width = 130;
    umbruch(dtLaStm);
    dtDBStmJG = DBZelle(DetailBand, "dtDBStmJG", 257, 18, "StmJG", mitte);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 278, 55, "StmClub");
    umbruch(dtDBStmClub);
    // The federation numbers 2 pixels right of where the clubs (55 wide) end: at 333 a long
    // club met the number. Five characters still fit.
    dtDBStmDSV = DBZelle(DetailBand, "dtDBStmDSV", 335, 36, "StmDSV");
    dtDBBootTyp = DBZelle(DetailBand, "dtDBBootTyp", 375, 95, "Boot");
    umbruch(dtDBBootTyp);
    dtLaYst = Zelle(DetailBand, "dtLaYst", 477, 40, 0, mitte);
    dtLaPLT = Zelle(DetailBand, "dtLaPLT", 512, 33, 0, mitte);
    dtLaPLD = Zelle(DetailBand, "dtLaPLD", 536, 33, 0, mitte);
    dtLaGesZt = Zelle(DetailBand, "dtLaGesZt", 559, 58, 0, mitte);
    dtLaBerZt = Zelle(DetailBand, "dtLaBerZt", 623, 59, 0, mitte);
    dtLaPkt = Zelle(DetailBand, "dtLaPkt", 686, 28, 0, rechts);
    dtLaGesegelt = Zelle(DetailBand, "dtLaGesegelt", 375, 90, 0, mitte);
    dtLaStrafe = Zelle(DetailBand, "dtLaStrafe", 498, 55, 0, mitte);
    dtLaBerechRg = Zelle(DetailBand, "dtLaBerechRg", 595, 30, 0, rechts);
    dtLaPunkte = Zelle(DetailBand, "dtLaPunkte", 680, 30, 0, rechts);
    dtLaWZ1 = Zelle(DetailBand, "dtLaWZ", 714, 12);
    for (ReportLabel *l : {dtLaGesegelt, dtLaStrafe, dtLaBerechRg, dtLaPunkte})
        l->Top = 8;

    dtDBYachtN = DBZelle(ChildVorsch, "dtDBYachtN", 27, 98, "YachtName");
    umbruch(dtDBYachtN);
    dtLaVsch->Left = 126;
    dtLaVsch->Width = 130;
    umbruch(dtLaVsch);
    dtDBVschJG->Left = 257;
    dtDBVschJG->Alignment = mitte;
    dtDBVschClub->Left = 278;
    // Same left edge as the helmsman's number, so that the gap after the club holds for the crew
    // lines too.
    dtDBVschDSV->Left = 335;
    dtDBVschDSV->Width = 36;
    dtLaCrewN->Left = 126;
    dtLaCrewN->Width = 130;
    dtLaCrewJG->Left = 257;
    dtLaCrewJG->Alignment = mitte;
    dtLaCrewClub->Left = 278;
    dtLaCrewDSV->Left = 335;
    dtLaCrewDSV->Width = 36;

    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 35, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    SummaryZeilen(440, 595, 100, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}, 10);
    // Places of the array without a label are passed over.
    for (ReportLabel *l : suWert)
        if (l)
            l->SetFont(ListenSchrift(QStringLiteral("Courier New"), 9, true));
}

// Turns the race number of the print page from text into an index: " 3 " gives 3, while blank
// text, a non-number, 0 or a value above MaxWettfahrten gives 0. The callers take 0 as no race and
// must test for it before indexing WfErg.
int TRep1Wf1zForm::Wf() const
{
    bool ok = false;
    const int w = DruckWerte.Seite.WfNr.trimmed().toInt(&ok);
    return ok && w >= 1 && w <= MaxWettfahrten ? w : 0;
}

void TRep1Wf1zForm::QuickRep1BeforePrint(bool &drucken)
{
    // Calls TErgebnisForm directly and so passes over the step of TMehrWfForm in between; the
    // columns of the single race are set further down.
    TErgebnisForm::QuickRep1BeforePrint(drucken);
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    // The form object lives on between runs, so running values of the last list would otherwise
    // spoil the first places of this one.
    HoechsterPlatz = 0;
    PunkteGerundet = 0;
    StrafeDa = false;
    RechtsVersatz = 0;

    CrewKoepfeSetzen(false);
    PlatzVersatz = SNrUndYachtSetzen();
    chLaPl->Left = dtLaPlatz->Left = PlatzVersatz;

    // Without birth years their 20 pixels go to the names: the name cells grow from 130 to 150.
    JGLuecke = k.Jahrgang ? 0 : 20;
    for (ReportControl *c : std::initializer_list<ReportControl *>{chLaJG, dtDBStmJG, dtDBVschJG, dtLaCrewJG})
        c->Enabled = k.Jahrgang;

    const QString &art = k.Wert_Art;
    // Each of these conditions must hold for the rank and penalty columns; a class with Wert_Art
    // "K" that misses one of them is printed with the other set.
    KlassenSpalten = art == QLatin1String("K") && k.Pkt_System == QLatin1String("LPS") &&
                     (k.Kl_Art == QLatin1String("P") ||
                      (k.Kl_Art == QLatin1String("S") && DruckWerte.Seite.SekEigenstaendig)) &&
                     !k.MOF && !k.GR_Wert;
    const std::initializer_list<ReportControl *> handicap = {chLaBootTyp, chLaY,      chLaStick, chLaPLT,    chLaPLD,
                                                             chLaGes1,    chLaBer1,   chLaGZeit1, chLaBZeit1, chLaPk1,
                                                             dtDBBootTyp, dtLaYst,    dtLaPLT,   dtLaPLD,    dtLaGesZt,
                                                             dtLaBerZt,   dtLaPkt};
    const std::initializer_list<ReportControl *> klassen = {chLaGesegelt, chLaBerechRg, chLaStrafe, chLaPunkte,
                                                            dtLaGesegelt, dtLaBerechRg, dtLaStrafe, dtLaPunkte};
    // Both sets are switched as a whole first; the branches below then switch off single columns
    // of the handicap set, so this has to come before them.
    for (ReportControl *c : handicap)
        c->Enabled = !KlassenSpalten;
    for (ReportControl *c : klassen)
        c->Enabled = KlassenSpalten;
    if (KlassenSpalten) {
        for (ReportLabel *l : {chLaGesegelt, chLaBerechRg, chLaStrafe, chLaPunkte})
            l->Top = 14;
        for (ReportLabel *l : {dtLaGesegelt, dtLaBerechRg, dtLaStrafe, dtLaPunkte})
            l->Top = dtLaStm->Top;
    } else if (art != QLatin1String("G")) {
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaPLT, chLaPLD, dtLaPLT, dtLaPLD})
            c->Enabled = false;
        if (art == QLatin1String("I")) {
            chLaStick->SetCaption(QStringLiteral("T M F"));
            chLaY->Enabled = false;
        } else {
            // The caption is set again for each scoring, since the form keeps the text of the list
            // it printed last.
            chLaStick->SetCaption(QStringLiteral("stick"));
            chLaY->Enabled = true;
        }
    } else {
        // Time on distance: no federation numbers; the factors take their room.
        RechtsVersatz = 20;
        chLaStick->SetCaption(QStringLiteral("G P H"));
        chLaY->Enabled = false;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaDSV, chLaNr, dtDBStmDSV, dtDBVschDSV, dtLaCrewDSV})
            c->Enabled = false;
        chLaPLT->Left = dtLaPLT->Left = 480;
        chLaPLD->Left = dtLaPLD->Left = 520;
        // With birth years the columns now follow closely: names 126 to 236, birth year 237 to
        // 255, club 258 to 313, boat type 315 to 435, then the factors from 440, 480 and 520.
        // Widening one means moving those to its right.
        chLaVsch->Width = 106 + JGLuecke;
        for (ReportControl *c : std::initializer_list<ReportControl *>{dtLaStm, dtLaVsch, dtLaCrewN})
            c->Width = 110 + JGLuecke;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaJG, dtDBStmJG, dtDBVschJG, dtLaCrewJG})
            c->Left = 237;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaClub, dtDBStmClub, dtDBVschClub, dtLaCrewClub})
            c->Left = 258;
        chLaBootTyp->Left = dtDBBootTyp->Left = 315;
        chLaBootTyp->Width = 118;
        dtDBBootTyp->Width = 120;
        chLaY->Left = chLaStick->Left = dtLaYst->Left = 440;
    }
    // Sets back positions and widths that an earlier list with Wert_Art "G" may have changed. With
    // o.DSV set the federation numbers are left out and the gap of 20 is used twice: the names
    // widen by it, and the boat type starts at 355 instead of 375 with its right edge kept at 510.
    if (art != QLatin1String("G")) {
        DSVLuecke = o.DSV ? 20 : 0;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaDSV, chLaNr, dtDBStmDSV, dtDBVschDSV, dtLaCrewDSV})
            c->Enabled = !o.DSV;
        chLaVsch->Width = 127 + JGLuecke + DSVLuecke;
        for (ReportControl *c : std::initializer_list<ReportControl *>{dtLaStm, dtLaVsch, dtLaCrewN})
            c->Width = 130 + JGLuecke + DSVLuecke;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaJG, dtDBStmJG, dtDBVschJG, dtLaCrewJG})
            c->Left = 257 + DSVLuecke;
        for (ReportControl *c : std::initializer_list<ReportControl *>{chLaClub, dtDBStmClub, dtDBVschClub, dtLaCrewClub})
            c->Left = 278 + DSVLuecke;
        chLaNr->Left = 333 + DSVLuecke;
        chLaBootTyp->Left = dtDBBootTyp->Left = 375 - DSVLuecke;
        chLaBootTyp->Width = dtDBBootTyp->Width = 135 + DSVLuecke;
        chLaY->Left = chLaStick->Left = 517;
        dtLaYst->Left = 515;
    }

    // The race tally: finishers and whether some boat has a DNF-type code.
    Zielboote = 0;
    // The distance of the boats without a finish from the last finisher; the detail band raises it
    // to 2 in one case.
    PlatzSchritt = 1;
    StrafeDa = false;
    const int w = Wf();
    const TWertSatz *s = WertListeKopf;
    // Stops at the count or at the end of the chain, whichever comes first; without a valid race
    // the tally stays 0.
    for (int i = 0; w > 0 && i < AnzWertSaetze && s; ++i, s = s->Nachf) {
        const TWfErgebnis &e = s->WfErg[size_t(w)];
        const int nr = KuerzelNr(e.Kuerzel);
        if (e.Kuerzel.isEmpty())
            ++Zielboote;
        else if (IstZielKuerzel(e.Kuerzel)) {
            // A boat with a finish-type code counts only if a rank or time shows that it finished.
            // Code number 12 enters neither count and gets its own place rule in the detail band.
            if (e.GesegRang > 0 || e.GesegZeit > 0)
                ++Zielboote;
        } else if ((nr >= 3 && nr <= 11) || nr == 13)
            StrafeDa = true;
    }
    WertSatzAkt = WertListeKopf;
}

void TRep1Wf1zForm::HeaderBandBeforePrint(bool &)
{
    const TKlassenDaten &k = AktKlasse();
    for (ReportLabel *l : {tiLaVeranst, tiLaRev, tiLaWfL})
        l->Left = 441 + RechtsVersatz;
    // Shifted by 20 and narrowed by 20, these values still end at 726.
    for (ReportLabel *l : {tiLaClub, tiLaRevier, tiLaWfLtr}) {
        l->Left = 535 + RechtsVersatz;
        l->Width = 191 - RechtsVersatz;
    }
    QString wertArt;
    // The scoring text goes on the first page only; an unknown Wert_Art leaves it empty. GR_Wert
    // is tested first and so wins over Wert_Art.
    if (ErsteSeite) {
        const QString &art = k.Wert_Art;
        if (k.GR_Wert)
            wertArt = Text(36);
        else if (art == QLatin1String("K"))
            wertArt = Text(k.KaenguruhKlasse ? 105 : 31);
        else if (art == QLatin1String("Y"))
            wertArt = Text(32);
        else if (art == QLatin1String("S"))
            wertArt = Text(33);
        else if (art == QLatin1String("I"))
            wertArt = Text(34);
        else if (art == QLatin1String("G")) {
            wertArt = Text(35);
            Table *wf = DataModule2 ? &DataModule2->WfDr : nullptr;
            // The course length is added only if the race table is open and holds this class and
            // race; otherwise the scoring name stands alone.
            if (wf && wf->Active() && Wf() > 0 && wf->Locate(QStringLiteral("KlWf"), ProtokollSchluessel(AktKlNr, Wf())))
                wertArt += QStringLiteral(" / ") + FeldText(*wf, "BahnLaenge") + Text(62);
        }
    }
    LogoVersatz = int(BlockKopf(Text(61) + DruckWerte.Seite.WfNr + QStringLiteral(":  ") + k.KlName, 185, wertArt, 27));
}

void TRep1Wf1zForm::DetailBandBeforePrint(bool &drucken)
{
    // The labels are shared by the rows and many are filled below only under a condition, so
    // without this a boat would show the time or place of the one before.
    for (ReportControl *c : DetailBand->Controls())
        if (auto *l = dynamic_cast<ReportLabel *>(c))
            l->SetCaption(QString());
    const int w = Wf();
    if (WertSatzAkt && w > 0) {
        const TWertSatz &s = *WertSatzAkt;
        const TKlassenDaten &k = AktKlasse();
        const QString &art = k.Wert_Art;
        dtLaYst->SetCaption(HandicapZelle(s, art, DruckWerte.Optionen.YstKorr));
        if (art == QLatin1String("G")) {
            dtLaPLT->SetCaption(ZahlText(5, 3, s.PLT));
            dtLaPLD->SetCaption(ZahlText(5, 1, s.PLD));
        }
        const TWfErgebnis &e = s.WfErg[size_t(w)];
        // The trailing blank keeps the right-aligned points off the mark in dtLaWZ1, which follows
        // closely at 714.
        const QString punkte = ZahlText(5, 1, e.WfPkt) + QLatin1Char(' ');
        const int nr = KuerzelNr(e.Kuerzel);
        const bool ziel = IstZielKuerzel(e.Kuerzel);
        const bool dnfArt = nr >= 3 && nr <= 13; // the DNF-type codes and "DNA"
        const QString marke = nr == 0 ? QStringLiteral("w") : nr == 1 ? QStringLiteral("z")
                              : nr == 2 ? QStringLiteral("s") : nr == 14 ? QStringLiteral("d") : QString();
        if (KlassenSpalten) {
            // Erg_Art "R" shows the finishing rank, another value the sailed time; a 0 leaves the
            // cell empty.
            if (k.Erg_Art == QLatin1String("R")) {
                if (e.GesegRang > 0)
                    dtLaGesegelt->SetCaption(QString::number(e.GesegRang));
            } else if (e.GesegZeit > 0) {
                dtLaGesegelt->SetCaption(SekInZeitText(e.GesegZeit));
            }
            PunkteGerundet = GerundetGerade(e.WfPkt);
            int platz = 0;
            if (e.Kuerzel.isEmpty()) {
                // The place the scoring gave: tied boats share the place of the first of them.
                HoechsterPlatz = std::max(HoechsterPlatz, PunkteGerundet);
                platz = e.BerechRang;
            } else if (ziel) {
                // Points beyond the number of finishers are no place. With 10 finishers,
                // HoechsterPlatz 9 and 12 points, 11 <= 12 holds and the boat gets place 10;
                // PlatzSchritt 2 then puts the boats without a finish at 12 instead of 11. With 5
                // points it would get place 5.
                if (Zielboote + 1 <= PunkteGerundet) {
                    platz = HoechsterPlatz + 1;
                    PlatzSchritt = 2;
                } else {
                    HoechsterPlatz = std::max(HoechsterPlatz, PunkteGerundet);
                    platz = PunkteGerundet;
                }
            } else if ((nr >= 3 && nr <= 11) || nr == 13) {
                // These boats share one place behind the finishers: with 10 finishers and
                // PlatzSchritt 1 it is 11.
                platz = Zielboote + PlatzSchritt;
            } else if (nr == 12) {
                // Code number 12 ranks one place behind the DNF-type boats if there are any: 10 +
                // 1 + 1 = 12, otherwise 11.
                platz = StrafeDa ? Zielboote + 1 + PlatzSchritt : Zielboote + 1;
            }
            if (platz > 0) {
                dtLaPlatz->SetCaption(QString::number(platz));
                dtLaBerechRg->SetCaption(QString::number(platz));
            }
            dtLaPunkte->SetCaption(punkte);
            // An AnzZFP of 2 prints as 40%. Codes 0, 2 and 14 show their WiedGutPkt instead, the
            // DNF-type codes and number 12 stand alone.
            if (nr == 1)
                dtLaStrafe->SetCaption(e.Kuerzel + QStringLiteral("  ") + QString::number(20 * e.AnzZFP) +
                                       QLatin1Char('%'));
            else if (nr == 0 || nr == 2 || nr == 14)
                dtLaStrafe->SetCaption(e.Kuerzel + QStringLiteral("  ") + ZahlText(5, 1, e.WiedGutPkt) +
                                       QLatin1Char(' '));
            else if (dnfArt)
                dtLaStrafe->SetCaption(e.Kuerzel);
            dtLaWZ1->SetCaption(marke);
        } else if (e.Kuerzel.isEmpty() || ziel) {
            int platz = e.BerechRang;
            // In this case the place is read from the points, with halves going to the even
            // number: 4.5 gives 4, 5.5 gives 6.
            if (ziel && k.Kl_Art == QLatin1String("S") && k.GR_Wert)
                platz = GerundetGerade(e.WfPkt);
            if (platz > 0)
                dtLaPlatz->SetCaption(QString::number(platz));
            if (e.GesegZeit > 0)
                dtLaGesZt->SetCaption(SekInZeitText(e.GesegZeit));
            if (e.BerechZeit > 0)
                dtLaBerZt->SetCaption(SekInZeitText(e.BerechZeit));
            dtLaPkt->SetCaption(punkte);
            dtLaWZ1->SetCaption(marke);
        } else if (dnfArt) {
            // Without a finish the code stands in place of rank and sailed time, the calculated
            // time stays empty, and the points still print.
            dtLaPlatz->SetCaption(e.Kuerzel);
            dtLaGesZt->SetCaption(e.Kuerzel);
            dtLaPkt->SetCaption(punkte);
        }
    }
    TErgebnisForm::DetailBandBeforePrint(drucken);
}

void TRep1Wf1zForm::SummaryBandBeforePrint(bool &)
{
    const int w = Wf();
    // Wf() reports no race as 0; here that is passed on as -1.
    SummaryNeunZeilen({}, w > 0 ? w : -1);
}

} // namespace tmk
