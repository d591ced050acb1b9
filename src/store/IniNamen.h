// Sections and shared keys of the program ini, named once for every file that reads or writes
// them (docs/ini-files.md, docs/options.md).
#pragma once
#include <QString>

namespace tmk {

inline const QString kFenster = QStringLiteral("Fenster");         // window placements
inline const QString kVerzeichnis = QStringLiteral("Verzeichnis"); // the file dialogs' folders
inline const QString kHTML = QStringLiteral("HTML");
inline const QString kDrucken = QStringLiteral("Drucken");
inline const QString kDaten = QStringLiteral("Daten");
inline const QString kClub = QStringLiteral("Club");               // the organiser
inline const QString kKaenguruh = QStringLiteral("Kaenguruh");
inline const QString kMOFinale = QStringLiteral("MO-Finale");

inline const QString kGrafikDir = QStringLiteral("GrafikDir");     // [Drucken]: the graphics folder
// The HTML head's nine font sizes when none (or too few) are kept.
inline const QString kStandardSchrift = QStringLiteral("111111111");

} // namespace tmk
