// The rebirth introduction page: the table's two-character line marks become line breaks.
#include <gtest/gtest.h>

#include "Game/General/QZ_NodeRebornIntro.h"

// The stored texts hold a real backslash followed by n. With two backslashes before the n, only
// the second belongs to the mark and the first stays; a plain n, as in "Reborn", is left alone.
TEST(RebornIntroText, EachBackslashNBecomesALineBreakAndNothingElseChanges) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"A\\nB", "A\nB"},
        {"Reborn", "Reborn"},
        {"\\n\\nnext", "\n\nnext"},
        {"no mark\\", "no mark\\"},
        {"a\\\\nb", "a\\\nb"},
        {"转生\\n一次", "转生\n一次"},
        {"line\nalready", "line\nalready"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QZ_NodeRebornIntro::breakLines(c.stored), c.shown) << c.stored;
}
