// Percent-encoding of values put into request addresses.
#pragma once

#include <string>

class UrlCoding {
public:
    // A query value: letters, digits and "-._~" stay, a space becomes "+", every other byte
    // becomes "%" and two upper-case hex digits.
    static std::string queryValue(const std::string& text);
    // A relative path: the same, but "/" stays and a space becomes "%20".
    static std::string path(const std::string& text);
};
