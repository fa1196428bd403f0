/*
 * Runs the command-line entry point in-process through runCli, with arguments "check <kind>
 * <text>", and compares the captured stdout, stderr and exit code. The table shows exit code 0 for
 * a valid entry, 1 for a wrong one and 2 for a length or empty warning. Each case prints the
 * check's message followed by a newline and leaves stderr empty. A second test passes malformed
 * argument lists, which must exit with 2, print nothing on stdout and write something to stderr.
 */
#include "cli/CliRun.h"

#include <gtest/gtest.h>

TEST(CheckCli, PrintsTheWindowsMessageAndExitsByVerdict) {
    struct Case {
        const char* check;
        const char* text;
        int exitCode;
        const char16_t* out;
    };
    // No typing filter runs here. A lower-case tax code and a card number with blanks at both ends
    // are accepted. The grouped IBAN has 27 characters plus 6 blanks, 33 in all, so it gets the
    // length warning and exit code 2.
    const Case cases[] = {
        {"cf", "rssmra85t10a562s", 0, u"Il codice fiscale digitato è VALIDO.\n"},
        {"cf", "RSSMRA85T10A562T", 1, u"Attenzione: il codice fiscale digitato è ERRATO.\n"},
        {"cf", "RSSMRA85T10A56", 2,
         u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.\n"},
        {"piva", "12345670017", 0,
         u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
         u"E' stato rilasciato dall'Ufficio IVA del Comune di Torino.\n"},
        {"piva", "00000000000", 0,
         u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
         u"Non è stato possibile determinare l'Ufficio IVA che lo ha rilasciato.\n"},
        {"carta", " 4111 1111 1111 1112 ", 1,
         u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
         u"Non è quindi possibile fornire informazioni relative al tipo di carta di credito.\n"},
        {"carta", "3900000000000005", 0,
         u"Il numero di carta di credito 3900000000000005 risulta valido.\r\n\r\n"
         u"Non è stato possibile determinare il tipo di carta di credito.\n"},
        {"carta", "   ", 2,
         u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.\n"},
        {"iban", "IT60X0542811101000000123456", 0, u"L'IBAN digitato è VALIDO.\n"},
        {"iban", "IT60 X054 2811 1010 0000 0123 456", 2,
         u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.\n"},
    };
    for (const Case& c : cases) {
        const CliResult result =
            runCli({QStringLiteral("check"), QString::fromLatin1(c.check), QString::fromLatin1(c.text)});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.check << ' ' << c.text;
        // The \r\n pairs inside the two-sentence messages are printed as they are; the expected
        // output only adds a final \n.
        EXPECT_EQ(result.out, QString::fromUtf16(c.out)) << c.check << ' ' << c.text;
        // Warnings are ordinary output too: in every case here stderr stays empty, and only the
        // argument errors of the next test write to it.
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    }
}

TEST(CheckCli, BadArgumentsAreErrors) {
    // The three lists cover a missing kind, a missing text, and an unknown kind with a text. Each
    // must fail as a usage error.
    for (const QStringList& args :
         {QStringList{QStringLiteral("check")}, QStringList{QStringLiteral("check"), QStringLiteral("cf")},
          QStringList{QStringLiteral("check"), QStringLiteral("abi"), QStringLiteral("1")}}) {
        const CliResult result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_FALSE(result.err.isEmpty());
    }
}
