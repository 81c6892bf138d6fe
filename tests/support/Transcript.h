// Events as one line of space-separated words, compared against one expected string.
#pragma once

#include <string>

namespace testsupport {

struct Transcript {
    std::string text;
    void add(const std::string& word) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    std::string take() {
        std::string out;
        out.swap(text);
        return out;
    }
};

}  // namespace testsupport
