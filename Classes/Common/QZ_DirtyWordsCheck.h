// The forbidden-word filter for names and chat.
#pragma once

#include <string>

// TODO: stand-in of the word filter; the foundation's version loads the word list and matches it.
// Here no word is forbidden.
class QZ_DirtyWordsCheck {
public:
    static QZ_DirtyWordsCheck* getInstance();
    static void destroyInstance();

    // True when the text holds a non-empty word of the forbidden list.
    bool checkDatabuf(const std::string& text) const;

private:
    QZ_DirtyWordsCheck() = default;
    static QZ_DirtyWordsCheck* s_instance;
};
