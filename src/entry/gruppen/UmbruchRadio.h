// A radio button whose caption wraps onto further lines within the width it is given, for the
// long questions of the narrow group wizard. It behaves as a radio button in every other way.
#pragma once
#include <QRadioButton>

namespace tmk {

class UmbruchRadio : public QRadioButton {
public:
    explicit UmbruchRadio(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    // Where the caption starts: after the indicator and its spacing.
    int TextLinks() const;
    QRect TextRechteck(int width) const;
};

} // namespace tmk
