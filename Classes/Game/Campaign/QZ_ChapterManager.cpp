#include "Game/Campaign/QZ_ChapterManager.h"

QZ_ChapterManager* QZ_ChapterManager::s_instance = nullptr;

QZ_ChapterManager* QZ_ChapterManager::getInstance() {
    if (!s_instance) s_instance = new QZ_ChapterManager();
    return s_instance;
}

void QZ_ChapterManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

QZ_ChapterManager::~QZ_ChapterManager() {
    for (auto& entry : m_chapters) {
        entry.second.first->release();
        engine::safeRelease(entry.second.second);
    }
}

QZ_ChapterData* QZ_ChapterManager::getChapterDataByID(uint16_t id) const {
    auto it = m_chapters.find(id);
    return it == m_chapters.end() ? nullptr : it->second.first;
}

engine::Array* QZ_ChapterManager::getDungeonArrayByChapterID(uint16_t id) const {
    auto it = m_chapters.find(id);
    return it == m_chapters.end() ? nullptr : it->second.second;
}

void QZ_ChapterManager::addChapter(QZ_ChapterData* chapter, engine::Array* dungeons) {
    if (!chapter) return;
    chapter->retain();
    engine::safeRetain(dungeons);
    auto& slot = m_chapters[chapter->getID()];
    if (slot.first) {
        slot.first->release();
        engine::safeRelease(slot.second);
    }
    slot = {chapter, dungeons};
}
