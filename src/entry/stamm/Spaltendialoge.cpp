/*
 * Lets the user choose which columns of a grid are visible. Fixed tables pair each list text with
 * a field name, and an entry's index is also its row in the check list, so both must keep the same
 * order. Zeigen turns the columns' visibility into ticks and then runs the dialog modally;
 * SpaltenSetzen carries the ticks back to the columns. The subclass names the grid through Gitter,
 * which may return null.
 */
#include "entry/stamm/Spaltendialoge.h"

#include "entry/stamm/SeglerSpaltendialog.h"
#include "entry/stamm/StammSpaltendialog.h"
#include "platform/ui/Guard.h"

#include <QVBoxLayout>

namespace tmk {

namespace {

// The items both grids have, from "Land" to "GPH für ORC-Club-Wertung".
const SpaltenEintrag spaltenKopf[] = {
    {"Land", "Nat"},
    {"Segel-Nr.", "SNr"},
    {"Name der Yacht", "YachtName"},
    {"Stm Geburtsjahr", "StmJG"},
    {"Stm Geburtsdatum", "StmJGL"},
    {"Stm Club", "StmClub"},
    {"Stm DSV-Nr.", "StmDSV"},
    {"Stm Strasse", "StmStrasse"},
    {"Stm PLZ/Ort", "StmPLZOrt"},
    {"Stm Telefon", "StmTel"},
    {"Stm eMail", "StmEMail"},
    {"Stm Sonstiges", "Sonstiges"},
    {"Bootstyp", "Boot"},
    {"Yardstick", "Ystck"},
    {"Yardstick-Korrektur", "YstckK"},
    {"Grund für Yardstick-Korrektur", "YKGrund"},
    {"ILC für ORC-Club-Wertung", "ILC"},
    {"GPH für ORC-Club-Wertung", "GPH"},
};

// The two crew members' six items each.
const SpaltenEintrag spaltenCrew[] = {
    {"2. Crew Name", "VschName"},           {"2. Crew Vorname", "VschVName"},
    {"2. Crew Geburtsjahr", "VschJG"},      {"2. Crew Geburtsdatum", "VschJGL"},
    {"2. Crew Club", "VschClub"},           {"2. Crew DSV-Nr.", "VschDSV"},
    {"3. Crew Name", "Vsch2Name"},          {"3. Crew Vorname", "Vsch2VName"},
    {"3. Crew Geburtsjahr", "Vsch2JG"},     {"3. Crew Geburtsdatum", "Vsch2JGL"},
    {"3. Crew Club", "Vsch2Club"},          {"3. Crew DSV-Nr.", "Vsch2DSV"},
};

// The regatta entries go between the common ones and the crew, so the crew starts at index 21 with
// them and at 18 without; the lists have 33 and 30 entries.
std::vector<SpaltenEintrag> Spalten(bool mitRegatta)
{
    std::vector<SpaltenEintrag> v(std::begin(spaltenKopf), std::end(spaltenKopf));
    if (mitRegatta)
        for (const SpaltenEintrag &e : {SpaltenEintrag{"Regatta-Veranstaltung", "RegName"},
                                        SpaltenEintrag{"Regatta-Datum", "RegDatum"},
                                        SpaltenEintrag{"Wertungsklasse", "KlName"}})
            v.push_back(e);
    v.insert(v.end(), std::begin(spaltenCrew), std::end(spaltenCrew));
    return v;
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<SpaltenEintrag> &StammSpalten()
{
    static const std::vector<SpaltenEintrag> v = Spalten(true);
    return v;
}

const std::vector<SpaltenEintrag> &StaSeSpalten()
{
    static const std::vector<SpaltenEintrag> v = Spalten(false);
    return v;
}

// Sets no ticks: during construction a call to Gitter would not reach the subclass's version, so
// reading the grid is left to Zeigen.
TSpaltenDialog::TSpaltenDialog(QWidget *parent, const QString &name, const QString &titel, const QString &listName,
                               const QString &closeName, int maxHoehe, const std::vector<SpaltenEintrag> &eintraege)
    : QDialog(parent), eintraege_(eintraege)
{
    setObjectName(name);
    setWindowTitle(titel);
    auto *layout = new QVBoxLayout(this);
    hinweis_ = new QLabel(QStringLiteral("Markierte Spalten werden angezeigt..."), this);
    hinweis_->setObjectName(QStringLiteral("LaSpalten"));
    QFont fett = hinweis_->font();
    fett.setBold(true);
    hinweis_->setFont(fett);
    hinweis_->setWordWrap(true);
    layout->addWidget(hinweis_);
    liste_ = new CheckListBox(this);
    liste_->setObjectName(listName);
    QStringList texte;
    // The texts contain umlauts and need decoding as UTF-8, whereas the field names are plain
    // ASCII.
    for (const SpaltenEintrag &e : eintraege_)
        texte << QString::fromUtf8(e.text);
    liste_->SetItems(texte);
    // The narrow list cuts the longer names; the tip shows them whole.
    for (int i = 0; i < liste_->Count(); ++i)
        liste_->item(i)->setToolTip(texte[i]);
    layout->addWidget(liste_, 1);
    schliessen_ = new QPushButton(QStringLiteral("Schießen"), this);
    schliessen_->setObjectName(closeName);
    schliessen_->setAutoDefault(false);
    layout->addWidget(schliessen_);
    setFixedWidth(200);
    setMinimumHeight(210);
    // The width is fixed and the height can vary from 210 up to this limit; the dialog starts at
    // the full height, for example 585 for the sailors grid.
    setMaximumHeight(maxHoehe);
    resize(200, maxHoehe);
}

// Applies all ticks each time, not just the changed one. An entry whose field has no column in the
// grid is passed over.
void TSpaltenDialog::SpaltenSetzen()
{
    DbGrid *g = Gitter();
    if (!g)
        return;
    for (size_t i = 0; i < eintraege_.size(); ++i)
        if (DbGridColumn *c = g->ColumnByField(QString::fromLatin1(eintraege_[i].field)))
            c->SetVisible(liste_->Checked(int(i)));
}

void TSpaltenDialog::Zeigen()
{
    DbGrid *g = Gitter();
    for (size_t i = 0; i < eintraege_.size(); ++i) {
        // An entry without a column, or any entry when there is no grid, appears unticked. The
        // ticks are read anew at each call, so changes made to the columns elsewhere show up.
        DbGridColumn *c = g ? g->ColumnByField(QString::fromLatin1(eintraege_[i].field)) : nullptr;
        liste_->SetChecked(int(i), c && c->Visible());
    }
    exec();
}

// Does nothing as long as the dialog has not been created; otherwise it returns only after the
// dialog is closed.
void StammSpaltenDialog()
{
    if (DlgStaCol)
        DlgStaCol->Zeigen();
}

void StaSeSpaltenDialog()
{
    if (DlgStaSeCol)
        DlgStaSeCol->Zeigen();
}

} // namespace tmk
