#pragma once

#include "platform/Messages.h"

#include <QString>
#include <functional>

class QWidget;

// The one protected block around every command's file work: any failure inside abandons the rest of
// the command and shows the archive-access message, as a box of the kind the caller's window uses.
// Whatever the window already showed stays as it is. While the work waits for another copy of the
// program to finish writing the archive, a notice over the window says so.
namespace ArchiveGuard {

QString accessMessage();

// True when `work` ran to its end.
bool run(QWidget* parent, MessageKind kind, const std::function<void()>& work);

// For the few list commands that abandon without a word.
bool runSilently(const std::function<void()>& work);

} // namespace ArchiveGuard
