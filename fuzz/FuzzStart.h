// What the fuzz targets of the imports share: the scripted boxes, the abort on a broken rule and
// the start-up of the program's state up to a new file group. Each target includes it once.
#pragma once

#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/DatensatzRegeln.h"
#include "store/Dateigruppe.h"
#include "store/ErgebPuffer.h"
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "store/Sprachtexte.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tmk::fuzz {

// Answers every box with its first button; the open dialog chooses `datei`. The regatta round
// trip also saves to `datei` and answers the save question of a close with No.
class FuzzDialoge : public Dialogs {
public:
    QString datei;
    QStringList texte;
    bool speichernWaehlt = false;
    bool schliessenNein = false;

    bool OpenFile(FileDialogSetup &r) override
    {
        r.FileName = datei;
        return true;
    }
    bool SaveFile(FileDialogSetup &r) override
    {
        if (!speichernWaehlt)
            return false;
        r.FileName = datei;
        return true;
    }
    bool SelectFolder(const QString &, QString &) override { return false; }
    bool PrinterSetup() override { return false; }
    void PrintPreview(const PreviewRequest &) override {}

protected:
    int ShowMessage(MsgKind, const QString &text, MsgButtons buttons, const QString &) override
    {
        texte << text;
        if (schliessenNein && buttons == MsgButtons::YesNoCancel)
            return MrNo;
        return ButtonResults(buttons).value(0, MrOk);
    }
};

inline FuzzDialoge *dialoge = nullptr;
inline QString ordner; // the run's folder, with a closing "/"
inline const char *zielName = "fuzz";

// A rule that must hold for any input is broken: say which, with the boxes shown so far.
[[noreturn]] inline void Verletzt(const char *was)
{
    std::fprintf(stderr, "%s: %s\n", zielName, was);
    if (dialoge)
        for (const QString &t : dialoge->texte)
            std::fprintf(stderr, "  box: %s\n", qPrintable(t));
    std::abort();
}

// Qt offscreen, the run's folder (in memory where there is one: the inputs and the group are
// written anew for every input), the globals, the program and ini folders, the boxes, the texts.
inline void FuzzUmgebung(int *argc, char ***argv, const char *ziel)
{
    zielName = ziel;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static QTemporaryDir tmp(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/tidemark-fuzz-XXXXXX")
                                                         : QDir::tempPath() + QStringLiteral("/tidemark-fuzz-XXXXXX"));
    ordner = tmp.path() + QLatin1Char('/');
    GlobalsInitialisieren();
    SetProgrammOrdnerVorgabe(tmp.path());
    auto d = std::make_unique<FuzzDialoge>();
    dialoge = d.get();
    SetDialogs(std::move(d));
    SpeichernStatus(1);
    ProgrammOrdner = ProgrammOrdnerErmitteln();
    DatenOrdner = ProgrammOrdner;
    IniOrdnerBestimmen();
    ErgebPufferLeeren();
    SprachtexteLaden();
}

// The data module with its record rules, and a new file group open in it.
inline void FuzzGruppe()
{
    DataModule2 = new TDataModule2;
    DataModule2->DataModuleCreate();
    DatensatzRegelnBinden();
    DateigruppeNeu();
    if (!DataModule2->Klassen.Active())
        Verletzt("no new group");
}

} // namespace tmk::fuzz
