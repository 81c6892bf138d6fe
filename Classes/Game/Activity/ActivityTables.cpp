/*
 * Collects the rewards listed in one table row into the caller's array, adding after whatever it
 * already holds.
 */
#include "Game/Activity/ActivityTables.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"

namespace ActivityTables {

void readRewards(const xmlNode* row, const char* groupName, engine::Array* out) {
    // The row may have several children of this name; their rewards run into one flat list,
    // without a mark of the group.
    for (xmlNode* group : QZ_XmlElements(row, groupName))
        for (xmlNode* reward : QZ_XmlElements(group, "reward")) {
            QZ_XmlAttrCursor c(reward);
            uint8_t type = 0;
            uint16_t id = 0;
            uint32_t number = 0;
            c.take("type", type);
            c.take("tempid", id);
            c.take("num", number);
            out->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(number));
        }
}

}  // namespace ActivityTables
