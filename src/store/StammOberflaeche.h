// What the master-data routines of the store need of the forms, as hooks the start-up installs.
//
// The store knows no widget: the captions above the master-data grids, the action updaters of
// the three pages, the grids themselves (export, focus) and the main window's file dialogs are
// reached through this one interface. Every hook may be empty (a store used without forms, as
// the sample generator does); the routines then simply skip that step.
#pragma once
#include "platform/ui/Dialogs.h"

#include <QString>
#include <functional>

namespace tmk {

// The three master-data files and their pages ("Stammdaten", "Clubs", "Boote").
enum class StammArt { Segler, Clubs, Boote };

enum class ExportFormat { Text, Excel, Html };

struct TStammOberflaeche {
    // The main window's file dialogs of the master data; they keep their folders between uses.
    FileDialogSpec *SaveDlgStFile = nullptr, *OpenDlgStFile = nullptr, *DeleteDlgStFile = nullptr,
                   *ExportDlgStFile = nullptr, *OpenDlgClub = nullptr, *SaveDlgClub = nullptr,
                   *OpenDlgBoot = nullptr, *SaveDlgBoot = nullptr;
    // The caption of the panel above the page's grid (PaSta4, PaCl1, PaBo1).
    std::function<void(StammArt, const QString &)> KopfSetzen;
    // Whether the page is the work form's active page.
    std::function<bool(StammArt)> SeiteAktiv;
    // The page's action updater (StammAktionenSetzen, ClubsAktionenSetzen, BooteAktionenSetzen).
    std::function<void(StammArt)> AktionenSetzen;
    // Writes the page's grid to a file: all rows or only the marked ones.
    std::function<void(StammArt, ExportFormat, const QString &datei, bool alleZeilen)> GitterExportieren;
    // A new record of the clubs or boat-type grid: the grid takes the focus on its second column.
    std::function<void(StammArt)> NeueZeileFokussieren;
    // Clears the "changed by the user" mark of an edit of the sailors page, by its name.
    std::function<void(const QString &edit)> EditUnveraendert;
    // A club refused as a duplicate while the clubs grid is in multi-selection: back to edit mode.
    std::function<void()> ClubsEditModusNachDoppel;
};

// The installed interface (an empty one until the start-up installs the forms' hooks).
TStammOberflaeche &StammOberflaeche();
void SetStammOberflaeche(const TStammOberflaeche &oberflaeche);

} // namespace tmk
