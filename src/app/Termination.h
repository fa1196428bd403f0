#pragma once

#include <functional>

// Ends the program: the launcher's exit picture and close box and the login's "Esci" come here.
// Tests install a hook to see the request without leaving their own event loop.
namespace Termination {

void quit();

// An empty hook restores the real exit.
void setHook(std::function<void()> hook);

} // namespace Termination
