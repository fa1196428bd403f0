#pragma once

#include "archive/Layout.h"
#include "archive/RecordFilter.h"

#include <QString>
#include <array>

// What the three search windows share: ten partial keys, each matched against one field, and the
// count line under the result list.
namespace SearchList {

// One partial key: the record field it is matched against, by name (the window's box is "txt" +
// name, the command line's option "--" + name) and by index in the archive's layout.
struct Key {
    const char* name;
    int field;
};

using Keys = std::array<Key, 10>;
// The texts of the ten boxes, in the order of their Keys, as typed.
using Texts = std::array<QString, 10>;

// The search's filter: every key whose text is not blank must occur in its field (RecordFilter).
RecordFilter filter(const Layout& layout, const Keys& keys, const Texts& texts);

// "Il presente riepilogo contiene N schede": the count line, without a final period; the work-order
// and client searches end it with one, the vehicle search does not.
QString countSentence(qsizetype lines);

} // namespace SearchList
