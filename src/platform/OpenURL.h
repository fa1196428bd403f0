#pragma once

#include <QString>
#include <functional>

// The desktop's "open" action: hands a file path, a web address or a "mailto:" address to its
// default handler. Callers enclose file paths and mail addresses in double quotes. The outcome is
// not looked at: a failure shows nothing.
class TMisc {
public:
    static void Open(const QString& sCommand);

    // Tests record what would have been opened; an empty hook restores the desktop.
    using Hook = std::function<void(const QString&)>;
    static void setHook(Hook hook);
};
