// The form TOption ("Optionen"), created once at start-up and reached through Option.
#pragma once
#include <QDialog>

namespace tmk {

class TOption : public QDialog {
    Q_OBJECT
public:
    explicit TOption(QWidget *parent = nullptr);
};

extern TOption *Option;

} // namespace tmk
