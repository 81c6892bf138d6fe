// The language lines the login tests load: every key reads as itself except the formats.
#pragma once

#include <string>

#include "Common/QZ_TextMgr.h"

namespace logintest {

inline void loadIdentityTexts() {
    std::string lines;
    auto identity = [&lines](int from, int to) {
        for (int k = from; k <= to; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    };
    identity(10000000, 10000006);
    identity(10000008, 10000746);
    identity(10000748, 10000749);
    identity(10000751, 10000800);
    identity(30000400, 30000700);
    lines += "50000131=50000131\n80000036=80000036\n80000121=80000121\n";
    lines += "10000007=zone%d\n10000747=ask%.1f\n10000750=got%.1f/%.1f\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

}  // namespace logintest
