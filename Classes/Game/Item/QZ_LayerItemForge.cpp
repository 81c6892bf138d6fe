/*
 * Exchanges materials for a piece's next item, or for a rank of the reinforcement item. A refresh
 * compares each material shown with the stock, which decides whether the button forges or lists
 * the shortage. Set gems have to come out first, and the reply to their removal starts the click
 * again. Forging takes a worn ordinary piece off its holder in the team data and sends the
 * request; a refusal puts it back, a success plays an animation. A separate message brings the new
 * uid, under which the rank-up screen then opens.
 */
#include "Game/Item/QZ_LayerItemForge.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Item/GemRemoval.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// Used for nodes the layout may lack; null is skipped.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Results of 10626 that mean the forge went through: 12 forged, 13 the reinforcement item ranked
// up; 1 is an ordinary rank-up's answer.
bool forged(uint8_t result) { return result == 12 || result == 13; }
}  // namespace

QZ_LayerItemForge* QZ_LayerItemForge::create(unsigned long long uid) {
    QZ_LayerItemForge* screen = new QZ_LayerItemForge();
    return engine::autoreleasedIfInit(screen, screen->init(uid));
}

QZ_LayerItemForge::~QZ_LayerItemForge() {
    // The three registrations made in init point at this screen, so they go first, provided the
    // socket client still exists.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    // m_card is absent from these releases: init takes no reference of its own and hangs it under
    // m_pCardPosition.
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pTextName);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pCardPosition);
    engine::safeRelease(m_pNodeForge);
    engine::safeRelease(m_pNodeForgeNo);
    engine::safeRelease(m_pButtonForge);
    engine::safeRelease(m_pEffect1);
    engine::safeRelease(m_pEffect);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextAttr);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    QZ_RELEASE_MEMBER_ARRAY(m_pCostIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextCostName);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeCover);
}

bool QZ_LayerItemForge::init(uint64_t itemUID) {
    if (!QZ_LayerWindow::init()) return false;
    m_canForge = true;
    m_isForging = false;
    m_itemUID = itemUID;
    const ItemData* piece = ItemManager::getInstance()->findItemData(itemUID);
    // Settled once, at opening. The texts, the recipe table, the team handling and the step after
    // the animation all depend on it. A uid without an item counts as an ordinary piece.
    m_isSpecialItem = piece && piece->getItemID() == ItemID::kReinforceItem;
    // The replies share one handler, which tells them apart by number.
    for (uint16_t number : {ItemMsg::kUpRankReply, ItemMsg::kUpRank2, PreciousMsg::kDownOnekeyReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerItemForge::onServerMsgRecv), this);
    // Has to come before the card and the hiding of the effects, since it binds the nodes they
    // use.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    m_card = QZ_ItemCard::create(itemUID);
    if (m_card && m_pCardPosition) m_pCardPosition->addChild(m_card);
    show(m_pEffect1, false);
    show(m_pEffect, false);
    onResetWnd();
    return true;
}

void QZ_LayerItemForge::onExit() {
    // Leaving in mid-animation must not let onAnimationComplette replace a layer that is no longer
    // shown.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void QZ_LayerItemForge::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    const ItemData* piece = items->findItemData(m_itemUID);
    const ItemTemplete* t = piece ? items->findItemTemplete(piece->getItemID()) : nullptr;
    // Without a piece the texts stay as they are, but onRefreshCost still runs, because it also
    // empties the slots.
    if (t) {
        showNameAndLevel(piece, t);
        showAttributes(piece, t);
    }
    onRefreshCost();
}

void QZ_LayerItemForge::showNameAndLevel(const ItemData* piece, const ItemTemplete* t) {
    if (m_isSpecialItem) {
        if (m_pTitle) m_pTitle->setString(text("70000135"));
        if (m_pButtonForge)
            for (unsigned state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                   engine::ControlState::Disabled, engine::ControlState::Selected})
                m_pButtonForge->setTitleForState(text("70000136"), state);
    }
    std::string name = t->getItemName();
    // Rank 3 reads as the name with "+3"; rank 0 leaves the plain name.
    if (m_isSpecialItem && piece->getItemRank() != 0) name = QZ_Format::fill("%s+%d", name, piece->getItemRank());
    // Each ten ranks raise the quality by one: a 2-star template at rank 20 is shown as quality 4.
    // The star row below follows the template alone.
    ItemLook::showQualityText(m_pTextName, name, t->getItemStar() + piece->getItemRank() / 10);
    if (m_pTextLevel) {
        m_pTextLevel->setVisible(!m_isSpecialItem);
        if (!m_isSpecialItem) m_pTextLevel->setString(QZ_Format::fillKey("10000457", piece->getItemLevel()));
    }
    for (int i = 0; i < kStars; ++i) show(m_pStar[i], i < t->getItemStar());
}

