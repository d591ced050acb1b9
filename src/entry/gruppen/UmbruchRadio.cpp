/*
 * Measures and paints a radio button whose caption may take several lines. TextRechteck lays out
 * the caption for a given width, and the size hints, heightForWidth and paintEvent build on it, so
 * the space asked for and the text drawn agree. They share the flags in kUmbruch for the same
 * reason.
 */
#include "entry/gruppen/UmbruchRadio.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tmk {

namespace {

constexpr int kUmbruch = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

} // namespace

UmbruchRadio::UmbruchRadio(QWidget *parent) : QRadioButton(parent)
{
    QSizePolicy p = sizePolicy();
    // Narrower than its caption in one line, it takes the lines the caption needs.
    p.setHorizontalPolicy(QSizePolicy::Preferred);
    p.setVerticalPolicy(QSizePolicy::Minimum);
    // Without this flag in the size policy a layout would not ask heightForWidth.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

int UmbruchRadio::TextLinks() const
{
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

// The width left for text is at least 1, so a button narrower than its indicator still gives a
// valid box. The height of 10000 only leaves room to wrap.
QRect UmbruchRadio::TextRechteck(int width) const
{
    const int links = TextLinks();
    return fontMetrics().boundingRect(QRect(links, 0, std::max(width - links, 1), 10000), kUmbruch, text());
}

int UmbruchRadio::heightForWidth(int width) const
{
    const int indikator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // The 2 extra pixels match paintEvent, which moves text and indicator down by 1.
    return std::max(indikator, TextRechteck(width).height()) + 2;
}

QSize UmbruchRadio::sizeHint() const
{
    // As wide as the caption in one line; a layout narrower than that asks heightForWidth.
    const QSize eine = QRadioButton::sizeHint();
    return {eine.width(), heightForWidth(eine.width())};
}

QSize UmbruchRadio::minimumSizeHint() const
{
    return {TextLinks() + fontMetrics().averageCharWidth() * 10, heightForWidth(TextLinks() + 200)};
}

void UmbruchRadio::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The text is emptied because the caption is drawn separately below, wrapped.
    opt.text.clear();
    const int indikator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // With a line height of 16 and an indicator of 13, the indicator starts at (16 - 13) / 2 + 1 =
    // 2.
    const int zeile = fontMetrics().height();
    // The indicator beside the first line of the caption.
    opt.rect = QRect(0, std::max(0, (zeile - indikator) / 2) + 1,
                     style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this), indikator);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);
    const QRect text = TextRechteck(width()).translated(0, 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(text.left(), text.top(), width() - text.left(), text.height()), kUmbruch, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = text.adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

} // namespace tmk
