// The forbidden-word filter for names and chat.
#pragma once

#include <string>
#include <vector>

// TODO: stand-in of the word filter: only the check the login screens use is here (replaceDirtys
// is missing). The words are the "word" attributes of the "dirtyword" elements of
// "xml/dirtywords.xml", read at the first use.
class QZ_DirtyWordsCheck {
public:
    static QZ_DirtyWordsCheck* getInstance();
    static void destroyInstance();

    // True when any non-empty forbidden word occurs in the text (byte-wise).
    bool checkDatabuf(const std::string& text) const;

private:
    QZ_DirtyWordsCheck();
    static QZ_DirtyWordsCheck* s_instance;
    std::vector<std::string> m_words;
};
