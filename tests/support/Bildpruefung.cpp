#include "support/Bildpruefung.h"

#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace tmtest {

namespace {

QString Name(const QWidget *w)
{
    return w->objectName() + QLatin1String(" (") + QLatin1String(w->metaObject()->className()) +
           QLatin1Char(')');
}

// The line edit a spin box or an editable combo box types into is part of it.
bool TeilEinesFeldes(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    return p && (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p));
}

// The controls a user reads or works with, shown in the window, the program's own (named) only.
QList<const QWidget *> Bedienelemente(const QWidget *fenster)
{
    QList<const QWidget *> out;
    for (const QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || TeilEinesFeldes(w))
            continue;
        const bool art = qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
                         qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
                         qobject_cast<const QComboBox *>(w) || qobject_cast<const QGroupBox *>(w) ||
                         qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
                         qobject_cast<const QTextEdit *>(w);
        // A window of its own (a tool window the window owns) is a picture of its own.
        if (art && w->window() == fenster->window() && w->isVisibleTo(fenster) && w->width() > 0 && w->height() > 0)
            out << w;
    }
    return out;
}

QRect ImFenster(const QWidget *w, const QWidget *fenster)
{
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// What a control covers in the window: a caption of one line its letters, any other its box.
QRect Flaeche(const QWidget *w, const QWidget *fenster)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    if (!l || l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
        return ImFenster(w, fenster);
    const QSize groesse = l->fontMetrics().size(Qt::TextShowMnemonic, l->text());
    const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect text = QStyle::alignedRect(l->layoutDirection(),
                                           QStyle::visualAlignment(l->layoutDirection(), l->alignment()), groesse,
                                           innen);
    // A label paints inside its own box only.
    return text.intersected(l->rect()).translated(l->mapTo(fenster, QPoint(0, 0)));
}

// The room a one-line field leaves for its text, and the text it shows (blanks after a text
// take no room); a negative room: no such field.
int PlatzFuerText(const QWidget *w, QString &text)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        text = e->displayText();
        const QMargins m = e->textMargins();
        const int rahmen = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        // A line edit keeps two pixels on each side of its text.
        return e->width() - rahmen - m.left() - m.right() - 4;
    }
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
        text = s->text();
        QStyleOptionSpinBox opt;
        opt.initFrom(s);
        opt.frame = s->hasFrame();
        opt.buttonSymbols = s->buttonSymbols();
        opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        if (s->buttonSymbols() != QAbstractSpinBox::NoButtons)
            opt.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        return s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, s).width() - 4;
    }
    if (const auto *c = qobject_cast<const QComboBox *>(w)) {
        text = c->currentText();
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = text;
        return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 4;
    }
    return -1;
}

// The room a control leaves for its caption, and the caption's size; an empty room: the control
// is checked by its minimum size (a group box: its title and what it holds).
QRect PlatzFuerBeschriftung(const QWidget *w, QSize &noetig)
{
    const QFontMetrics fm = w->fontMetrics();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return {}; // a box or a symbol without a caption
        noetig = fm.size(Qt::TextShowMnemonic, b->text());
        if (!b->icon().isNull())
            noetig.rwidth() += b->iconSize().width() + 4;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement wo = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(w))
            wo = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(w))
            wo = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(w))
            return {};
        return w->style()->subElementRect(wo, &opt, w);
    }
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return {};
        noetig = fm.size(Qt::TextShowMnemonic, l->text());
        return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    }
    return {};
}

QString OhneBlankAmEnde(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

} // namespace

QStringList Darstellungsfehler(const QWidget *fenster, const Ueberlagert &erlaubt)
{
    QStringList fehler;
    const QList<const QWidget *> elemente = Bedienelemente(fenster);
    for (const QWidget *w : elemente) {
        const QWidget *p = w->parentWidget();
        if (p && p != fenster->parentWidget() && !p->rect().contains(w->geometry()))
            fehler << Name(w) + QLatin1String(" sticks out of ") + Name(p);
        const bool beschriftet = qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QGroupBox *>(w) ||
                                 qobject_cast<const QLabel *>(w);
        if (beschriftet) {
            // What the caption needs against the room it has: a caption that wraps by the height
            // its width gives, one of a line by its text in the control's text area, a group box
            // by its minimum size.
            QSize noetig;
            QRect platz;
            if (w->hasHeightForWidth()) {
                noetig = QSize(0, w->heightForWidth(w->width()));
                platz = w->rect();
            } else {
                platz = PlatzFuerBeschriftung(w, noetig);
                if (platz.isNull() && qobject_cast<const QGroupBox *>(w)) {
                    noetig = w->minimumSizeHint();
                    platz = w->rect();
                }
            }
            if (!platz.isNull() && (platz.width() < noetig.width() || platz.height() < noetig.height()))
                fehler << Name(w) + QStringLiteral(" is cut: %1 x %2 of %3 x %4")
                                        .arg(platz.width())
                                        .arg(platz.height())
                                        .arg(noetig.width())
                                        .arg(noetig.height());
        }
        QString text;
        const int platz = PlatzFuerText(w, text);
        text = OhneBlankAmEnde(text);
        if (platz >= 0 && !text.isEmpty() && w->fontMetrics().horizontalAdvance(text) > platz)
            fehler << Name(w) + QLatin1String(" is too narrow for \"") + text + QStringLiteral("\": %1 px of %2")
                                                                               .arg(platz)
                                                                               .arg(w->fontMetrics().horizontalAdvance(text));
    }
    auto erlaubtesPaar = [&erlaubt](const QWidget *a, const QWidget *b) {
        for (const auto &[x, y] : erlaubt)
            if ((x->isAncestorOf(a) || x == a) && (y->isAncestorOf(b) || y == b))
                return true;
        return false;
    };
    for (qsizetype i = 0; i < elemente.size(); ++i)
        for (qsizetype j = i + 1; j < elemente.size(); ++j) {
            const QWidget *a = elemente[i], *b = elemente[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || erlaubtesPaar(a, b) || erlaubtesPaar(b, a))
                continue;
            if (Flaeche(a, fenster).intersects(Flaeche(b, fenster)))
                fehler << Name(a) + QLatin1String(" covers ") + Name(b);
        }
    return fehler;
}

