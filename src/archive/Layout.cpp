/*
 * Linear search of the layout's fields by name, returning the first match's position.
 */
#include "archive/Layout.h"

#include <QLatin1StringView>

int Layout::indexOf(QStringView name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (name == QLatin1StringView(fields[i].name))
            return static_cast<int>(i);
    return -1;
}
