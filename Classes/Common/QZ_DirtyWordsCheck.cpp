#include "Common/QZ_DirtyWordsCheck.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::s_instance = nullptr;

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::getInstance() {
    if (!s_instance) s_instance = new QZ_DirtyWordsCheck();
    return s_instance;
}

void QZ_DirtyWordsCheck::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

QZ_DirtyWordsCheck::QZ_DirtyWordsCheck() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/dirtywords.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "dirtyword")) {
        std::string word;
        QZ_XmlAttrCursor c(row);
        if (c.take("word", word) && !word.empty()) m_words.push_back(word.substr(0, 127));
    }
}

bool QZ_DirtyWordsCheck::checkDatabuf(const std::string& text) const {
    for (const std::string& word : m_words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}
