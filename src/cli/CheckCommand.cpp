#include "archive/TextRules.h"
#include "cli/Commands.h"
#include "validators/CreditCard.h"
#include "validators/Iban.h"
#include "validators/TaxCode.h"
#include "validators/VatNumber.h"

#include <array>

namespace {

struct Check {
    const char* name;
    Checks::Outcome (*run)(QStringView);
};

constexpr std::array checks = {
    Check{"cf", &TaxCode::check},
    Check{"piva", &VatNumber::check},
    Check{"carta", &CreditCard::check},
    Check{"iban", &Iban::check},
};

} // namespace

// Prints the message the check window would show for TEXT, line breaks as they stand. The text is
// trimmed first, as the client window does when it opens a check window.
int runCheck(CliContext& context) {
    if (context.args.size() != 2) {
        context.err << "Uso: torvale-cli check cf|piva|carta|iban TESTO\n";
        return CliExit::error;
    }
    for (const Check& check : checks) {
        if (context.args[0] != QLatin1String(check.name))
            continue;
        const Checks::Outcome outcome = check.run(TextRules::trim(context.args[1]));
        context.out << outcome.message << '\n';
        switch (outcome.verdict) {
        case Checks::Verdict::Valid:
            return CliExit::ok;
        case Checks::Verdict::Wrong:
            return CliExit::finding;
        case Checks::Verdict::LengthWarning:
        case Checks::Verdict::EmptyWarning:
            return CliExit::error;
        }
    }
    context.err << "Controllo sconosciuto: " << context.args[0] << "\nControlli: cf, piva, carta, iban.\n";
    return CliExit::error;
}
