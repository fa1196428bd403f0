#pragma once

#include <QStringList>
#include <QTextStream>

// What every command of torvale-cli gets: its own arguments (after the command's name) and the two
// output streams, both UTF-8. A command returns the process's exit code.
struct CliContext {
    QStringList args;
    QTextStream& out;
    QTextStream& err;
};

// Exit codes shared by every command.
namespace CliExit {
inline constexpr int ok = 0;      // done; for checks: clean or valid
inline constexpr int finding = 1; // verify found a problem; a check found the text wrong
inline constexpr int error = 2;   // bad arguments, missing folder, unreadable archive, warnings
} // namespace CliExit

class StorageError;
namespace OutputFile {
struct Kind;
}

// Tells why an archive could not be read (in Italian, the system's reason after it) and returns
// CliExit::error, for every command that reads the program's files.
int storageFailure(CliContext& context, const StorageError& error);

// True, after telling why, when a command must not write its output of `kind` at `path` (see
// OutputFile::refusal); the command then exits with CliExit::error. Every command that writes a file
// the user names asks this first.
bool refusedOutput(CliContext& context, const QString& path, const OutputFile::Kind& kind);

struct CliCommand {
    const char* name;
    const char* usage;   // the arguments, as --help shows them
    const char* summary; // one line, in Italian
    int (*run)(CliContext& context);
};
