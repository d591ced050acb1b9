// Errors of the table engine and the silent abort.
//
// EAbort is the silent abort: it ends the operation that raised it and everything up to the
// event handler that started it; the default handler shows nothing for it. EDatabaseError
// carries a message meant for the user (German, like every message of the program).
#pragma once
#include <QString>
#include <stdexcept>

namespace tmk {

class EAbort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation abgebrochen"; }
};

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &Message() const { return message_; }

private:
    QString message_;
};

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw EAbort(); }

// The user-facing text of any exception the program may meet.
inline QString ExceptionText(const std::exception &e)
{
    if (auto *db = dynamic_cast<const EDatabaseError *>(&e))
        return db->Message();
    return QString::fromUtf8(e.what());
}

} // namespace tmk
