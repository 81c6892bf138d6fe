/*
 * Fills one row with the rewards that a guild boss template gives at one level. init only loads
 * the layout and binds its nodes; the rewards appear once the caller has set the id and the level
 * and then calls UpdateInfo. UpdateInfo clears the row, looks the template up by that pair and
 * fills one slot per reward, so the same row can be filled again for another level.
 */
#include "Game/Guild/QZ_NodeUnionBossDrop.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using GuildScreenKit::show;

namespace {
constexpr uint8_t kItem = 1, kGeneral = 2;
}

QZ_NodeUnionBossDrop* QZ_NodeUnionBossDrop::create() {
    auto* row = new QZ_NodeUnionBossDrop();
    return engine::autoreleasedIfInit(row, row->init());
}

// The bound nodes are released here by name, so a member added to the bindings below needs its
// release here as well.
QZ_NodeUnionBossDrop::~QZ_NodeUnionBossDrop() {
    engine::safeRelease(cellSize);
    engine::safeRelease(m_pLabelTitle);
    QZ_RELEASE_MEMBER_ARRAY(itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(itemDesc);
}

bool QZ_NodeUnionBossDrop::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeUnionBossDrop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    // The last argument is the first number used in the layout's names: "itemIcon0" lands in
    // itemIcon[0].
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Node*, itemIcon, 0);
    QZ_BIND_MEMBER_ARRAY("itemDesc%d", engine::LabelTTF*, itemDesc, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnionBossDrop::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionBossDrop::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnionBossDrop::getNodeSize() const { return cellSize ? cellSize->getContentSize() : engine::Size(); }

void QZ_NodeUnionBossDrop::UpdateInfo() {
    GuildScreenKit::setText(m_pLabelTitle, QZ_Format::fillKey("70000073", m_lv));
    // Empties every slot first, since the loop below touches only slots that have a reward. Going
    // from five rewards to three would otherwise leave slots 3 and 4 showing the old ones. It also
    // leaves the row blank under its title when no template is found.
    for (int k = 0; k < kSlots; ++k) {
        if (itemIcon[k]) itemIcon[k]->removeAllChildrenWithCleanup(true);
        show(itemIcon[k], false);
        GuildScreenKit::setText(itemDesc[k], "");
        show(itemDesc[k], false);
    }
    const QZ_UnionBossTemplete* t = QZ_UnionBossData::getInstance()->GetUnionBossTemplete(m_id, m_lv);
    if (!t) return;
    engine::Array* rewards = t->getRewards();
    // Stops at the shorter of the two lengths: with ten rewards the last two are not drawn, with
    // three the slots from 3 on stay hidden.
    for (unsigned k = 0; k < rewards->count() && k < static_cast<unsigned>(kSlots); ++k) {
        auto* reward = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(k));
        std::string desc;
        engine::Node* icon = nullptr;
        if (reward->getType() == kItem) {
            icon = QZ_NodeItem::create(static_cast<uint16_t>(reward->getValueID()));
            if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(reward->getValueID()))
                desc = item->getItemName();
        } else if (reward->getType() == kGeneral) {
            // A general's text carries the count after the name, an item's text is the name alone.
            icon = QZ_NodeGer::create(reward->getValueID(), 0, 0);
            if (const GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(reward->getValueID()))
                desc = QZ_Format::fill("%s*%u", ger->getGerName(), reward->getNumber());
        } else {
            engine::log("unkown type:%d, valueID:%d", reward->getType(), reward->getValueID());
            // k still advances, so an unknown kind at reward 1 leaves slot 1 blank and reward 2
            // stays in slot 2.
            continue;
        }
        if (icon && itemIcon[k]) {
            itemIcon[k]->addChild(icon);
            show(itemIcon[k], true);
        }
        GuildScreenKit::setText(itemDesc[k], desc);
        show(itemDesc[k], true);
    }
}
