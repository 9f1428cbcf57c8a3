#include "host/framework/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace host {
namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
int wakeUp = -1;

void handleSignal(int)
{
    ::eventfd_write(wakeUp, 1);
}

} // namespace

void onTerminationSignal(QObject *owner, std::function<void()> action)
{
    wakeUp = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto *notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [action = std::move(action)] {
        eventfd_t count = 0;
        ::eventfd_read(wakeUp, &count);
        action();
    });
    std::signal(SIGTERM, handleSignal);
    std::signal(SIGINT, handleSignal);
}

} // namespace host
