/*
 * Runs one command of the command-line tool and returns its exit code. The first argument picks an
 * entry of the command table by exact name, and the rest go to that entry's function through a
 * context that also carries UTF-8 standard-output and error streams. The application object is a
 * GUI one only when the command is print, which needs fonts; in that case the off-screen platform
 * is chosen unless the environment already names one. Qt's own notices are dropped except critical
 * and fatal ones. No arguments, an unknown name or an escaped standard exception all end with the
 * error code.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringConverter>

#include <array>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Each entry pairs the name matched against the first argument with the usage and summary printed
// by the help, and the function that runs it. The help lists the entries in this order, and the
// first entry whose name matches is run.
constexpr std::array commands = {
    CliCommand{"info", "CARTELLA",
               "per ogni archivio: file, dimensione del record, numero di record, byte in coda", &runInfo},
    CliCommand{"dump", "CARTELLA interventi|clienti|autoparco [POSIZIONE]",
               "un oggetto JSON per record e per riga, con i testi come li mostra la finestra", &runDump},
    CliCommand{"verify", "CARTELLA",
               "segnala lunghezze oltre il campo, valori Sì/No non validi, frammenti in coda", &runVerify},
    CliCommand{"check", "cf|piva|carta|iban TESTO", "il messaggio della finestra di controllo per TESTO",
               &runCheck},
    CliCommand{"print", "CARTELLA interventi|clienti|autoparco POSIZIONE --pdf FILE",
               "la scheda in archivio in un PDF, come la stampa del programma (interventi: due pagine "
               "con foto e logo; autoparco: una pagina con la foto del veicolo; clienti: una pagina)",
               &runPrint},
    CliCommand{"search", "CARTELLA interventi|clienti|autoparco [--CHIAVE=TESTO] ...",
               "le righe della ricerca (chiavi anche parziali, elencate sotto), poi il totale; "
               "clienti e veicoli in ordine alfabetico",
               &runSearch},
    CliCommand{"unpaid", "CARTELLA", "le righe del riepilogo dei conti non saldati", &runUnpaid},
    CliCommand{"callback", "CARTELLA",
               "le righe del riepilogo dei clienti da ricontattare, in ordine alfabetico", &runCallBack},
    CliCommand{"export", "CARTELLA clienti|autoparco [--output FILE]",
               "il file per il foglio di calcolo dell'archivio, come lo scrive la finestra di esportazione "
               "(predefinito: Clienti.xls o Parco_Automezzi.xls nella CARTELLA)",
               &runExport},
    CliCommand{"scadenze", "CARTELLA [--giorni N] [--oggi gg/mm/aaaa] [--ics FILE]",
               "revisioni, tagliandi, assicurazioni e bolli dei veicoli da N giorni fa a fra N giorni "
               "(predefinito 30), per data e targa, poi i campi con una data non valida; --ics scrive il "
               "calendario con un promemoria sette giorni prima",
               &runDueDates},
    CliCommand{"backup", "CARTELLA --to CARTELLA_COPIE",
               "crea e verifica la copia di sicurezza Torvale-copia-AAAA-MM-GG-hhmm.zip dei dati",
               &runBackup},
    CliCommand{"restore", "CARTELLA FILE.zip [--yes]",
               "ripristina una copia verificata, dopo aver salvato i dati attuali in una copia accanto a "
               "FILE.zip; senza --yes chiede conferma sul terminale e senza terminale rifiuta",
               &runRestore},
    CliCommand{"verify-backup", "FILE.zip", "controlla una copia di sicurezza con il suo elenco di controllo",
               &runVerifyBackup},
};

// Prints the command list, then the search keys and the exit codes, so the help text always
// matches the table above.
void printHelp(QTextStream& out) {
    out << "torvale-cli: strumento a riga di comando per gli archivi di Torvale.\n\n"
           "Uso: torvale-cli COMANDO ARGOMENTI\n\nComandi:\n";
    for (const CliCommand& c : commands)
        out << "  " << c.name << ' ' << c.usage << "\n      " << QString::fromUtf8(c.summary) << '\n';
    out << "\nChiavi di search (--CHIAVE=TESTO, il testo cercato come scritto):\n" << searchKeysHelp();
    out << "\nCodici di uscita:\n"
           "  0  operazione riuscita (verify: nessun problema; check: valore valido)\n"
           "  1  verify ha trovato problemi; check: valore errato; verify-backup e restore: copia "
           "danneggiata\n"
           "  2  errore: argomenti non validi, cartella o archivio non accessibile; check: avviso di "
           "lunghezza o valore vuoto\n";
}

// Qt's own notices (a missing runtime folder, a font fallback) are English and say nothing about the
// command's result: scripts and users read only the command's Italian messages on the error stream.
void quietQtNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages get through, written straight to the error stream; debug,
    // info and warning notices are discarded.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    // Installed before the application object exists, so notices raised while it is built are
    // filtered too.
    qInstallMessageHandler(quietQtNotices);
    // Drawing pages needs the font system, which only a GUI application has; it draws off-screen.
    const bool drawsPages = argc > 1 && qstrcmp(argv[1], "print") == 0;
    // A platform already set in the environment is respected. The variable has to be set before
    // the GUI application is constructed, because the platform is chosen at that point.
    if (drawsPages && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The base-class pointer keeps whichever application was built alive until main returns, after
    // the command has finished.
    const std::unique_ptr<QCoreApplication> app = drawsPages ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // mid(1) drops the program's own name, so the list starts at the command name.
    QStringList args = QCoreApplication::arguments().mid(1);
    // Help is recognised only as the first argument; "--help" after a command name reaches that
    // command.
    if (args.isEmpty() || args.front() == QLatin1String("--help") || args.front() == QLatin1String("-h")) {
        // With no arguments the help goes to the error stream and the exit code is the error one;
        // asked for explicitly, it goes to standard output with the success code.
        printHelp(args.isEmpty() ? err : out);
        return args.isEmpty() ? CliExit::error : CliExit::ok;
    }
    // Taking the name out leaves the context with only the command's own arguments.
    const QString name = args.takeFirst();
    for (const CliCommand& c : commands) {
        if (name == QLatin1String(c.name)) {
            CliContext context{args, out, err};
            // The commands report their own failures; anything else that escapes (memory running
            // out, say) still ends with an Italian message and the error code, not an abort.
            try {
                return c.run(context);
            } catch (const std::exception& e) {
                // Standard output is flushed first, so whatever the command printed before failing
                // appears ahead of the error message.
                out.flush();
                err << "Errore: il comando " << name << " non è stato completato (" << e.what() << ").\n";
                return CliExit::error;
            }
        }
    }
    // Matching is exact and case-sensitive, so "Info" or "INFO" ends here.
    err << "Comando sconosciuto: " << name << "\nUsare torvale-cli --help per l'elenco dei comandi.\n";
    return CliExit::error;
}
