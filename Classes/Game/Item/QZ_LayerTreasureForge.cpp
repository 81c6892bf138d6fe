/*
 * Shows what forging one treasure costs and yields, sends the request and plays the result.
 * onRefreshCost compares the sacrifice, silver and reputation with what the player has and leaves
 * its verdict in m_canForge, m_silverShort and the shortage rows, which onForgeClicked later reads
 * without checking again. The reply handler stores the new uid, runs the forge timeline and ends
 * in onForgeOver, which puts a fresh screen in place of this one. The layout must be read before
 * anything is displayed, and a sacrifice chosen before the costs are refreshed.
 */
#include "Game/Item/QZ_LayerTreasureForge.h"

#include <cstdlib>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/TreasureAttributeLines.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
// Stands in when a cost has no template or its own picture cannot be applied.
constexpr const char* kFallbackIcon = "ico_itm/ico_itm_11001.pvr.ccz";
constexpr const char* kForgeTimeline = "forge";
const engine::Color3B kShort(255, 0, 0);
const engine::Color3B kEnough(255, 255, 0);

// Accepts null, so a node the layout does not provide is simply skipped.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}
}  // namespace

QZ_LayerTreasureForge* QZ_LayerTreasureForge::create(uint64_t itemUID) {
    QZ_LayerTreasureForge* screen = new QZ_LayerTreasureForge();
    return engine::autoreleasedIfInit(screen, screen->initForge(itemUID));
}

// Registration happens at construction, before initForge, so the destructor has to undo it even
// for a screen whose init failed.
QZ_LayerTreasureForge::QZ_LayerTreasureForge() {
    SocketManager::getInstance()->registerResponseObject(
        ItemMsg::kTreaUpRankReply, callfuncND_selector(QZ_LayerTreasureForge::sc_item_treaUpRank), this);
}

QZ_LayerTreasureForge::~QZ_LayerTreasureForge() {
    // The manager keeps this object as a reply target, so it must be unregistered before the
    // object goes; this is done only while the socket client is still alive.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Every member bound in onAssignCCBMemberVariable is released here, and so is the animation
    // manager. A newly bound member needs its release in this list as well.
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pTextName);
    engine::safeRelease(m_pCardPosition);
    engine::safeRelease(m_pNodeForge);
    engine::safeRelease(m_pNodeForgeNo);
    engine::safeRelease(m_pEffect1);
    engine::safeRelease(m_pEffect2);
    engine::safeRelease(m_pTextAttrGuide);
    QZ_RELEASE_MEMBER_ARRAY(m_pCostIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextCostName);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeCover);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextAttr);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_LayerTreasureForge::initForge(uint64_t itemUID) {
    if (!QZ_LayerWindow::init()) return false;
    // Has to be set before onResetWnd, because onRefreshCost only ever clears it.
    m_canForge = true;
    m_itemUID = itemUID;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    show(m_pEffect1, false);
    show(m_pEffect2, false);
    // Comes after the layout, since chooseDefault may write the guide label, and before
    // onResetWnd, since the cost refresh reads m_soldId.
    if (m_soldId == 0) chooseDefault();
    onResetWnd();
    return true;
}

void QZ_LayerTreasureForge::onExit() {
    // Drops the callback so that a timeline still running cannot call onForgeOver on a screen that
    // has left.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void QZ_LayerTreasureForge::chooseDefault() {
    ItemManager* items = ItemManager::getInstance();
    ItemArray* treasures = items->treasureArray;
    // Counts down with an unsigned index: the test comes before the decrement, so 3 items are
    // visited as 2, 1, 0 and an empty array is not entered.
    for (unsigned i = treasures->count(); i-- > 0;) {
        ItemData* item = treasures->itemAt(i);
        const ItemTemplete* t = items->findItemTemplete(item->getItemID());
        // The last test keeps the treasure from being offered as its own sacrifice.
        if (!t || item->getItemGerID() != 0 || t->getItemStar() != 5 || item->getItemRank() != 0 ||
            t->getItemRankMax() == 0 || item->getItemUID() == m_itemUID)
            continue;
        m_soldId = item->getItemUID();
        return;
    }
    // Reached only when nothing qualified; m_soldId then keeps the value it had.
    if (m_pTextAttrGuide) m_pTextAttrGuide->setString(QZ_TextMgr::getText("70000088"));
}

