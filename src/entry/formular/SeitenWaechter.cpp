#include "entry/formular/SeitenWaechter.h"

#include "platform/ui/Guard.h"

namespace tmk {

void SeitenWaechter::Beobachten(QWidget *w, std::function<void()> enter, std::function<void()> exit)
{
    // The focus events come from a Qt signal: nothing may leave a handler.
    auto geschuetzt = [](std::function<void()> f) -> std::function<void()> {
        if (!f)
            return {};
        return [f] { RunHandler(f); };
    };
    wachen_.push_back(std::make_unique<FocusWatch>(w, geschuetzt(std::move(enter)), geschuetzt(std::move(exit))));
}

} // namespace tmk
