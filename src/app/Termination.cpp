#include "app/Termination.h"

#include <QCoreApplication>

namespace {
std::function<void()>& hook() {
    static std::function<void()> value;
    return value;
}
} // namespace

namespace Termination {

void quit() {
    if (hook()) {
        hook()();
        return;
    }
    // exit(), not quit(): quit() asks every window to close first and our login window refuses to.
    QCoreApplication::exit(0);
}

void setHook(std::function<void()> h) {
    hook() = std::move(h);
}

} // namespace Termination
