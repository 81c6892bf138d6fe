#include "Game/Role/QZ_TitleManager.h"

#include <string>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "engine/Log.h"

QZ_TitleManager* QZ_TitleManager::m_pSharedTitleManager = nullptr;

QZ_TitleManager* QZ_TitleManager::getInstance() {
    if (!m_pSharedTitleManager) m_pSharedTitleManager = new QZ_TitleManager();
    return m_pSharedTitleManager;
}

void QZ_TitleManager::purgeData() {
    delete m_pSharedTitleManager;
    m_pSharedTitleManager = nullptr;
}

QZ_TitleManager::QZ_TitleManager() { initTitleData(); }

QZ_TitleManager::~QZ_TitleManager() { clearTitleData(); }

// The row of a title id, or null with a log line.
QZ_TitleTemplete* QZ_TitleManager::getTitleByID(unsigned char id) {
    auto it = m_titles.find(id);
    if (it != m_titles.end()) return it->second;
    engine::log("ID:%d title not exist.", id);
    return nullptr;
}

void QZ_TitleManager::clearTitleData() {
    for (auto& entry : m_titles) entry.second->release();
    m_titles.clear();
}

// Reads "xml/title.xml": every "title" child of the root, its attributes in any order. A title id
// seen before keeps its first row. A missing table leaves the map empty.
void QZ_TitleManager::initTitleData() {
    if (!m_titles.empty()) clearTitleData();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/title.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "title")) {
        QZ_TitleTemplete* t = new QZ_TitleTemplete();
        uint8_t id = 0;
        int level = 0, rank = 0;
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            const char* v = c.value();
            if (c.at("titleId")) c.read(id), t->setTitleID(id);
            else if (c.at("titleName")) t->setTitleName(v);
            else if (c.at("mface")) t->setMFaceFrame(v);
            else if (c.at("mcard")) t->setMCardFrame(v);
            else if (c.at("fface")) t->setFFaceFrame(v);
            else if (c.at("fcard")) t->setFCardFrame(v);
            else if (c.at("level_need")) c.read(level), t->setLeveLNeed(level);
            else if (c.at("rank_need")) c.read(rank), t->setRankNeed(rank);
        }
        if (!m_titles.emplace(t->getTitleID(), t).second) t->release();
    }
}
