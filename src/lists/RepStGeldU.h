// The form TRepStGeldForm ("Startgelder"), created once at start-up and reached through RepStGeldForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepStGeldForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepStGeldForm(QWidget *parent = nullptr);
};

extern TRepStGeldForm *RepStGeldForm;

} // namespace tmk
