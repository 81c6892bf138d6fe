// Bodies that carry a good account or update reply but are not exactly one JSON object.
#pragma once

#include <string>
#include <vector>

namespace logintest {

// The good body (a JSON object whose first key is firstKey) followed by a proxy's page, with a
// comment in it, twice over, with its first key given twice (another value first), followed by a
// NUL byte and a page, by white space and a NUL byte, and with a NUL byte before its end.
inline std::vector<std::string> malformedBodies(const std::string& good, const std::string& firstKey,
                                                const std::string& otherValue) {
    const std::string nul(1, '\0');
    return {good + " <html>busy</html>",
            "{/* c */" + good.substr(1),
            good + good,
            "{\"" + firstKey + "\":" + otherValue + "," + good.substr(1),
            good + nul + "<html>busy</html>",
            good + "\r\n" + nul,
            good.substr(0, good.size() - 1) + nul + "}"};
}

// How many bodies malformedBodies() gives.
constexpr int kMalformedBodyCount = 7;

}  // namespace logintest
