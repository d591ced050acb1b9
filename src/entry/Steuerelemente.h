// Building the work form's controls: every control gets the name bindings and handlers find it by.
// Also the small walks the pages share: a panel's direct children picked by their Tag, and the
// focus for a control that can take it.
#pragma once
#include "platform/text/CodePage.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Tags.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QValidator>
#include <QWidget>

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

} // namespace tmk
