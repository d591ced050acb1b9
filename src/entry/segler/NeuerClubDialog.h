// The add-club dialog TDialogClub ("  Neuen Segelclub speichern..."), created once at start-up
// and reached through DialogClub. Shown only from the club search list's "Neuer Club" button;
// its Tag holds the who-code of the person whose club it fills (as ListBoxClub's Tag does).
#pragma once
#include "entry/segler/StammSuche.h"
#include <QLineEdit>
#include <QPushButton>

namespace tmk {

class EnterAsTab;

class TDialogClub : public TStammDialog {
    Q_OBJECT
public:
    explicit TDialogClub(QWidget *parent = nullptr);

    QLineEdit *EdClub = nullptr, *EdDSV = nullptr, *EdClubName = nullptr, *EdClubBemerk = nullptr;
    QPushButton *BtnSpeich = nullptr, *CancelBtn = nullptr;

    void BtnSpeichClick();
    void CancelBtnClick();
    void FormCreate();
    void FormShow() override;


private:
    EnterAsTab *enterAlsTab_ = nullptr;
};

extern TDialogClub *DialogClub;

} // namespace tmk
