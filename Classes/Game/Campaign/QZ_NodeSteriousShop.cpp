/*
 * Supplies what the shared slot panel leaves to a concrete shop: the layout and kind record that
 * create hands to the base init, the item drawn in a filled slot, the icon tint and six owned-item
 * counts. The base class calls these overrides while it draws, and this class keeps no shop state
 * beyond its labels.
 */
#include "Game/Campaign/QZ_NodeSteriousShop.h"

#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_mysteriousshop.ccbi";
constexpr uint16_t kFirstSoul = 21141, kFirstPiece = 21144;
}  // namespace

QZ_NodeSteriousShop* QZ_NodeSteriousShop::create(QZ_ExplorerShop* shop) {
    auto* panel = new QZ_NodeSteriousShop();
    return engine::autoreleasedIfInit(panel, panel->init(shop, QZ_ExplorerManager::getInstance()->getSteriousShop(), kLayout));
}

QZ_NodeSteriousShop::~QZ_NodeSteriousShop() {
    QZ_RELEASE_MEMBER_ARRAY(m_labelSoul);
    QZ_RELEASE_MEMBER_ARRAY(m_labelPiece);
}

bool QZ_NodeSteriousShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_NodeShopSlots);
    QZ_BIND_MEMBER_ARRAY("labelSoul%d", engine::LabelTTF*, m_labelSoul, 3);
    QZ_BIND_MEMBER_ARRAY("labelPiece%d", engine::LabelTTF*, m_labelPiece, 3);
    return false;
}

void QZ_NodeSteriousShop::beforeSlots() {
    ItemManager* items = ItemManager::getInstance();
    for (int i = 0; i < 3; ++i) {
        // A label the layout did not bind stays null and is skipped. For i = 2 the pair shows
        // items 21143 and 21146.
        if (m_labelSoul[i]) m_labelSoul[i]->setString(std::to_string(items->getItemEntityCount(static_cast<uint16_t>(kFirstSoul + i))));
        if (m_labelPiece[i]) m_labelPiece[i]->setString(std::to_string(items->getItemEntityCount(static_cast<uint16_t>(kFirstPiece + i))));
    }
}

// The reward value is an item id here; the cast keeps 16 bits, so ids must stay below 65536.
void QZ_NodeSteriousShop::fillSlot(int slot, int rewardValue) { fillItemSlot(slot, static_cast<uint16_t>(rewardValue)); }

bool QZ_NodeSteriousShop::iconTint(int coinType, engine::Color3B& colour) const {
    engine::log("货币类型是 %d", coinType);
    // Types three apart share a tint, so 9 and 12 match; on false the colour is left unset.
    switch (coinType) {
        case 9: case 12: colour = {0, 252, 255}; return true;
        case 10: case 13: colour = {255, 64, 255}; return true;
        case 11: case 14: colour = {255, 146, 0}; return true;
        default: return false;
    }
}
