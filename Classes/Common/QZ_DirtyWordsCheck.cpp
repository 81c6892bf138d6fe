#include "Common/QZ_DirtyWordsCheck.h"

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::s_instance = nullptr;

QZ_DirtyWordsCheck* QZ_DirtyWordsCheck::getInstance() {
    if (!s_instance) s_instance = new QZ_DirtyWordsCheck();
    return s_instance;
}

void QZ_DirtyWordsCheck::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// TODO: match the word list of "xml/dirtywords.xml".
bool QZ_DirtyWordsCheck::checkDatabuf(const std::string&) const { return false; }
