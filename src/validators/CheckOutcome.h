#pragma once

#include <QString>

namespace Checks {

// What a check concludes about the text in its box. The two warnings leave the window open for a
// correction; a verdict (valid or wrong) closes it.
enum class Verdict { Valid, Wrong, LengthWarning, EmptyWarning };

struct Outcome {
    Verdict verdict;
    QString detail;  // the issuing office or the card type; empty when there is none or it is unknown
    QString message; // the text of the box the window shows, line breaks included
};

inline bool isWarning(Verdict verdict) {
    return verdict == Verdict::LengthWarning || verdict == Verdict::EmptyWarning;
}

// The break between the two lines of a verdict message.
inline constexpr QLatin1StringView lineBreak{"\r\n\r\n"};

} // namespace Checks
