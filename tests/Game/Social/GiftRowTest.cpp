// The red-packet rows' status text: minutes, hours and days since the logout, online, and a
// logout time ahead of the server's.
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "Game/Social/GiftRowText.h"

namespace {

TEST(GiftRowText, StatusBySecondsSinceLogout) {
    std::string lines = "10000174=online\n10000175=%d d\n10000176=%d h\n10000177=%d m\n";
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(lines.data(), lines.size());
    const uint32_t now = 1000000;
    struct Case {
        int64_t ago;
        const char* shown;
    };
    const Case cases[] = {{30, "0 m"},      {3599, "59 m"}, {3600, "1 h"}, {86399, "23 h"},
                          {86400, "1 d"},   {0, "online"},  {-10, "0 m"}};
    for (const Case& c : cases)
        EXPECT_EQ(GiftRowText::status(static_cast<uint32_t>(now - c.ago), now), c.shown) << c.ago;
    EXPECT_EQ(GiftRowText::status(0, now), "online");
}

}  // namespace
