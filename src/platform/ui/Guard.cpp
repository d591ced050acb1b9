// The default handler, the application's last net and the cursor stack.
#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtDebug>
#include <vector>

namespace tmk {

void HandleException(std::exception_ptr e)
{
    if (!e)
        return;
    QString text;
    try {
        std::rethrow_exception(e);
    } catch (const EAbort &) {
        return;
    } catch (const std::exception &ex) {
        text = ExceptionText(ex);
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    // The box itself may fail (a test's unexpected box); that must not escape either.
    try {
        Dlg().ShowError(text);
    } catch (const std::exception &ex) {
        qCritical("%s\n(while showing: %s)", ex.what(), qPrintable(text));
    } catch (...) {
        qCritical("error box failed: %s", qPrintable(text));
    }
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

namespace {

struct CursorEntry {
    int Id;
    Qt::CursorShape Shape;
};

std::vector<CursorEntry> &Stack()
{
    static std::vector<CursorEntry> stack;
    return stack;
}

int Push(Qt::CursorShape shape)
{
    static int nextId = 0;
    const int id = ++nextId;
    Stack().push_back({id, shape});
    QGuiApplication::setOverrideCursor(QCursor(shape));
    return id;
}

// Removes one entry wherever it is; Qt's override stack keeps one level per entry and always
// shows the top entry's shape.
void Remove(int id)
{
    std::vector<CursorEntry> &stack = Stack();
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if (it->Id != id)
            continue;
        stack.erase(it);
        QGuiApplication::restoreOverrideCursor();
        if (!stack.empty())
            QGuiApplication::changeOverrideCursor(QCursor(stack.back().Shape));
        return;
    }
}

} // namespace

WaitCursor::WaitCursor() : id_(Push(Qt::WaitCursor)) {}

WaitCursor::~WaitCursor() { Restore(); }

void WaitCursor::Restore()
{
    if (id_ == 0)
        return;
    Remove(id_);
    id_ = 0;
}

void PushCursor(Qt::CursorShape shape) { Push(shape); }

void PopCursor()
{
    if (!Stack().empty())
        Remove(Stack().back().Id);
}

Qt::CursorShape CurrentCursorShape()
{
    if (const QCursor *c = QGuiApplication::overrideCursor())
        return c->shape();
    return Qt::ArrowCursor;
}

int CursorDepth() { return int(Stack().size()); }

} // namespace tmk
