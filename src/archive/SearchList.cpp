/*
 * Pairs each of the ten keys with the box text at the same index to build a search's filter, and
 * formats the count line.
 */
#include "archive/SearchList.h"

namespace SearchList {

RecordFilter filter(const Layout& layout, const Keys& keys, const Texts& texts) {
    RecordFilter filter(layout);
    for (std::size_t i = 0; i < keys.size(); ++i)
        filter.add(keys[i].field, texts[i]);
    return filter;
}

QString countSentence(qsizetype lines) {
    return QStringLiteral("Il presente riepilogo contiene %1 schede").arg(lines);
}

} // namespace SearchList
