#pragma once

#include <QString>

// Who makes Torvale, as the splash window and the launcher's web picture show it.
namespace Maker {

inline QString name() {
    return QStringLiteral("Arvena Software");
}
inline QString site() {
    return QStringLiteral("https://www.torvale.example");
}

} // namespace Maker