void QZ_LayerTreasureForge::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    const ItemData* item = items->findItemData(m_itemUID);
    const ItemTemplete* t = item ? items->findItemTemplete(item->getItemID()) : nullptr;
    // This check also covers showNameAndStars and showAttributes, which look the item up again and
    // use it without testing for null. Call them only once the item is known to exist.
    if (!t) {
        engine::log("QZ_LayerTreasureForge: item %llu not in the bag", static_cast<unsigned long long>(m_itemUID));
        return;
    }
    showNameAndStars(t);
    showAttributes(t);
    onRefreshCost();
    showCard();
}

void QZ_LayerTreasureForge::showNameAndStars(const ItemTemplete* t) {
    ItemManager* items = ItemManager::getInstance();
    const ItemData* item = items->findItemData(m_itemUID);
    if (m_pTextName) {
        m_pTextName->setString(items->realName(m_itemUID));
        // Integer division: a 5-star treasure has quality 5 up to rank 9 and 6 from rank 10.
        ItemLook::applyQuality(m_pTextName, t->getItemStar() + item->getItemRank() / 10);
    }
    // With 5 stars, sprites 0 to 4 are shown and the remaining two hidden.
    for (int k = 0; k < kStars; ++k) show(m_pStar[k], k < t->getItemStar());
}

// One line per attribute of the map but attack and life, described by the attribute table: the
// value at the treasure's rank and the value after forging, or the value alone when it cannot be
// forged. A third line and later overwrite the second label.
void QZ_LayerTreasureForge::showAttributes(const ItemTemplete* t) {
    ItemManager* items = ItemManager::getInstance();
    const ItemData* item = items->findItemData(m_itemUID);
    // A break-through id of 0 marks a treasure that cannot be forged; onRefreshCost uses the same
    // test, so the two must agree.
    const bool forgeable = t->getBreakThroughID() != 0;
    show(m_pTextAttr[0], true);
    show(m_pTextAttr[1], true);
    show(m_pNodeForge, forgeable);
    show(m_pNodeForgeNo, !forgeable);
    const ItemTemplete* next = items->findItemTemplete(t->getNewItemID());
    int line = 0;
    TreasureAttributeLines::each(t, [&](uint16_t type, const std::string& name, bool decimal, int32_t value) {
        // atoi keeps the leading whole number of the converted text. This value is displayed only
        // for a treasure that cannot be forged; the other branch takes the current value from the
        // rank table.
        const int current = std::atoi(items->attrConvertToDesValue(type, static_cast<float>(value)).c_str());
        int after = 0;
        // The later value comes from the next treasure's own map. If there is no such template, or
        // it lacks this attribute, after stays 0.
        if (next) {
            auto found = next->getAtrributeMap().find(static_cast<eItem_Attribute_Type>(type));
            if (found != next->getAtrributeMap().end())
                after = std::atoi(items->attrConvertToDesValue(type, static_cast<float>(found->second)).c_str());
        }
        std::string text;
        if (forgeable) {
            // The rank table numbers these attributes 3 lower than the map does, so type 5 reads
            // entry 2.
            int now = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), item->getItemRank());
            text = decimal ? QZ_Format::fill("%s : %.2f%%->%.2f%%", name, now / 100.0, after / 100.0)
                           : QZ_Format::fill("%s : %d->%d", name, now, after);
        } else {
            text = decimal ? QZ_Format::fill("%s : %.2f%%", name, current / 100.0)
                           : QZ_Format::fill("%s : %d", name, current);
        }
        if (engine::LabelTTF* label = m_pTextAttr[line]) label->setString(text);
        if (line == 0) line = 1;
    });
}

