#pragma once

#include <functional>

// The three application windows hand control back to the launcher when they close. They live in
// lower layers than the launcher, so start-up tells them how to reach it.
namespace Launcher {

void setShow(std::function<void()> show);

// Shows the launcher (nothing before start-up has set it, as in a window's own tests).
void show();

} // namespace Launcher
