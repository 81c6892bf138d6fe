#include "Game/General/GerTemplete.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Game/General/QZ_DestinyManager.h"

GerTemplete::GerTemplete() : m_talents(engine::Array::create()) { m_talents->retain(); }

GerTemplete::~GerTemplete() { m_talents->release(); }

int32_t GerTemplete::getSkillIDByIndex(int index) const {
    return index >= 0 && index < kSkillSlots ? m_skills[index] : 0;
}

void GerTemplete::setSkillIDByIndex(int index, int32_t id) {
    if (index >= 0 && index < kSkillSlots) m_skills[index] = id;
}

int32_t GerTemplete::getDestinyByIndex(int index) const {
    return index >= 0 && index < kDestinySlots ? m_destinies[index] : 0;
}

void GerTemplete::setDestinyByindex(int index, int32_t id) {
    if (index >= 0 && index < kDestinySlots) m_destinies[index] = id;
}

// Children "skill1" ... "skill12" fill slots 0 ... 11 from their "skillID" (any position; a child
// without one empties its slot); other children are ignored.
void GerTemplete::getSkills(const xmlNode* skills) {
    for (xmlNode* child : QZ_XmlElements(skills)) {
        const char* name = reinterpret_cast<const char*>(child->name);
        if (std::strncmp(name, "skill", 5) != 0) continue;
        const char* digits = name + 5;
        int slot = 0;
        size_t n = std::strlen(digits);
        if (n == 0 || n > 2 || digits[0] == '0') continue;
        for (size_t i = 0; i < n; ++i) {
            if (digits[i] < '0' || digits[i] > '9') {
                slot = 0;
                break;
            }
            slot = slot * 10 + (digits[i] - '0');
        }
        if (slot < 1 || slot > kSkillSlots) continue;
        int32_t id = 0;
        QZ_XmlAttrCursor::find(child, "skillID", id);
        m_skills[slot - 1] = id;
    }
}

// Children "destiny" in document order fill the next slot from "destinyID" (0 when absent); at
// most five are kept.
void GerTemplete::getDestinys(const xmlNode* destinys) {
    int slot = 0;
    for (xmlNode* child : QZ_XmlElements(destinys, "destiny")) {
        if (slot >= kDestinySlots) break;
        int32_t id = 0;
        QZ_XmlAttrCursor::find(child, "destinyID", id);
        m_destinies[slot++] = id;
    }
}

// Children "Attribute" append named bonuses to the talent list.
void GerTemplete::getTalents(const xmlNode* attributes, const QZ_AttributeNameIndex& names) {
    for (xmlNode* child : QZ_XmlElements(attributes, "Attribute")) {
        QZ_DestinyAttribute* attribute = QZ_DestinyManager::newAttribute(child, names);
        m_talents->addObject(attribute);
        attribute->release();
    }
}