// The new item's attributes at the piece's level (at most the role's) and rank 0, beside the
// piece's own values; types without an attribute row take no line.
void QZ_LayerItemForge::showAttributes(const ItemData* piece, const ItemTemplete* t) {
    ItemManager* items = ItemManager::getInstance();
    // Hidden first, since the next item may have fewer attributes than there are lines, or may not
    // exist, and old text must not stay.
    for (engine::LabelTTF* line : m_pTextAttr) show(line, false);
    show(m_pNodeForge, true);
    show(m_pNodeForgeNo, false);
    const ItemTemplete* next = items->findItemTemplete(t->getNewItemID());
    if (!next) return;
    // A piece at level 50 under a role at level 40 is previewed at 40.
    uint8_t level = static_cast<uint8_t>(std::min<int>(piece->getItemLevel(), QZ_RoleData::getInstance()->getLevel()));
    int k = 0;
    // The next item's map sets the order, and the piece's value is fetched by the same type, so
    // both sides of the arrow speak of one attribute.
    for (const auto& entry : next->getAtrributeMap()) {
        if (k >= 4) break;
        uint16_t type = static_cast<uint16_t>(entry.first);
        // Tested before k moves on, so a skipped type leaves no gap between the lines.
        if (!items->getItemAttributeCommon(type)) continue;
        engine::LabelTTF* line = m_pTextAttr[k++];
        if (!line) continue;
        line->setString(QZ_Format::fill("%s->%s", items->attrConvertToDes(type, t->getAtrribute(entry.first, piece)),
                                        items->attrConvertToDesValue(type, next->getAtrribute(entry.first, level, 0))));
        line->setVisible(true);
    }
}

void QZ_LayerItemForge::onRefreshCost() {
    ItemManager* items = ItemManager::getInstance();
    // One row for the title. The loop at the end adds one for each short material, so two
    // shortages make 3.
    m_needRows = 1;
    for (std::string& line : m_needLines) line.clear();
    const ItemData* piece = items->findItemData(m_itemUID);
    // Kept for forge(), which needs the holder to take the piece off and to fill the request; 0
    // means unworn.
    m_itemGerUID = piece ? piece->getItemGerID() : 0;
    // Empties the slots first, because showMaterial touches just those that get a material.
    for (int i = 0; i < kSlots; ++i) {
        show(m_pTextCostName[i], false);
        show(m_pNodeCover[i], true);
        if (m_pCostIcon[i]) m_pCostIcon[i]->removeAllChildren();
    }
    const ItemTemplete* t = piece ? items->findItemTemplete(piece->getItemID()) : nullptr;
    if (!t) return;
    if (!m_isSpecialItem) {
        // Without a recipe the slots stay empty and covered.
        const ItemForgeTemplete* recipe = items->getItemForgeTempleteByID(t->getBreakThroughID());
        if (recipe) {
            int slot = 0;
            for (const ItemForgeTempleteValue& value : recipe->getForgeValues()) {
                // The slot indexes arrays of kSlots elements, so the loop has to stop there.
                if (slot >= kSlots) break;
                showMaterial(slot++, value.getTypeID(), value.getItemNumber(),
                             items->getItemEntityCount(value.getTypeID()), false);
            }
        }
    } else if (const GerAssisItemRankConfig* config =
                   items->getGerAssisItemRankConfig(piece->getItemRank(), t->getItemID())) {
        // Ids and counts are parallel lists. Taking the smallest size keeps both, and the slots,
        // from being read past the end: three ids with two counts give two materials.
        size_t n = std::min<size_t>({config->costItemTypeIDs.size(), config->costItemNums.size(), size_t{kSlots}});
        for (size_t i = 0; i < n; ++i) {
            uint16_t typeID = config->costItemTypeIDs[i];
            showMaterial(static_cast<int>(i), typeID, config->costItemNums[i], items->getItemEntityCountTrans(typeID),
                         true);
        }
    }
    // Must follow the showMaterial calls, which leave text here for a short material and nothing
    // for one that is held.
    for (std::string& line : m_needLines) {
        if (line.empty()) continue;
        m_needRows += 1;
        line += "\n";
    }
}

