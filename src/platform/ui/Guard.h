// The default handler: no exception ever leaves a handler into Qt's event loop.
//
// Guarded() runs a handler; EAbort (the silent abort) ends it without a word, any other
// exception shows its text in an error box through the dialogs facade, and the program goes on.
// Connect() wraps a slot in Guarded(); Application::notify() is the last net for whatever an
// event handler lets through.
//
// WaitCursor is the hourglass as a scope guard. Cursors set here form a stack of our own on top
// of Qt's override cursor, so an inner guard restores exactly what the outer one set.
#pragma once
#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tmk {

// Shows what the exception carries (nothing for EAbort); never throws.
void HandleException(std::exception_ptr e);

// Runs f; true when it ran to its end, false when an exception was handled.
template <class F>
bool Guarded(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

// Runs an event handler the program may have set through Guarded(); an unset one does nothing.
inline void RunHandler(const std::function<void()> &handler)
{
    if (handler)
        Guarded(handler);
}

namespace guard_detail {

template <class F, class Tuple, std::size_t... I>
constexpr bool InvocableWith(std::index_sequence<I...>)
{
    return std::is_invocable_v<F &, std::tuple_element_t<I, Tuple>...>;
}

// How many of the signal's leading arguments the slot takes (Qt lets a slot take fewer).
template <class F, class Tuple, std::size_t N = std::tuple_size_v<Tuple>>
constexpr std::size_t AcceptedCount()
{
    if constexpr (InvocableWith<F, Tuple>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        static_assert(N != 0, "the slot cannot be called with the signal's arguments");
    else
        return AcceptedCount<F, Tuple, N - 1>();
}

template <class F, class Tuple, std::size_t... I>
void CallLeading(F &f, Tuple &args, std::index_sequence<I...>)
{
    std::invoke(f, std::get<I>(args)...);
}

} // namespace guard_detail

// QObject::connect for a functor slot, run through Guarded(); the slot may take the signal's
// leading arguments or none.
template <class Sender, class SignalOwner, class... Args, class Receiver, class Slot>
QMetaObject::Connection Connect(const Sender *sender, void (SignalOwner::*signal)(Args...),
                                const Receiver *receiver, Slot slot,
                                Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(std::is_base_of_v<SignalOwner, Sender>, "the signal is not the sender's");
    return QObject::connect(
        sender, signal, receiver,
        [slot = std::move(slot)](Args... args) mutable {
            Guarded([&] {
                std::tuple<Args &...> all(args...);
                using Tuple = std::tuple<Args &...>;
                guard_detail::CallLeading(
                    slot, all,
                    std::make_index_sequence<guard_detail::AcceptedCount<Slot, Tuple>()>{});
            });
        },
        type);
}

// The application object: its notify() catches what an event handler lets through.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The hourglass for the lifetime of the guard; nests.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    // Gives back the cursor that was there before now (e.g. after the first page of a list
    // is shown); the destructor then does nothing.
    void Restore();

private:
    int id_;
};

// Explicit form of the same stack, for the places where set and reset are far apart.
// PopCursor() removes the latest pushed cursor; with nothing pushed it does nothing.
void PushCursor(Qt::CursorShape shape);
void PopCursor();
// The shape the program shows now: the top of the stack, else the arrow.
Qt::CursorShape CurrentCursorShape();
int CursorDepth();

} // namespace tmk