namespace {

// Where a text item's letters stand on the page: across, its width from the font, placed by its
// alignment inside its box; up and down, the ink of its letters on the line the box gives (a row
// of dots over a caption set close under it is no overlap).
QRectF Schriftbild(const tmk::PageItem &it)
{
    const Qt::Alignment a(it.Alignment);
    const QString t = (a & (Qt::AlignRight | Qt::AlignHCenter)) ? it.Text : OhneBlankAmEnde(it.Text);
    const double breite = tmk::ReportTextWidth(it.Font, t);
    const double hoehe = std::min(it.Rect.height(), tmk::ReportLineHeight(it.Font));
    const QRectF &r = it.Rect;
    double x = r.left();
    if (a & Qt::AlignRight)
        x = r.right() - breite;
    else if (a & Qt::AlignHCenter)
        x = r.center().x() - breite / 2;
    double y = r.top();
    if (a & Qt::AlignBottom)
        y = r.bottom() - hoehe;
    else if (a & Qt::AlignVCenter)
        y = r.center().y() - hoehe / 2;
    // Measured on a device of the model's 96 pixels per inch.
    static QImage geraet = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    const QFontMetricsF fm(it.Font, &geraet);
    const QRectF tinte = fm.tightBoundingRect(t);
    const double grundlinie = y + fm.ascent() * hoehe / std::max(1e-9, fm.height());
    return QRectF(x, grundlinie + tinte.top(), breite, tinte.height());
}

QString Beschreibung(const tmk::PageItem &it)
{
    return QStringLiteral("%1.%2 \"%3\"").arg(it.Band, it.Control, it.Text);
}

} // namespace

QStringList Seitenfehler(const tmk::PageModel &m)
{
    QStringList fehler;
    const QRectF papier(0, 0, m.WidthPx(), m.HeightPx());
    // Half a pixel of 1/96 inch: rounding, never a visible overlap.
    constexpr double kSpiel = 0.5;
    for (int s = 0; s < m.PageCount(); ++s) {
        const QString seite = QStringLiteral("page %1: ").arg(s + 1);
        std::vector<std::pair<const tmk::PageItem *, QRectF>> texte;
        for (const tmk::PageItem &it : m.Pages[size_t(s)].Items) {
            if (it.Type != tmk::PageItem::Kind::Text || it.Text.trimmed().isEmpty())
                continue;
            const QRectF bild = Schriftbild(it);
            if (!papier.adjusted(-kSpiel, -kSpiel, kSpiel, kSpiel).contains(bild))
                fehler << seite + Beschreibung(it) + QLatin1String(" runs beyond the paper");
            if (bild.width() > it.Rect.width() + kSpiel)
                fehler << seite + Beschreibung(it) + QLatin1String(" is cut by its box");
            texte.emplace_back(&it, bild);
        }
        for (size_t i = 0; i < texte.size(); ++i)
            for (size_t j = i + 1; j < texte.size(); ++j) {
                const QRectF schnitt = texte[i].second.intersected(texte[j].second);
                if (schnitt.width() > kSpiel && schnitt.height() > kSpiel)
                    fehler << seite + Beschreibung(*texte[i].first) + QLatin1String(" is printed over ") +
                                  Beschreibung(*texte[j].first);
            }
    }
    return fehler;
}

QString BilderOrdner() { return qEnvironmentVariable("TM_SCREENSHOTS"); }

void BildSpeichern(QWidget *w, const QString &name)
{
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        return;
    QApplication::processEvents();
    QDir().mkpath(ordner);
    EXPECT_TRUE(w->grab().save(ordner + QLatin1Char('/') + name + QLatin1String(".png"))) << name.toStdString();
}

void Screenshot(QWidget *w, const char *name, const Ueberlagert &erlaubt)
{
    QApplication::processEvents();
    EXPECT_EQ(Darstellungsfehler(w, erlaubt), QStringList{}) << name;
    BildSpeichern(w, QString::fromLatin1(name).remove(QLatin1String(".png")));
}

void SeitenAlsBild(const tmk::PageModel &m, const QString &name, int von, int bis)
{
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    const QString pdf = ordner + QLatin1Char('/') + name + QLatin1String(".pdf");
    WriteAll(pdf, tmk::PdfBytes(m));
    QStringList args{"-png", "-r", "90", "-f", QString::number(von), "-l", QString::number(bis)};
    if (von == bis)
        args << "-singlefile";
    QProcess png;
    png.start(QStringLiteral("pdftoppm"), args << pdf << ordner + QLatin1Char('/') + name);
    EXPECT_TRUE(png.waitForFinished(30000)) << name.toStdString();
    EXPECT_EQ(png.exitCode(), 0) << name.toStdString();
}

} // namespace tmtest
