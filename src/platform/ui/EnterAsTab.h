// Enter moves on to the next control, as Tab does, on one form.
//
// An application-wide event filter looks at Enter/Return presses (main and keypad key, no
// modifier but the keypad one) sent to the form or anything in it. An ordinary control loses
// the key and the focus moves to the next control of the form's tab chain that takes Tab focus.
// Two kinds of exception, matched on the focused control or any of its parents up to the form
// (the nearest wins):
//  - excepted controls: Enter does nothing (consumed), or reaches the control when
//    SetExceptedConsume(false) (a memo then gets its new line);
//  - pass-through controls: Enter always reaches the control (a pick list takes its entry);
//    when the control ignores it, Qt hands it on to the parents as usual and it is not turned
//    into a Tab on the way.
#pragma once
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QByteArray>
#include <QList>

class QKeyEvent;
class QWidget;

namespace tmk {

class EnterAsTab : public QObject {
public:
    // Works on form and everything in it; the object is a child of form.
    explicit EnterAsTab(QWidget *form);
    ~EnterAsTab() override;

    void Except(QWidget *w);
    template <class T> void ExceptClass() { exceptClasses_.append(ClassName<T>()); }
    void PassThrough(QWidget *w);
    template <class T> void PassThroughClass() { passClasses_.append(ClassName<T>()); }
    // Whether Enter in an excepted control is swallowed (the default) or reaches it.
    void SetExceptedConsume(bool consume) { exceptedConsume_ = consume; }
    bool ExceptedConsume() const { return exceptedConsume_; }
    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }

    // The control Tab would move to from w inside the form (nullptr: none).
    QWidget *NextControl(QWidget *w) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class T> static QByteArray ClassName()
    {
        return QByteArray(T::staticMetaObject.className());
    }
    enum class Rule { Tab, Excepted, Pass };
    Rule RuleFor(QWidget *w) const;
    bool Matches(QWidget *w, const QSet<QWidget *> &widgets, const QList<QByteArray> &classes) const;

    QPointer<QWidget> form_;
    QSet<QWidget *> except_;
    QSet<QWidget *> pass_;
    QList<QByteArray> exceptClasses_;
    QList<QByteArray> passClasses_;
    bool exceptedConsume_ = true;
    bool active_ = true;
    // The press last let through and where it started, to know it again while Qt hands it on
    // to the parents.
    const QEvent *passedEvent_ = nullptr;
    QPointer<QWidget> passedFrom_;
};

} // namespace tmk
