#pragma once

#include <QDialog>
#include <functional>

// Every modal window and message box of the program is run through here. On the desktop it is
// QDialog::exec(); a test installs a hook that receives the real dialog, fills it, clicks its
// real buttons and returns the result, without timers.
namespace ModalRunner {

using Hook = std::function<int(QDialog&)>;

int exec(QDialog& dialog);

// An empty hook restores exec().
void setHook(Hook hook);

} // namespace ModalRunner
