#pragma once

#include "cli/Cli.h"

// One function per command, each in its own file.
int runInfo(CliContext& context);
int runDump(CliContext& context);
int runVerify(CliContext& context);
int runCheck(CliContext& context);
int runPrint(CliContext& context);
int runSearch(CliContext& context);
int runUnpaid(CliContext& context);
int runCallBack(CliContext& context);
int runExport(CliContext& context);
int runDueDates(CliContext& context);
int runBackup(CliContext& context);
int runRestore(CliContext& context);
int runVerifyBackup(CliContext& context);

// The keys of each archive's search, one archive a line, for --help.
QString searchKeysHelp();