// Its name and count, yellow when held, else red and covered, with the shortage line; wide
// counts are the reinforcement table's 64-bit ones.
void QZ_LayerItemForge::showMaterial(int slot, uint16_t typeID, uint64_t number, int64_t have, bool wide) {
    // The slot counts from 0 and is not checked here; both callers keep it below kSlots.
    ItemManager* items = ItemManager::getInstance();
    const ItemTemplete* material = items->findItemTemplete(typeID);
    std::string name = material ? material->getItemName() : std::string();
    const char* format = wide ? "%s*%llu " : "%s*%d ";
    // Words the full count and the shortage alike. Format and argument type must change together:
    // %llu goes with the 64-bit count, %d with the int.
    auto line = [&](uint64_t n) {
        return wide ? QZ_Format::fill(format, name, static_cast<unsigned long long>(n))
                    : QZ_Format::fill(format, name, static_cast<int>(n));
    };
    engine::LabelTTF* label = m_pTextCostName[slot];
    if (label) label->setString(line(number));
    show(m_pNodeCover[slot], false);
    if (engine::Node* holder = m_pCostIcon[slot]) {
        engine::Sprite* icon = engine::Sprite::create();
        // An unknown template or a picture that cannot be applied ends in the fallback icon.
        if (!material || !ItemLook::applyPicture(icon, material->icon)) ItemLook::applyPicture(icon, kFallbackIcon);
        holder->addChild(icon);
    }
    // The sign is tested before the cast, which would turn a negative count into a huge stock.
    bool enough = have >= 0 && static_cast<uint64_t>(have) >= number;
    if (!enough) {
        show(m_pNodeCover[slot], true);
        if (label) label->setColor(engine::Color3B::RED);
        // One short material is enough to make onForgeClicked list the shortage instead of
        // forging.
        m_canForge = false;
        // Lists the missing part: 10 needed and 4 held leave 6. A negative stock counts as 0, so
        // the whole 10 is listed.
        m_needLines[slot] = line(number - static_cast<uint64_t>(std::max<int64_t>(have, 0)));
    } else if (label) {
        label->setColor(engine::Color3B::YELLOW);
    }
    show(label, true);
}

// ---------------------------------------------------------------- forge

int32_t QZ_LayerItemForge::removalItemID() { return gem_removal::itemID(); }

// Asked for the current m_itemUID, so the answer follows the piece when a reply changes the uid.
int64_t QZ_LayerItemForge::removalCost() const { return gem_removal::cost(m_itemUID); }

void QZ_LayerItemForge::onForgeClicked(engine::Ref*, unsigned int) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (!m_canForge) {
        std::string body = kShortTitle;
        // onRefreshCost has already ended the filled lines with a break, so they join as they are;
        // empty ones add nothing.
        for (const std::string& line : m_needLines) body += line;
        message->showNeedMessage(body.c_str(), m_needRows);
        return;
    }
    // A request is out or its animation is playing, so another click sends nothing.
    if (m_isForging) return;
    // The box leads through downPrecious to reply 16217, which calls this method again; with the
    // gems gone it then gets as far as forge().
    if (QZ_PreciousData::getInstance()->checkEquHasInlayPrecious(m_itemUID)) {
        gem_removal::ask(m_itemUID, this, menu_selector(QZ_LayerItemForge::downPrecious));
        return;
    }
    forge();
}

// The wait mask, the piece off its holder's slot in the line-up copy (an ordinary piece), the
// rank-up request without material.
void QZ_LayerItemForge::forge() {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // −1 means nothing was taken off. 0 would not do, since restoreHolder takes it for a position.
    m_takenOffPos = -1;
    if (!m_isSpecialItem && m_itemGerUID) {
        QZ_TeamData* team = QZ_TeamData::getInstance();
        uint8_t pos = team->getGerPosByGerID(m_itemGerUID);
        // The position is kept only if the piece really came off, so a refusal does not put on a
        // piece that was not there.
        if (team->equipDownByItemUID(pos, m_itemUID)) m_takenOffPos = pos;
    }
    // The rank-up screen passes the copy and its holder as second and fourth arguments; the forge
    // feeds no copy, so both are 0.
    ItemManager::getInstance()->cs_item_up_rank(m_itemUID, 0, m_itemGerUID, 0);
    m_isForging = true;
}

void QZ_LayerItemForge::restoreHolder() {
    if (m_takenOffPos < 0) return;
    QZ_TeamData::getInstance()->equipUpByItemUID(static_cast<uint8_t>(m_takenOffPos), m_itemUID);
    // Forgotten after use, so a second refusal cannot put the piece on twice.
    m_takenOffPos = -1;
}

// Starts the removal and no more; the forge goes on when 16217 arrives.
void QZ_LayerItemForge::downPrecious(engine::Ref*) { gem_removal::removeAll(m_itemUID); }

