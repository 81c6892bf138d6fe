/*
 * Turns type ids and ranks into the names and colour keys of the campaign's rows; the keys from
 * gerQualityKey and itemQualityKey are in the form colourByQuality takes.
 */
#include "Game/Campaign/CampaignText.h"

#include <memory>

#include "Common/QZ_TextMgr.h"
#include "Game/Fight/FightNodes.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "engine/Node.h"

namespace CampaignText {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

std::string gerName(uint16_t typeID, uint16_t rank) {
    // The name arrives as an array this function owns; unique_ptr frees it with delete[] after the
    // copy.
    std::unique_ptr<char[]> name(QZ_GerManager::getInstance()->getGerRealName(typeID, rank));
    return name ? std::string(name.get()) : std::string(" ");
}

void colourByQuality(engine::Node* label, int key) {
    engine::Color3B colour;
    // A negative key, such as the -1 of itemQualityKey, leaves the colour alone.
    if (label && key >= 0 && fight::qualityColor(key, 0, colour)) label->setColor(colour);
}

int gerQualityKey(uint16_t typeID, uint16_t rank) {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(typeID);
    // Integer division adds one step per ten ranks: star 4 gives 5 at rank 19 and 6 at rank 20.
    return t ? t->getGerStar() + rank / 10 : 0;
}

int itemQualityKey(uint16_t typeID) {
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(typeID);
    return t ? t->getItemStar() : -1;
}

void setText(engine::Node* label, const std::string& value) { fight::setLabelText(label, value); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace CampaignText
