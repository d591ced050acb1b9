// The form TMeldeImp ("Meldedaten importieren"), created once at start-up and reached through MeldeImp.
#pragma once
#include <QCheckBox>
#include <QDialog>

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

} // namespace tmk
