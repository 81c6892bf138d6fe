// Masks secrets (session ids, passwords, tokens) in texts about to be logged; the line is kept.
#pragma once

#include <initializer_list>
#include <string>

class LogMask {
public:
    static const char* const kMask;  // "***"

    // "a=1&sessionid=xyz" → "a=1&sessionid=***" for each named query key (any case).
    static std::string query(const std::string& text, std::initializer_list<const char*> keys);
    // A JSON object text with the named members' values masked; a text that is not a JSON
    // object is masked whole, since its secrets cannot be told apart.
    static std::string json(const std::string& text, std::initializer_list<const char*> keys);
};