void QZ_LayerTreasureForge::showCostIcon(int slot, uint16_t templateId) {
    engine::Sprite* icon = m_pCostIcon[slot];
    if (!icon) return;
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(templateId);
    // The null test comes first, so t->icon is read only from a template that was found.
    if (!t || !ItemLook::applyPicture(icon, t->icon)) ItemLook::applyPicture(icon, kFallbackIcon);
}

void QZ_LayerTreasureForge::onRefreshCost() {
    // The results of the previous refresh are cleared before the item is looked up, so a missing
    // item leaves empty rows rather than old ones.
    m_rowSacrifice.clear();
    m_rowSilver.clear();
    m_rowReputation.clear();
    m_silverShort = 0;
    // Starts at 1 for the heading line that onForgeClicked puts above the shortage rows.
    m_rowCount = 1.0f;
    ItemManager* items = ItemManager::getInstance();
    const ItemData* item = items->findItemData(m_itemUID);
    const ItemTemplete* t = item ? items->findItemTemplete(item->getItemID()) : nullptr;
    if (!t) return;
    m_itemGerUID = item->getItemGerID();
    // Slots 1 to 3 start covered and without a name; those the cost list does not reach stay that
    // way.
    for (int slot = 1; slot < kCostSlots; ++slot) {
        show(m_pTextCostName[slot], false);
        show(m_pNodeCover[slot], true);
    }
    const bool forgeable = t->getBreakThroughID() != 0;
    // Dropping the sacrifice sends a treasure that cannot be forged through the branch below,
    // which clears m_canForge.
    if (!forgeable) m_soldId = 0;

    // An id whose treasure is no longer found gives null here and is treated like no choice at
    // all.
    const ItemData* sacrifice = m_soldId ? items->findItemData(m_soldId) : nullptr;
    if (!sacrifice) {
        show(m_pTextCostName[0], false);
        show(m_pNodeCover[0], false);
        m_canForge = false;
        m_rowSacrifice = "五星宝物*1";
    } else {
        showCostIcon(0, sacrifice->getItemID());
        const ItemTemplete* st = items->findItemTemplete(sacrifice->getItemID());
        if (m_pTextCostName[0]) {
            m_pTextCostName[0]->setString(QZ_Format::fill("%s*%d ", st ? st->getItemName() : std::string(), 1));
            m_pTextCostName[0]->setVisible(true);
        }
        show(m_pNodeCover[0], false);
    }

    if (forgeable) {
        m_breakThrough = true;
        QZ_RoleData* role = QZ_RoleData::getInstance();
        const auto& costs = items->getTreaForgeCostArray();
        // Bounded by both the list and the slots: entry i goes to slot i + 1, so at most the first
        // three entries are shown.
        for (size_t i = 0; i < costs.size() && i + 1 < kCostSlots; ++i) {
            const TreaForgeCostTemplete* cost = costs[i];
            const int slot = static_cast<int>(i) + 1;
            showCostIcon(slot, static_cast<uint16_t>(cost->getItemID()));
            engine::LabelTTF* label = m_pTextCostName[slot];
            if (label) {
                label->setString(QZ_Format::fill("%s*%d ", cost->name, cost->getItemNum()));
                label->setVisible(true);
            }
            // The position in the list decides the currency: the first entry is held against
            // silver, later ones against reputation.
            const int have = i == 0 ? role->getCoin() : role->getReputation();
            const bool isShort = have < cost->getItemNum();
            show(m_pNodeCover[slot], isShort);
            if (label) label->setColor(isShort ? kShort : kEnough);
            if (!isShort) continue;
            m_canForge = false;
            // With a cost of 1000 and 300 in hand, 700 is missing; that difference, not the full
            // price, goes into the row.
            const int missing = cost->getItemNum() - have;
            if (i == 0) {
                m_silverShort = missing;
                m_rowSilver = QZ_Format::fill("银两*%d ", missing);
            } else {
                m_rowReputation = QZ_Format::fill("声望*%d ", missing);
            }
        }
    }
    // Overrides both earlier settings of this cover: slot 0 is covered exactly when the treasure
    // cannot be forged, whether or not a sacrifice was found.
    show(m_pNodeCover[0], !forgeable);
    // Only rows with text gain a line break and add to the height. A missing sacrifice plus a
    // silver shortage gives a count of 1 + 2 = 3.
    for (std::string* row : {&m_rowSacrifice, &m_rowSilver, &m_rowReputation}) {
        if (row->empty()) continue;
        m_rowCount += 1.0f;
        *row += "\n";
    }
}

