// The names of the game messages, for the runner's trace and the log: "10101 cs_role_info".
#pragma once

#include <cstdint>

// Every message number the client sends or reads has a line in Classes/Common/MessageNameTable.h,
// named as its sender (cs_...) or its handler (sc_...) is named. A number a request and its reply
// share (the chart's 15110) may have both names; the direction picks one.
namespace MessageNames {
// The name, or nullptr when the table has none. outgoing prefers a "cs_" name, incoming an "sc_" one.
const char* nameOf(uint16_t number, bool outgoing);
// The number of that name, or 0.
uint16_t numberOf(const char* name);
// The entries of the table, in number order (tests walk them).
struct Entry {
    uint16_t number;
    const char* name;
};
const Entry* begin();
const Entry* end();
}  // namespace MessageNames
