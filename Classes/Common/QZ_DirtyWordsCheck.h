// The forbidden-word filter for names and chat, loaded once from "xml/dirtywords.xml".
#pragma once

#include <string>
#include <vector>

// Words are matched byte-wise (UTF-8 texts match as their bytes). Main thread only.
class QZ_DirtyWordsCheck {
public:
    static constexpr size_t kMaxWordBytes = 127;
    static constexpr const char* kFileName = "xml/dirtywords.xml";

    // Made on first use, which reads the word list.
    static QZ_DirtyWordsCheck* getInstance();
    static void destroyInstance();

    bool checkDatabuf(const std::string& text) const;
    void replaceDirtys(std::string& text) const;

    const std::vector<std::string>& getWords() const { return m_words; }

private:
    QZ_DirtyWordsCheck() = default;
    void load();

    static QZ_DirtyWordsCheck* s_instance;
    std::vector<std::string> m_words;
};
