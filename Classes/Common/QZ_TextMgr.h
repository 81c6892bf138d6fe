// The language text table: every shown text that is not table data, by numeric key.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// Loaded from "language/language_<code>.ini" once at launch; main thread only.
class QZ_TextMgr {
public:
    static QZ_TextMgr* sharedQZ_TextMgr();
    static QZ_TextMgr* getInstance() { return sharedQZ_TextMgr(); }

    void loadText(const std::string& code);
    void loadTextFromBytes(const char* bytes, size_t size);
    static const std::string& getText(const std::string& key);
    void release() {}

    size_t size() const { return m_texts.size(); }
    static std::string fileName(const std::string& code) { return "language/language_" + code + ".ini"; }

private:
    QZ_TextMgr() = default;
    std::map<std::string, std::string, std::less<>> m_texts;
};

std::string& replace_all_distinct(std::string& text, const std::string& oldText, const std::string& newText);
