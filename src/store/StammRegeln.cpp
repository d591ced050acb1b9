/*
 * Enforces the rules of the club, boat-type and sailor master files through table events.
 * StammRegelnBinden attaches the handlers. Before an edit or insert they check that the file may
 * be changed and, for most of these events, remember old values in globals; before the post they
 * compare the record with those values, refuse bad input with a box and Abort(), and rebuild the
 * search key. Clubs and boat types are checked against the separate look-up views Cl and Bo.
 */
#include "store/StammRegeln.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"
#include "store/Stammdaten.h"

namespace tmk {

// The values of the record as it was before the running edit, set by the Before handlers and read
// by the BeforePost ones. There is one set per file, so they describe just the latest edit begun.
QString AlterClub, AlteDSVNr, AlterBoot;
int AlterYst = 0;

namespace stammregeln_intern {

void Box(MsgKind art, const QString &text) { Dlg().MessageBox(art, text, MsgButtons::Ok); }

QString Text(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }

void ClubsBeforeEdit(Table &c)
{
    StammAenderungPruefen(StammArt::Clubs, c);
    AlterClub = UpperCaseCp(Text(c, "Club"));
    AlteDSVNr = Text(c, "DSVNr");
}

void ClubsBeforeInsert(Table &c)
{
    StammAenderungPruefen(StammArt::Clubs, c);
    AlterClub = QStringLiteral("XXXX");
    AlteDSVNr.clear();
    Oberflaeche().NeueZeileFokussieren(StammArt::Clubs);
}

void ClubsBeforePost(Table &c)
{
    if (!c.Editing())
        return;
    const QString club = Text(c, "Club");
    // A post that changes neither abbreviation nor number keeps its ClubIndex and skips the
    // duplicate search, in which the record could meet its own stored row.
    if (UpperCaseCp(club) == AlterClub && UpperCaseCp(Text(c, "DSVNr")) == AlteDSVNr)
        return;
    Table &cl = DataModule2->Cl;
    AufSuchAnsicht(cl, 505, [&] {
        if (club.isEmpty()) {
            Box(MsgKind::Warning,
                    QStringLiteral("Bitte eine Club-Abkürzung eingeben!\nDies Feld darf nicht leer bleiben!"));
            Abort();
        }
        const QString dsv = UpperCaseCp(Text(c, "DSVNr"));
        // Written back in upper case because the search below compares the stored numbers exactly:
        // "n101" is saved as "N101" and then found as such.
        c.FieldByName(QStringLiteral("DSVNr")).SetAsString(dsv);
        // The filter must be set before the walk and before FreieLaufNr, as both work on the
        // filtered view.
        FilterClub(club);
        // Only abbreviation and number together make a duplicate; the same abbreviation with
        // another number passes and is told apart by the running number in ClubIndex.
        for (cl.First(); !cl.Eof(); cl.Next())
            if (Text(cl, "DSVNr") == dsv) {
                Box(MsgKind::Warning, QStringLiteral("Die Clubabkürzung \"") + club + QStringLiteral("\" mit der DSV-Nr \"") +
                                              dsv + QStringLiteral("\"\nexistiert bereits!\nEine doppelte Speicherung ist  "
                                                                   "n i c h t  möglich."));
                Oberflaeche().ClubsEditModusNachDoppel();
                Abort();
            }
        c.FieldByName(QStringLiteral("ClubIndex")).SetAsString(ClubSchluessel(club, FreieLaufNr(cl, QStringLiteral("ClubIndex"))));
    });
}

void ClubsAfterPost(Table &)
{
    Oberflaeche().ClubsAktionenSetzen();
}

void BooteBeforeEdit(Table &b)
{
    StammAenderungPruefen(StammArt::Boote, b);
    AlterBoot = UpperCaseCp(Text(b, "Boot"));
    AlterYst = b.FieldByName(QStringLiteral("Yst")).AsInteger();
}

void BooteBeforeInsert(Table &b)
{
    StammAenderungPruefen(StammArt::Boote, b);
    // Lower case on purpose or not, it can never equal an upper-cased type name, so a new record
    // always goes through the full checks.
    AlterBoot = QStringLiteral("xxxxxx");
    Oberflaeche().NeueZeileFokussieren(StammArt::Boote);
}

void BooteBeforePost(Table &b)
{
    if (!b.Editing())
        return;
    Table &bo = DataModule2->Bo;
    AufSuchAnsicht(bo, 555, [&] {
        // Checked ahead of the comparison with the old values, since switching a type on or off
        // changes neither name nor yardstick and would otherwise pass unchecked.
        const QString aktiv = Text(b, "Aktiv").toLower();
        if (!aktiv.isEmpty() && aktiv != QLatin1String("x")) {
            Box(MsgKind::Error, QStringLiteral("Bitte ein \"x\" eingeben, um diesen Bootstyp zu aktivieren\noder "
                                                   "Leereingabe, um diesen Bootstyp zu deaktivieren!"));
            Abort();
        }
        const QString boot = Text(b, "Boot");
        const int yst = b.FieldByName(QStringLiteral("Yst")).AsInteger();
        // Leaves just the lambda; the post goes on with Ystick and BootIndex untouched.
        if (UpperCaseCp(boot) == AlterBoot && yst == AlterYst)
            return;
        if (boot.isEmpty()) {
            Box(MsgKind::Warning, QStringLiteral("Bitte einen Bootstyp eingeben!\nDies Feld darf nicht leer bleiben!"));
            Abort();
        }
        if (yst == 0) {
            Box(MsgKind::Warning,
                    QStringLiteral("Bitte eine Yardstickzahl eingeben.\nOhne diese Angabe macht das Speichern keinen Sinn!"));
            Abort();
        }
        // Accepts 10 to 999; 9, 1000 and negative values end here, while 0 already got its own
        // message.
        if (yst < 10 || yst > 999) {
            Box(MsgKind::Error, QStringLiteral("Bitte die Yardstickzahl als zwei- oder dreistelligen Wert eingeben!"));
            Abort();
        }
        b.FieldByName(QStringLiteral("Ystick")).SetAsString(QString::number(yst));
        FilterBoot(boot);
        b.FieldByName(QStringLiteral("BootIndex")).SetAsString(BootSchluessel(boot, FreieLaufNr(bo, QStringLiteral("BootIndex"))));
    });
}

void StammBeforeEdit(Table &s)
{
    StammAenderungPruefen(StammArt::Segler, s);
    AlterFeldWert = UpperCaseCp(Text(s, "SNr"));
}

void StammBeforePost(Table &s)
{
    // An inserted record keeps the SSNr it was given; only an edit with a changed sail number
    // rebuilds it, "123" becoming seven blanks and "123".
    if (s.State() != DataSetState::Edit)
        return;
    const QString snr = Text(s, "SNr");
    if (UpperCaseCp(snr) != AlterFeldWert)
        s.FieldByName(QStringLiteral("SSNr")).SetAsString(snr.rightJustified(10, QLatin1Char(' ')));
}

} // namespace stammregeln_intern

// Needs an existing DataModule2 and replaces handlers assigned earlier.
void StammRegelnBinden()
{
    namespace r = stammregeln_intern;
    TDataModule2 &dm = *DataModule2;
    dm.Clubs.BeforeEdit = r::ClubsBeforeEdit;
    dm.Clubs.BeforeInsert = r::ClubsBeforeInsert;
    dm.Clubs.BeforePost = r::ClubsBeforePost;
    dm.Clubs.AfterPost = r::ClubsAfterPost;
    dm.Boote.BeforeEdit = r::BooteBeforeEdit;
    dm.Boote.BeforeInsert = r::BooteBeforeInsert;
    dm.Boote.BeforePost = r::BooteBeforePost;
    dm.Stamm.BeforeEdit = r::StammBeforeEdit;
    dm.Stamm.BeforePost = r::StammBeforePost;
    // A file opened for reading only takes no new or deleted record either.
    dm.Stamm.BeforeInsert = [](Table &s) { StammAenderungPruefen(StammArt::Segler, s); };
    dm.Stamm.BeforeDelete = [](Table &s) { StammAenderungPruefen(StammArt::Segler, s); };
    dm.Clubs.BeforeDelete = [](Table &c) { StammAenderungPruefen(StammArt::Clubs, c); };
    dm.Boote.BeforeDelete = [](Table &b) { StammAenderungPruefen(StammArt::Boote, b); };
    // The look-up views store the clubs and boat types added from the sailors page.
    for (auto [t, a] : {std::pair{&dm.Cl, StammArt::Clubs}, std::pair{&dm.Bo, StammArt::Boote}}) {
        const StammArt art = a; // a lambda cannot capture a structured binding in every compiler
        auto pruefen = [art](Table &v) { StammAenderungPruefen(art, v); };
        // No BeforePost is bound to the views, so the duplicate, range and key rules above do not
        // run for posts through Cl or Bo.
        t->BeforeInsert = pruefen;
        t->BeforeEdit = pruefen;
        t->BeforeDelete = pruefen;
    }
}

} // namespace tmk