// 10626: u8 result (12 forged, 13 the reinforcement item ranked up: the "forge" animation; any
// other result ends the forge, and a refused one puts a taken-off piece on again). 10627: u64 the
// old uid, u64 the new one: the screen follows the new item. 16217: u16 result; 1 (the gems are
// out) forges.
void QZ_LayerItemForge::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    if (number == ItemMsg::kUpRankReply) {
        uint8_t result = 0;
        if (!r.u8(result)) return;
        engine::log("QZ_LayerItemForge::sc_item_up_rank result=%d", result);
        if (!forged(result)) {
            m_isForging = false;
            // 1 ends the wait like a refusal but is a rank-up that went through, so nothing is put
            // back.
            if (result != 1) restoreHolder();
            return;
        }
        // The forge went through, so the old position must not be used by a later refusal.
        m_takenOffPos = -1;
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        show(m_pEffect1, true);
        show(m_pEffect, true);
        // Without the sequence no callback would come and m_isForging would stay set, so the end
        // is run at once.
        if (m_animationManager && m_animationManager->findSequence(kSequence)) {
            m_animationManager->setAnimationCompletedCallback(
                this, callfunc_selector(QZ_LayerItemForge::onAnimationComplette));
            m_animationManager->runAnimationsForSequenceNamed(kSequence);
        } else {
            onAnimationComplette();
        }
    } else if (number == ItemMsg::kUpRank2) {
        uint64_t oldUID = 0, newUID = 0;
        // The old uid is read to reach the new one and is not compared. A message too short for
        // both leaves m_itemUID as it was.
        if (r.u64(oldUID) && r.u64(newUID)) m_itemUID = newUID;
    } else if (number == PreciousMsg::kDownOnekeyReply) {
        uint16_t result = 0;
        // Goes through the whole click again instead of straight to forge(), so the materials, a
        // running forge and the gems are checked once more.
        if (r.u16(result) && result == 1) onForgeClicked(nullptr, 0);
    }
}

void QZ_LayerItemForge::onAnimationComplette() {
    engine::log("QZ_LayerItemForge::onAnimationComplette");
    // Released here and not at the reply, so the guard covers the animation too.
    m_isForging = false;
    show(m_pEffect1, false);
    show(m_pEffect, false);
    if (m_isSpecialItem) {
        // The reinforcement item stays on this screen, which is redrawn for its new rank and the
        // next cost.
        dirty();
        return;
    }
    // Opens under the uid that 10627 has set, if it has arrived by now. If the screen cannot be
    // made, this one stays.
    if (QZ_LayerItemEnhance* rankUp = QZ_LayerItemEnhance::create(m_itemUID)) replaceLayer(rankUp, false);
}

void QZ_LayerItemForge::onCloseClicked(engine::Ref*) { popLayer(true); }

engine::LabelTTF* QZ_LayerItemForge::getAttributeLabel(int i) const {
    // Counts from 1, like the getters below: 4 gives element 3, while 0 or 5 gives null.
    return i >= 1 && i <= 4 ? m_pTextAttr[i - 1] : nullptr;
}
engine::LabelTTF* QZ_LayerItemForge::getCostLabel(int slot) const {
    return slot >= 1 && slot <= kSlots ? m_pTextCostName[slot - 1] : nullptr;
}
engine::Node* QZ_LayerItemForge::getCover(int slot) const {
    return slot >= 1 && slot <= kSlots ? m_pNodeCover[slot - 1] : nullptr;
}
engine::Node* QZ_LayerItemForge::getCostIcon(int slot) const {
    return slot >= 1 && slot <= kSlots ? m_pCostIcon[slot - 1] : nullptr;
}
engine::Sprite* QZ_LayerItemForge::getStar(int i) const { return i >= 1 && i <= kStars ? m_pStar[i - 1] : nullptr; }

// ---------------------------------------------------------------- binding

bool QZ_LayerItemForge::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pTextName", engine::LabelTTF*, m_pTextName);
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pCardPosition", engine::Node*, m_pCardPosition);
    QZ_BIND_MEMBER("m_pNodeForge", engine::Node*, m_pNodeForge);
    QZ_BIND_MEMBER("m_pNodeForgeNo", engine::Node*, m_pNodeForgeNo);
    QZ_BIND_MEMBER("m_pButtonForge", engine::ControlButton*, m_pButtonForge);
    QZ_BIND_MEMBER("m_pEffect1", engine::Node*, m_pEffect1);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    // Names count from 1 and elements from 0, so "m_pTextAttr1" fills m_pTextAttr[0].
    QZ_BIND_MEMBER_ARRAY("m_pTextAttr%d", engine::LabelTTF*, m_pTextAttr, 1);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER_ARRAY("m_pCostIcon%d", engine::Node*, m_pCostIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTextCostName%d", engine::LabelTTF*, m_pTextCostName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeCover%d", engine::Node*, m_pNodeCover, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerItemForge::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerItemForge::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemForge::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    // The button is a control, so its handler takes an event as well. onServerMsgRecv calls the
    // same handler with null and 0, so it must not come to rely on either argument.
    QZ_BIND_CONTROL("onForgeClicked", QZ_LayerItemForge::onForgeClicked);
    return nullptr;
}
