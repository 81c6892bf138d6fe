/*
 * Parses the skill XML into a map from id to QZ_SkillData and answers lookups from it. The first
 * getInstance call does the parsing in the constructor, and purgeData undoes it. The map owns the
 * rows, so a pointer from getSkillDataByID dies with purgeData unless it was retained.
 */
#include "Game/General/QZ_SkillManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace {
QZ_SkillManager* g_skills = nullptr;
}

QZ_SkillManager* QZ_SkillManager::getInstance() {
    if (!g_skills) g_skills = new QZ_SkillManager();
    return g_skills;
}

void QZ_SkillManager::purgeData() {
    delete g_skills;
    g_skills = nullptr;
}

QZ_SkillManager::QZ_SkillManager() { initSkillData(); }

QZ_SkillManager::~QZ_SkillManager() {
    for (auto& s : m_skills) s.second->release();
}

// Rows "skill" of the root, attributes in any order; the first row of an id is kept. A missing
// file leaves the table empty.
void QZ_SkillManager::initSkillData() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/skill/skill.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "skill")) {
        QZ_SkillData* skill = new QZ_SkillData();
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (c.at("skillID")) {
                int32_t id = 0;
                c.read(id);
                skill->setSkillID(id);
            } else if (c.at("skillName")) {
                skill->setSkillName(c.value());
            } else if (c.at("skillIcon")) {
                skill->setSkillIcon(c.value());
            } else if (c.at("skillDescription")) {
                skill->setSkillDescription(c.value());
            }
        }
        // The map takes over the reference made by new. For a repeated id emplace inserts nothing,
        // so the spare row must be released here or it would leak. An id of -1 is keyed as
        // 4294967295, and getSkillDataByID casts the same way.
        if (!m_skills.emplace(static_cast<uint32_t>(skill->getSkillID()), skill).second) skill->release();
    }
}

QZ_SkillData* QZ_SkillManager::getSkillDataByID(int32_t id) const {
    auto it = m_skills.find(static_cast<uint32_t>(id));
    if (it != m_skills.end()) return it->second;
    engine::log("ID:%d skill not exist.", id);
    return nullptr;
}
