// torvale-cli backup, restore and verify-backup: the backup window's work for scripts and scheduled
// jobs, with the same checks. restore asks before replacing anything; without a terminal to ask on it
// refuses unless --yes is given, so a scheduled job never waits for an answer nobody can give.
#include "archive/StorageError.h"
#include "backup/Backup.h"
#include "backup/BackupError.h"
#include "backup/BackupSettings.h"
#include "cli/Commands.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
// On Windows the POSIX names isatty and fileno are mapped to the C runtime's underscored
// functions, so askOnTerminal reads the same on both platforms.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

// Returns the absolute path only when `folder` is an existing directory; otherwise it prints the
// reason itself, so callers need only return CliExit::error.
std::optional<QString> existingFolder(CliContext& c, const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        c.err << "Cartella non trovata: " << folder << '\n';
        return std::nullopt;
    }
    return QDir(folder).absolutePath();
}

// Day/month/year, the Italian word for "at", then 24-hour time, as the restore and verify messages
// print it.
QString dateAndTime(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ") +
           when.toString(QStringLiteral("HH:mm"));
}

// The answer typed on the terminal, or nothing when there is no terminal to ask on.
std::optional<bool> askOnTerminal(CliContext& c, const QString& question) {
    // With no terminal on stdin nothing is asked or read, so a scheduled job cannot block on
    // fgets; runRestore turns this nullopt into a refusal.
    if (!isatty(fileno(stdin)))
        return std::nullopt;
    // Flushed so the prompt shows before fgets blocks waiting for input.
    c.out << question << " [s/N] " << Qt::flush;
    char line[64] = {};
    // End of input or a read error counts as "no", not as "no terminal", so the restore is
    // cancelled.
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    // Trimmed and lowercased, so "S" or " si " with its newline match; an empty line or any other
    // answer is "no", the default the [s/N] prompt shows.
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return answer == QLatin1String("s") || answer == QLatin1String("si") ||
           answer == QString::fromUtf16(u"sì");
}

} // namespace

int runBackup(CliContext& c) {
    // Accepts exactly: FOLDER --to TARGET.
    if (c.args.size() != 3 || c.args[1] != QLatin1String("--to")) {
        c.err << "Uso: torvale-cli backup CARTELLA --to CARTELLA_COPIE\n";
        return CliExit::error;
    }
    const auto folder = existingFolder(c, c.args[0]);
    // The target is looked at only when the folder exists, so one bad folder gives one message;
    // either failure leaves `target` empty.
    const auto target = folder ? existingFolder(c, c.args[2]) : std::nullopt;
    if (!target)
        return CliExit::error;
    // One timestamp serves both the backup and BackupSettings::setLast, so the recorded date is
    // the copy's own.
    const QDateTime when = Clock::now();
    Backup::Created created;
    try {
        created = Backup::create(*folder, *target, when);
    } catch (const BackupError& e) {
        c.err << e.message() << '\n';
        return CliExit::error;
    }
    c.out << "Copia di sicurezza creata e verificata: " << QDir::toNativeSeparators(created.path) << '\n'
          << describe(created.manifest.summary()) << '\n';
    // The copy is already written and verified, so failing to record its date only warns and the
    // command still exits ok.
    try {
        BackupSettings::setLast(*folder, when);
    } catch (const StorageError& e) {
        c.err << "Attenzione: la data dell'ultima copia non è stata registrata in Torvale.ini: "
              << QString::fromLocal8Bit(e.what()) << '\n';
    }
    return CliExit::ok;
}

int runVerifyBackup(CliContext& c) {
    if (c.args.size() != 1) {
        c.err << "Uso: torvale-cli verify-backup FILE.zip\n";
        return CliExit::error;
    }
    try {
        const Manifest manifest = Backup::verify(c.args[0]);
        c.out << "Copia di sicurezza integra, creata il " << dateAndTime(manifest.created) << ", "
              << manifest.files.size() << " file.\n"
              << describe(manifest.summary()) << '\n';
        return CliExit::ok;
    } catch (const BackupError& e) {
        c.err << e.message() << '\n';
        // A backup that fails verification is a finding (1), not an error (2), the same as a
        // problem the archive verify finds.
        return CliExit::finding;
    }
}

int runRestore(CliContext& c) {
    QStringList args = c.args;
    // --yes may come anywhere and every occurrence is removed, so the remaining arguments must be
    // exactly FOLDER and FILE.zip.
    const bool yes = args.removeAll(QStringLiteral("--yes")) > 0;
    if (args.size() != 2) {
        c.err << "Uso: torvale-cli restore CARTELLA FILE.zip [--yes]\n";
        return CliExit::error;
    }
    const auto folder = existingFolder(c, args[0]);
    if (!folder)
        return CliExit::error;
    // Made absolute so the undo folder derived from it below is a real directory, even when a
    // relative name is given.
    const QString backup = QFileInfo(args[1]).absoluteFilePath();
    Manifest manifest;
    try {
        // The backup is verified before anything is asked, so a damaged one is refused with
        // nothing written; this manifest is passed on to Backup::restore.
        manifest = Backup::verify(backup);
    } catch (const BackupError& e) {
        c.err << e.message() << "\nNessun file è stato scritto.\n";
        return CliExit::finding;
    }
    // The undo copy of the current data goes into the folder that holds the backup being restored.
    const QString undoFolder = QFileInfo(backup).absolutePath();
    c.out << "Copia di sicurezza del " << dateAndTime(manifest.created) << ":\n"
          << describe(manifest.summary()) << "\nI dati in " << QDir::toNativeSeparators(*folder)
          << " saranno sostituiti; prima saranno salvati in una nuova copia nella cartella "
          << QDir::toNativeSeparators(undoFolder) << ".\n";
    // Without --yes there are three outcomes: no terminal gives an error, "no" gives an error, and
    // only "yes" goes on.
    if (!yes) {
        const std::optional<bool> answer = askOnTerminal(c, QStringLiteral("Procedere con il ripristino?"));
        if (!answer) {
            c.err << "Attenzione: nessun terminale per confermare il ripristino; usare --yes. Nessun file è "
                     "stato scritto.\n";
            return CliExit::error;
        }
        if (!*answer) {
            c.err << "Ripristino annullato: nessun file è stato scritto.\n";
            return CliExit::error;
        }
    }
    try {
        const Backup::Restored restored =
            Backup::restore(*folder, backup, manifest, undoFolder, Clock::now());
        c.out << "Ripristino completato. I dati com'erano prima sono nella copia: "
              << QDir::toNativeSeparators(restored.undoPath) << '\n';
    } catch (const BackupError& e) {
        c.err << e.message() << '\n';
        return CliExit::error;
    }
    return CliExit::ok;
}
