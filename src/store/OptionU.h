// The form TOption ("Optionen"), created once at start-up and reached through Option.
#pragma once
#include <QDialog>

namespace tmk {

class TOption : public QDialog {
    Q_OBJECT
public:
    explicit TOption(QWidget *parent = nullptr);
    // Makes page 0 ("Veranstaltender Club") to 3 ("HTML-Datei") the active one; -1 keeps it.
    void ZeigeSeite(int seite);
    int AktiveSeite = 0;
};

extern TOption *Option;

} // namespace tmk
