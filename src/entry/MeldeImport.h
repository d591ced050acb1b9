// The form TMeldeImp ("Meldedaten importieren"), created once at start-up and reached through MeldeImp.
#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QString>
#include <functional>

namespace tmk {

class TMeldeImp : public QDialog {
    Q_OBJECT
public:
    explicit TMeldeImp(QWidget *parent = nullptr);

    QCheckBox *cbUTF8 = nullptr; // the CSV file is UTF-8 (general mode only)
};

extern TMeldeImp *MeldeImp;

// cbUTF8 takes the stored choice (program ini, [Daten] "UTF8CSV"); EinstellungenSchreiben
// stores it at the end.
void UTF8CSVLesen();

// Opens "MeldeDaten.ini" in the desktop's text editor (made first when it is missing); the import
// dialog closes first.
void MeldeIniOeffnen();

// Starts the text editor with the file as its one argument, without a shell and without
// waiting; false when none could be started. Tests replace it.
extern std::function<bool(const QString &datei)> TextEditorStarten;

} // namespace tmk
