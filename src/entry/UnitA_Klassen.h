// The work form's page "Klassen": regatta header, classes grid and the class edit panel.
#pragma once
#include "platform/ui/TabbedListBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QWidget>

namespace tmk {

struct TFormA_Klassen {
    TabbedListBox *LBoxKlNr = nullptr; // class pick list beside the class-number edit
    QLineEdit *EdKlNr = nullptr;
    QFrame *PaRgBemerk = nullptr;
    QLabel *LaRgBemerk = nullptr;
    QPlainTextEdit *MemoRgBemerk = nullptr; // the regatta remark
    QToolBar *TBarKlassen = nullptr;
    QWidget *DBNavigatKl = nullptr;
    QComboBox *Combo_WArt = nullptr;   // scoring kind, bound to W_Art
    QSpinBox *ComboMsch = nullptr;     // crew size
    QLabel *LaGrWert = nullptr;
    QWidget *CheckEditGRWert = nullptr;
    QFrame *PaEditGRWert = nullptr;
    QLabel *LaMeister = nullptr;
    QWidget *CheckEditMeister = nullptr;
    QFrame *PaEditMeister = nullptr;

    void KlassenSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
