// Building the work form's controls: every control gets the name bindings and handlers find it by.
// Also the small walks the pages share: a panel's direct children picked by their Tag, and the
// focus for a control that can take it.
#pragma once
#include "platform/text/CodePage.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/Globals.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

namespace tmk {

template <class T>
T *Ctl(QWidget *parent, const QString &name, int tag = 0)
{
    auto *c = new T(parent);
    c->setObjectName(name);
    SetTag(c, tag);
    return c;
}

template <class T>
T *Captioned(QWidget *parent, const QString &name, const QString &caption, int tag = 0)
{
    auto *c = Ctl<T>(parent, name, tag);
    c->setText(caption);
    return c;
}

inline QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int tag = 0)
{
    return Captioned<QLabel>(parent, name, caption, tag);
}

// Takes what is typed in upper case (of the code page: "ß" stays), as an upper-case edit does.
class GrossbuchstabenValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = UpperCaseCp(input);
        return Acceptable;
    }
};

// A plain edit of a dialog: its name, its length (0: no limit) and whether it types upper case.
inline QLineEdit *EingabeFeld(QWidget *parent, const QString &name, int laenge, bool grossbuchstaben = false)
{
    auto *e = Ctl<QLineEdit>(parent, name);
    if (laenge > 0)
        e->setMaxLength(laenge);
    if (grossbuchstaben)
        e->setValidator(new GrossbuchstabenValidator(e));
    return e;
}

// A page's class-number edit (up to three characters, "  A" for all classes), its label's buddy.
inline QLineEdit *KlassenNrEdit(QWidget *parent, const QString &name, QLabel *label, int tag = 0)
{
    auto *e = Ctl<QLineEdit>(parent, name, tag);
    e->setMaxLength(3);
    e->setMaximumWidth(45);
    label->setBuddy(e);
    return e;
}

// The class name shown beside it: read only and no tab stop.
inline QLineEdit *KlassenNameFeld(QWidget *parent, const QString &name, int tag = 0)
{
    auto *e = Ctl<QLineEdit>(parent, name, tag);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The "OK" and "Abbrechen" buttons of a small dialog, right-aligned in a row at the end of its
// layout. Enter never presses them: it moves on as Tab does.
inline std::pair<QPushButton *, QPushButton *> OkAbbrechenKnoepfe(QWidget *dialog, QBoxLayout *layout,
                                                                 const char *okName, const char *abbrName)
{
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    auto *ok = Captioned<QPushButton>(dialog, QLatin1String(okName), QStringLiteral("OK"));
    auto *abbr = Captioned<QPushButton>(dialog, QLatin1String(abbrName), QStringLiteral("Abbrechen"));
    for (QPushButton *b : {ok, abbr}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        reihe->addWidget(b);
    }
    layout->addLayout(reihe);
    return {ok, abbr};
}

// One column of a data grid as the page builders list them.
struct Gitterspalte {
    const char *name, *field, *caption;
    int width;
    bool visible = true;
};

inline void SpaltenAnlegen(DbGrid *grid, std::initializer_list<Gitterspalte> spalten)
{
    for (const Gitterspalte &s : spalten)
        grid->AddColumn(QString::fromLatin1(s.name), QString::fromLatin1(s.field), QString::fromUtf8(s.caption),
                        s.width)
            ->SetVisible(s.visible);
}

// A header click that sorts the grid by the column alone, ascending and descending in turn.
inline void SortierungUmschalten(DbGrid &g, DbGridColumn *spalte)
{
    if (!spalte)
        return;
    g.SortBy(spalte, spalte->SortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
}

// The grid sorted by the column alone, ascending, its first row current.
inline void AufsteigendZeigen(DbGrid &g, DbGridColumn *spalte)
{
    g.ClearSorting();
    if (spalte)
        g.SortBy(spalte, SortOrder::Ascending);
    if (g.RowCount() > 0)
        g.SetFocusedRow(0);
}

// Enables or disables the panel's direct children whose Tag passes the test, in their order.
template <class Test>
void KinderSetzen(QWidget *panel, bool enabled, Test test)
{
    if (!panel)
        return;
    for (QWidget *w : ChildControls(panel))
        if (test(Tag(w)))
            w->setEnabled(enabled);
}

// Gives the control the focus when it can take it (shown and enabled); true when it did.
inline bool FokusWennMoeglich(QWidget *w)
{
    if (w && w->isVisible() && w->isEnabled()) {
        w->setFocus();
        return true;
    }
    return false;
}

// The same once the event in progress is done: an exit handler runs while the focus moves on,
// and the window the focus moves to may hand it to a child of its own afterwards.
inline void FokusNachher(QWidget *w)
{
    if (!w)
        return;
    QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] { FokusWennMoeglich(p); });
}

// The same for a handler that hands the focus on when its control is left: only after Tab or
// Enter (or when no focus change is under way, as in a post); a click or a shortcut leaves the
// focus where the user aimed it.
inline void FokusWeiterNachher(QWidget *w)
{
    if (FocusMovedByKeys())
        FokusNachher(w);
}

// Runs a handler on a double click into a plain line edit (through the default handler).
class DoppelKlick : public QObject {
public:
    DoppelKlick(QObject *parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            RunHandler(handler_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> handler_;
};

inline void DoppelKlickBeobachten(QWidget *w, std::function<void()> handler)
{
    w->installEventFilter(new DoppelKlick(w, std::move(handler)));
}

// A class edit that types upper case ("m" is "M") and stays marked as changed by the user.
inline void GrossSchreiben(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString gross = t.toUpper();
        if (gross == t)
            return;
        const int pos = e->cursorPosition();
        e->setText(gross);
        e->setCursorPosition(pos);
        e->setModified(true);
    });
}

// The lines of a page's class pick list: " M" for several classes, then each defined class (or
// only the primary ones) as " 3\tLaser".
inline QStringList KlassenListenZeilen(bool nurPrimaer)
{
    QStringList zeilen{QStringLiteral(" M\t>> Mehrere Klassen <<")};
    for (int k = 1; k <= 15; ++k) {
        const TKlassenDaten &d = Klasse[size_t(k)];
        if (d.Belegt && (!nurPrimaer || d.Kl_Art == QLatin1String("P")))
            zeilen << (k < 10 ? QStringLiteral(" ") : QString()) + QString::number(k) + QLatin1Char('\t') + d.KlName;
    }
    return zeilen;
}

// Shows a page's class pick list below its class edit with these lines, the first one current,
// in front and with the focus.
inline void KlassenListeZeigen(TabbedListBox *l, QWidget *edit, const QStringList &zeilen, int hoehe)
{
    l->clear();
    for (const QString &z : zeilen)
        l->AddItem(z);
    l->setFixedHeight(hoehe);
    l->move(edit->mapTo(l->parentWidget(), QPoint(0, edit->height())));
    l->SetItemIndex(0);
    l->show();
    l->raise();
    FokusWennMoeglich(l);
}

} // namespace tmk
