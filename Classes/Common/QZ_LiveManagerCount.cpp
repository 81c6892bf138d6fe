#include "Common/QZ_LiveManagerCount.h"

#include "engine/Log.h"

void QZ_LiveManagerCount::raise(const char* name) {
    if (s_observer) s_observer(name, true);
    if (s_count == UINT16_MAX) {
        engine::log("QZ_LiveManagerCount: more than %d managers alive", UINT16_MAX);
        return;
    }
    ++s_count;
}

// A token only goes after it came, so the count cannot be 0 here; the check keeps it from
// wrapping should that ever change.
void QZ_LiveManagerCount::lower(const char* name) {
    if (s_observer) s_observer(name, false);
    if (s_count > 0) --s_count;
}
