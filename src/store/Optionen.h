// Regatta options: the option defaults for new regattas in the program ini, the graphics of the
// lists, and the loading of an opened regatta's options into the list texts and the final-series
// and group-scoring parameters. What the options dialog and the work form show of them is the
// dialog's part (entry/dialoge/OptionenAnzeige.h), reached through Oberflaeche().
//
// The program ini keeps one set of options: those of the regatta last opened or last confirmed
// in the options dialog. A new regatta starts with it and the dialog's Cancel returns to it.
// An empty unit or shape field means one thing everywhere: knots, nautical miles, "Rechteck
// horizontal", "Hans Mustermann". Keys and sections: docs/options.md.
#pragma once
#include "platform/db/Table.h"

#include <QString>
#include <vector>

namespace tmk {

// The logo and footer graphic: names without folder and full names. FooterGrafikDatei is in
// Globals.h, since the report footers read it. GrafikNamen (",logo;footer", names without
// extension) is the text the field GrafikName keeps.
extern QString LogoName;
extern QString FooterName;
extern QString LogoGrafikDatei;
// The folder of the logo and footer graphics ([Drucken] "GrafikDir").
extern QString GrafikOrdner;

// The longest graphic file name a regatta can keep (GrafikName holds ",", 14, ";", 14).
constexpr int kMaxGrafikNameLaenge = 18;

// The existing file meant by datei: datei itself, else a file of the same folder and base name
// whose extension differs only in case ("Logo.BMP" for "Logo.bmp"); "" when there is none.
QString GrafikDateiSuchen(const QString &datei);
void GrafikDirLesen();

// [MO-Finale] "QualiPKl" <-> MOFParameter.QualiPKl.
void QualiPKlLesen();
void QualiPKlSchreiben();

// A Boolean option: its section and key in the program ini and its field of the header record.
struct TBoolOption {
    const QString &section;
    const char *key;
    const char *field;
};
// The Boolean options of [Daten] and the nine lines of the extended HTML head ([HTML]).
const std::vector<TBoolOption> &DatenOptionen();
const std::vector<TBoolOption> &HTMLOptionen();

// What the options dialog's radio buttons and graphics names show after the defaults were read:
// the codes of the unit, shape and name choices (1 = the first button), whether the logo and the
// footer graphic were found, and the kind of the HTML head.
struct TOptionsKnoepfe {
    int Wind = 0, Bahn = 0, Grafik = 0, Namen = 0;
    bool LogoGefunden = false, FooterGefunden = false, HTMLErweitert = false;
};

// Option keys of the program ini -> the header record and the graphics names; posts the record;
// then the options dialog shows them. Nothing happens while Regatta is closed.
void OptionenLesen();
// The header record of a just-opened regatta -> the graphics names, the HTML font sizes,
// MOFParameter and GrupParameter; then the dialog, the work form, the list texts of the units
// and the program ini's option keys follow it.
void RegattaOptionenLaden();
// The code a one-character field of the header holds; empty reads as leer. Anything else than
// "1" to "9" reads as 0, which every caller treats as "any other value".
int FeldCode(Table &r, const char *field, int leer);
// The header record into insert when the table is empty, else into edit (an edit or insert in
// progress stays).
void RegattaBearbeiten();

} // namespace tmk
