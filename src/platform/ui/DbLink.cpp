/*
 * Ties controls to data sources and to keyboard focus. Followers register themselves on
 * construction, so that switching a source on or off can reach the ones bound to it. Focus watches
 * register in the same way, and one application-wide connection turns Qt's focus changes into exit
 * handlers first, then enter handlers. An event filter records the reason of a focus change before
 * Qt announces it, and handlers can ask for that reason while they run. Both notification loops
 * walk a copy of their list and check it against the live registry, because a handler may destroy
 * listeners.
 */
#include "platform/ui/DbLink.h"

#include "platform/db/Field.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QWidget>
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace tmk {

namespace {

std::vector<SourceFollower *> &Followers()
{
    static std::vector<SourceFollower *> list;
    return list;
}

} // namespace

QString ApplyCharCase(const QString &text, CharCase c)
{
    switch (c) {
    case CharCase::Upper: return UpperCaseCp(text);
    case CharCase::Lower: return LowerCaseCp(text);
    case CharCase::Normal: break;
    }
    return text;
}

CaseValidator::CaseValidator(std::function<CharCase()> mode, QObject *parent,
                             std::function<const Field *()> field)
    : QValidator(parent), mode_(std::move(mode)), field_(std::move(field))
{
}

// Rewrites the input in place, so the case change happens as the text is typed. For a numeric
// field only the characters are checked, not their order: a lone "-" on the way to "-5" is
// Acceptable, as is empty text. "1e5" passes for a Float field and is Invalid for another numeric
// type.
QValidator::State CaseValidator::validate(QString &input, int &) const
{
    input = ApplyCharCase(input, mode_());
    const Field *f = field_ ? field_() : nullptr;
    if (f && IsNumericType(f->DataType())) {
        for (QChar c : input) {
            bool ok = c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
            if (f->DataType() == FieldType::Float)
                ok = ok || c == Fmt().DecimalSeparator || c == QLatin1Char('E') || c == QLatin1Char('e');
            if (!ok)
                return Invalid;
        }
    }
    return Acceptable;
}

SourceFollower::SourceFollower() { Followers().push_back(this); }

SourceFollower::~SourceFollower()
{
    if (source_)
        source_->RemoveLink(this);
    auto &list = Followers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Returns true only when the binding changed, so a caller can skip re-reading for the same source.
// Null unbinds.
bool SourceFollower::Follow(tmk::DataSource *src)
{
    if (src == source_)
        return false;
    if (source_)
        source_->RemoveLink(this);
    source_ = src;
    if (source_)
        source_->AddLink(this);
    return true;
}

void SetDataSourceEnabled(DataSource &ds, bool enabled)
{
    if (ds.Enabled == enabled)
        return;
    // Set before the followers are told, so that SourceActive already gives the new state when
    // they re-read.
    ds.Enabled = enabled;
    // A follower may unbind itself or others while it re-reads.
    std::vector<SourceFollower *> list = Followers();
    for (SourceFollower *f : list) {
        auto &now = Followers();
        // The pointer comes from the copy and may be dangling, so it is looked up before it is
        // dereferenced.
        if (std::find(now.begin(), now.end(), f) == now.end())
            continue;
        if (f->DataSource() == &ds)
            f->DataChanged(DataEvent::ActiveChanged, nullptr, -1, -1);
    }
}

bool SourceActive(const DataSource *ds)
{
    return ds && ds->Enabled && ds->DataSet() && ds->DataSet()->Active();
}

// ---------------------------------------------------------------- enter and exit

namespace {

// The reason of the last focus event Qt sent: Qt sends the focus-out and focus-in events of a
// change before it announces the change, so this is the reason of the change being announced.
Qt::FocusReason lastFocusEventReason = Qt::NoFocusReason;
// The reason of the change whose handlers run now.
Qt::FocusReason runningReason = Qt::NoFocusReason;

class FocusReasonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            lastFocusEventReason = static_cast<QFocusEvent *>(e)->reason();
        // False lets the event go on to its receiver; the filter only observes.
        return false;
    }
};

} // namespace

struct FocusDispatch {
    static std::vector<FocusWatch *> &Watches()
    {
        static std::vector<FocusWatch *> list;
        return list;
    }
    static std::unordered_set<FocusWatch *> &Alive()
    {
        static std::unordered_set<FocusWatch *> set;
        return set;
    }

    static void Connect()
    {
        // The QPointer clears when the application object is destroyed, so a later application is
        // connected afresh, while further watches on the same one add no second connection.
        static QPointer<QCoreApplication> connectedTo;
        if (!qApp || connectedTo == qApp)
            return;
        connectedTo = qApp;
        qApp->installEventFilter(new FocusReasonFilter(qApp));
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget *, QWidget *now) { Changed(now); });
    }

    static bool Contains(const FocusWatch *w, const QWidget *now)
    {
        return w->widget_ && (w->widget_ == now || w->widget_->isAncestorOf(now));
    }

    static void Changed(QWidget *now)
    {
        if (!now)
            return; // the window was deactivated: no exit
        QWidget *window = now->window();
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return; // a menu or a drop-down list: the control keeps its place
        const std::vector<FocusWatch *> list = Watches();
        // A handler may move the focus again: its own change has a reason of its own.
        const Qt::FocusReason vorher = runningReason;
        runningReason = lastFocusEventReason;
        // Restores the outer reason after a nested change, and also when a handler throws.
        const auto zurueck = qScopeGuard([vorher] { runningReason = vorher; });
        for (FocusWatch *w : list) {
            if (!Alive().count(w) || !w->inside_ || !w->widget_ || Contains(w, now))
                continue;
            // inside_ stays true here, so coming back to the same control does not run its enter
            // handler again.
            if (w->widget_->window() != window)
                continue; // focus went to another window: not an exit
            // Cleared before the handler runs, so a focus change made inside it cannot report this
            // exit twice.
            w->inside_ = false;
            if (w->onExit_)
                w->onExit_();
        }
        for (FocusWatch *w : list) {
            if (!Alive().count(w) || w->inside_ || !Contains(w, now))
                continue;
            // The focus may have moved on already while an exit handler ran.
            QWidget *still = QApplication::focusWidget();
            // Example: focus goes from A to B and A's exit handler moves it to C. The nested call
            // enters C; back here B no longer holds the focus and is skipped.
            if (!still || !Contains(w, still))
                continue;
            w->inside_ = true;
            if (w->onEnter_)
                w->onEnter_();
        }
    }
};

Qt::FocusReason FocusChangeReason() { return runningReason; }

// Also true outside any focus handler, where the reason is NoFocusReason. A mouse click gives
// false.
bool FocusMovedByKeys()
{
    return runningReason == Qt::NoFocusReason || runningReason == Qt::TabFocusReason ||
           runningReason == Qt::BacktabFocusReason;
}

FocusWatch::FocusWatch(QWidget *widget, std::function<void()> onEnter, std::function<void()> onExit)
    : widget_(widget), onEnter_(std::move(onEnter)), onExit_(std::move(onExit))
{
    FocusDispatch::Connect();
    FocusDispatch::Watches().push_back(this);
    FocusDispatch::Alive().insert(this);
}

FocusWatch::~FocusWatch()
{
    auto &list = FocusDispatch::Watches();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    FocusDispatch::Alive().erase(this);
}

} // namespace tmk
