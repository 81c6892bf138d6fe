// Bodies that carry a good account or update reply but are not exactly one JSON object.
#pragma once

#include <string>
#include <vector>

namespace logintest {

// The good body (a JSON object whose first key is firstKey) followed by a proxy's page, with a
// comment in it, twice over, and with its first key given twice (another value first).
inline std::vector<std::string> malformedBodies(const std::string& good, const std::string& firstKey,
                                                const std::string& otherValue) {
    return {good + " <html>busy</html>", "{/* c */" + good.substr(1), good + good,
            "{\"" + firstKey + "\":" + otherValue + "," + good.substr(1)};
}

}  // namespace logintest
