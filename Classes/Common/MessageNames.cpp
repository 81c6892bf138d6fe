/*
 * Looks up message names by number and numbers by name from one table that the preprocessor builds
 * out of MessageNameTable.h. Lookups by number and the begin/end walk share a sorted copy made on
 * first use. Lookups by name scan the table in its written order.
 */
#include "Common/MessageNames.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const MessageNames::Entry kTable[] = {
#define QZ_MESSAGE(number, name) {number, #name},
#include "Common/MessageNameTable.h"
#undef QZ_MESSAGE
};

// The table sorted by number once (its lines are written in any order).
const std::vector<MessageNames::Entry>& sorted() {
    static const std::vector<MessageNames::Entry> entries = [] {
        std::vector<MessageNames::Entry> v(std::begin(kTable), std::end(kTable));
        // Stable, so names sharing a number keep their written order.
        std::stable_sort(v.begin(), v.end(),
                         [](const MessageNames::Entry& a, const MessageNames::Entry& b) { return a.number < b.number; });
        return v;
    }();
    return entries;
}

}  // namespace

const char* MessageNames::nameOf(uint16_t number, bool outgoing) {
    const std::vector<Entry>& v = sorted();
    auto it = std::lower_bound(v.begin(), v.end(), number, [](const Entry& e, uint16_t n) { return e.number < n; });
    const char* any = nullptr;
    for (; it != v.end() && it->number == number; ++it) {
        if (std::strncmp(it->name, outgoing ? "cs_" : "sc_", 3) == 0) return it->name;
        // Remembers the first name in case none has the wanted prefix, so a number with only a
        // "cs_" name still resolves as incoming.
        if (!any) any = it->name;
    }
    return any;
}

uint16_t MessageNames::numberOf(const char* name) {
    for (const Entry& e : kTable)
        if (std::strcmp(e.name, name) == 0) return e.number;
    return 0;
}

const MessageNames::Entry* MessageNames::begin() { return sorted().data(); }
const MessageNames::Entry* MessageNames::end() { return sorted().data() + sorted().size(); }
