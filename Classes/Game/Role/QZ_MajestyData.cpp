#include "Game/Role/QZ_MajestyData.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace {
QZ_MajestyData* g_majesty = nullptr;
}

QZ_MajestyData* QZ_MajestyData::getInstance() {
    if (!g_majesty) g_majesty = new QZ_MajestyData();
    return g_majesty;
}

void QZ_MajestyData::destroyInstance() { engine::safeRelease(g_majesty); }

QZ_MajestyData::QZ_MajestyData() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/pic_level.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "pic")) {
        std::pair<int, std::string> pic;
        QZ_XmlAttrCursor::find(row, "id", pic.first);
        QZ_XmlAttrCursor::find(row, "icon", pic.second);
        m_pictures.push_back(std::move(pic));
    }
}

std::string QZ_MajestyData::getPicById(int id) const {
    for (const auto& pic : m_pictures)
        if (pic.first == id) return pic.second;
    engine::log("can not find this pic");
    return std::string();
}
