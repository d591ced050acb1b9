// The events of a page's controls that Qt has no signal for: entering and leaving a control
// (the classic OnEnter and OnExit). A watcher lives as long as its parent, the work form.
#pragma once
#include "platform/ui/DbLink.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tmk {

class SeitenWaechter : public QObject {
public:
    explicit SeitenWaechter(QObject *parent) : QObject(parent) {}

    // Runs enter when the focus goes into w, exit when it leaves it; each through the default
    // handler (an exception shows its box and goes no further). Either may be empty.
    void Beobachten(QWidget *w, std::function<void()> enter, std::function<void()> exit);

private:
    std::vector<std::unique_ptr<FocusWatch>> wachen_;
};

} // namespace tmk
