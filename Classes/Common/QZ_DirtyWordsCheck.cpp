#include "Common/QZ_DirtyWordsCheck.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::s_instance = nullptr;

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::getInstance() {
    if (!s_instance) {
        s_instance = new QZ_DirtyWordsCheck();
        s_instance->load();
    }
    return s_instance;
}

void QZ_DirtyWordsCheck::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// Every "dirtyword" child of the root whose first attribute is "word" gives one word, in file
// order. A word longer than the filter's 127-byte store is left out with a log line rather than
// cut, since a cut word would match more than was listed. A missing file leaves the list empty.
void QZ_DirtyWordsCheck::load() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kFileName);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "dirtyword")) {
        if (!QZ_XmlAttrCursor::firstIs(row, "word")) continue;
        std::string word = QZ_XmlAttrCursor(row).value();
        if (word.size() > kMaxWordBytes) {
            engine::log("dirty word of %u bytes is too long, skipped", static_cast<unsigned>(word.size()));
            continue;
        }
        m_words.push_back(std::move(word));
    }
}

// True when any non-empty word occurs in the text.
bool QZ_DirtyWordsCheck::checkDatabuf(const std::string& text) const {
    for (const std::string& w : m_words)
        if (!w.empty() && text.find(w) != std::string::npos) return true;
    return false;
}

// Each word in list order: every occurrence becomes as many "*" as the word has bytes, the search
// going on after the replacement, so later words see the stars of earlier ones.
void QZ_DirtyWordsCheck::replaceDirtys(std::string& text) const {
    for (const std::string& w : m_words) {
        if (w.empty()) continue;
        for (size_t pos = text.find(w); pos != std::string::npos; pos = text.find(w, pos + w.size()))
            text.replace(pos, w.size(), w.size(), '*');
    }
}
