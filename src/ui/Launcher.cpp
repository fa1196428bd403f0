/*
 * Keeps one callback in a function-local static; show runs it only once setShow has set one.
 */
#include "ui/Launcher.h"

namespace {
std::function<void()>& showLauncher() {
    static std::function<void()> value;
    return value;
}
} // namespace

namespace Launcher {

void setShow(std::function<void()> show) {
    showLauncher() = std::move(show);
}

void show() {
    if (showLauncher())
        showLauncher()();
}

} // namespace Launcher
