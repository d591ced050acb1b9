// The add-boat-type dialog TDialogBoot ("  Neuen Boots-Typ speichern..."), created once at
// start-up and reached through DialogBoot. Shown only from the boat-type search list's
// "Neuer Bootstyp" button; it always fills Boot and Ystck of the sailor record.
#pragma once
#include "entry/segler/StammSuche.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace tmk {

class EnterAsTab;
class FocusWatch;

class TDialogBoot : public TStammDialog {
    Q_OBJECT
public:
    explicit TDialogBoot(QWidget *parent = nullptr);
    ~TDialogBoot() override;

    QLineEdit *EdBootTyp = nullptr, *EdYardst = nullptr, *EdAB = nullptr, *EdDefinition = nullptr,
              *EdBemerkung = nullptr;
    QComboBox *CbBootKategorie = nullptr;
    QPushButton *BtnSpeich = nullptr, *BtnAbbr = nullptr;

    void BtnSpeichClick();
    void BtnAbbrClick();
    void EdYardstEnter();
    void EdYardstExit();
    void FormCreate();
    void FormShow() override;


private:
    void Leeren();

    EnterAsTab *enterAlsTab_ = nullptr;
    std::unique_ptr<FocusWatch> yardstWatch_;
};

extern TDialogBoot *DialogBoot;

} // namespace tmk