void QZ_LayerTreasureForge::showCard() {
    if (!m_pCardPosition) return;
    // Clears the old card first, since each onResetWnd would otherwise stack another one on top.
    m_pCardPosition->removeAllChildren();
    if (QZ_ItemCard* card = QZ_ItemCard::create(m_itemUID)) m_pCardPosition->addChild(card);
}

void QZ_LayerTreasureForge::onCloseClicked(engine::Ref*) { popLayer(true); }

void QZ_LayerTreasureForge::onDetail1Click(engine::Ref*) {
    // The flag is set by a cost refresh that met a forgeable treasure, so the sacrifice list stays
    // shut for any other.
    if (!m_breakThrough) return;
    if (QZ_LayerListForgeTreasure* list = QZ_LayerListForgeTreasure::create(m_itemUID, m_soldId))
        pushLayer(list, true);
}

// Does nothing on purpose of the binding alone: the fixed costs in slots 2 to 4 resolve to a
// handler but offer no choice.
void QZ_LayerTreasureForge::onDetailOtherClick(engine::Ref*) {}

void QZ_LayerTreasureForge::onForgeClicked(engine::Ref*, unsigned int) {
    if (m_canForge) {
        QZ_Message::sharedQZ_Message()->showMessage("", 5);
        ItemManager::getInstance()->cs_item_treaUpRank(m_itemUID, getItemGerUID(), m_soldId);
        return;
    }
    // A silver shortage takes precedence: the player gets the warning, and the full list of needs
    // appears only when silver is sufficient.
    if (m_silverShort > 0) {
        WarningManager::getInstance()->GoNoticeWarning(this, 2, 0);
        return;
    }
    std::string text = "材料不足,还需要:\n" + m_rowSacrifice + m_rowSilver + m_rowReputation;
    QZ_Message::sharedQZ_Message()->showNeedMessage(text.c_str(), m_rowCount);
}

// Builds a whole new screen instead of refreshing this one, so the flags start over and a default
// sacrifice is chosen again.
void QZ_LayerTreasureForge::replaceBy(uint64_t itemUID) {
    if (QZ_LayerTreasureForge* next = QZ_LayerTreasureForge::create(itemUID)) replaceLayer(next, false);
}

// 10636: uint8 result; result 1: uint64 the new treasure's uid; result 7: uint64 (unused) and
// uint32 a value for the text "70000086". A cut uid plays nothing; a cut value rebuilds nothing.
void QZ_LayerTreasureForge::sc_item_treaUpRank(engine::Node*, void* data) {
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    uint8_t result = 0;
    if (!r.u8(result)) return;
    QZ_Message* messages = QZ_Message::sharedQZ_Message();
    // Takes down the message that onForgeClicked put up while waiting.
    messages->removeALLMessage();
    switch (result) {
        case 1: {
            uint64_t uid = 0;
            if (!r.u64(uid)) return;
            // Stays up during the animation; onForgeOver removes it.
            messages->showMessage("", 5);
            // Must be stored before the timeline starts, because onForgeOver builds the next
            // screen from it.
            m_itemUID = uid;
            show(m_pEffect1, true);
            show(m_pEffect2, true);
            // Without the timeline no completion call would come, so onForgeOver is then called
            // directly.
            if (m_pAnimationManager && m_pAnimationManager->findSequence(kForgeTimeline)) {
                m_pAnimationManager->setAnimationCompletedCallback(this,
                                                                   callfunc_selector(QZ_LayerTreasureForge::onForgeOver));
                m_pAnimationManager->runAnimationsForSequenceNamed(kForgeTimeline);
            } else {
                onForgeOver();
            }
            return;
        }
        case 7: {
            uint64_t unused = 0;
            uint32_t value = 0;
            // The first number is unused but has to be read to reach the value behind it; || keeps
            // that order.
            if (!r.u64(unused) || !r.u32(value)) return;
            messages->showMessage(QZ_Format::fillKey("70000086", value).c_str());
            replaceBy(m_itemUID);
            return;
        }
        default: break;
    }
    static const char* const kTexts[] = {"70000082", "70000083", "70000084", "10000685", "70000085", nullptr,
                                         "70000087", "60000032"};
    // Result 2 maps to entry 0 and 9 to entry 7. The null entry belongs to 7, handled above; codes
    // outside 2 to 9 show no text.
    if (result >= 2 && result <= 9 && kTexts[result - 2])
        messages->showMessage(QZ_TextMgr::getText(kTexts[result - 2]).c_str());
}

// Runs as the timeline's completion callback or straight from the reply handler, so it must not
// assume that an animation was played.
void QZ_LayerTreasureForge::onForgeOver() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    replaceBy(m_itemUID);
}

bool QZ_LayerTreasureForge::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTextName", engine::LabelTTF*, m_pTextName);
    QZ_BIND_MEMBER("m_pCardPosition", engine::Node*, m_pCardPosition);
    QZ_BIND_MEMBER("m_pNodeForge", engine::Node*, m_pNodeForge);
    QZ_BIND_MEMBER("m_pNodeForgeNo", engine::Node*, m_pNodeForgeNo);
    QZ_BIND_MEMBER("m_pEffect1", engine::Node*, m_pEffect1);
    QZ_BIND_MEMBER("m_pEffect2", engine::Node*, m_pEffect2);
    QZ_BIND_MEMBER("m_pTextAttrGuide", engine::LabelTTF*, m_pTextAttrGuide);
    // The layout numbers these from 1 while the arrays start at 0, so m_pCostIcon1 is the
    // sacrifice icon in slot 0.
    QZ_BIND_MEMBER_ARRAY("m_pCostIcon%d", engine::Sprite*, m_pCostIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTextCostName%d", engine::LabelTTF*, m_pTextCostName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeCover%d", engine::Node*, m_pNodeCover, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTextAttr%d", engine::LabelTTF*, m_pTextAttr, 1);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTreasureForge::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    // The strings must match the selector names in the layout; a name not listed here resolves to
    // null.
    QZ_BIND_MENU("onCloseClicked", QZ_LayerTreasureForge::onCloseClicked);
    QZ_BIND_MENU("onDetail1Click", QZ_LayerTreasureForge::onDetail1Click);
    QZ_BIND_MENU("onDetail2Click", QZ_LayerTreasureForge::onDetailOtherClick);
    QZ_BIND_MENU("onDetail3Click", QZ_LayerTreasureForge::onDetailOtherClick);
    QZ_BIND_MENU("onDetail4Click", QZ_LayerTreasureForge::onDetailOtherClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTreasureForge::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // The forge button is resolved here and not among the menu items because its handler has the
    // control signature with an event argument.
    QZ_BIND_CONTROL("onForgeClicked", QZ_LayerTreasureForge::onForgeClicked);
    return nullptr;
}
