/*
 * Shows one draw or exchange entry of an event and collects it. After create, setActivityAndUnit
 * gives it an activity id and a draw id; the entry is then looked up in QZ_MoneyEevntManager by
 * these ids whenever it is needed. The type picks the layout and the behaviour: types 1 and 5 are
 * exchanges with costs, the others only hand out rewards. A click sends the ids, and the reply
 * opens the reward popup if it is this entry's own success. Filling, replies and count pushes all
 * end in refresh, which sets the button and the count text.
 */
#include "Game/Activity/QZ_LayerEventUnit.h"

#include <algorithm>
#include <memory>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

using namespace MoneyEventMsg;

namespace {

const engine::Color3B kGrey(200, 200, 200);
const engine::Color3B kYellow(255, 255, 0);

// The colour of "quality.xml" row id, when there is one.
void colourOf(engine::LabelTTF* label, int id) {
    // Without a matching row the label keeps the colour it had.
    DescriptionCommonUnit* row = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(id));
    if (!label || !row) return;
    label->setColor(engine::Color3B(static_cast<uint8_t>(row->queryValue("r")->toInt()),
                                    static_cast<uint8_t>(row->queryValue("g")->toInt()),
                                    static_cast<uint8_t>(row->queryValue("b")->toInt())));
}

}  // namespace

// How much the player has of one cost. The ger mark is tested first, since a ger's type id must
// not be compared with the currency ids. Gold is the sum of two balances, widened to 64 bits
// before adding.
int64_t QZ_LayerEventUnit::holding(const QZ_EventReward* cost) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    uint16_t type = static_cast<uint16_t>(cost->getItemType());
    if (cost->getIsGer() == 1) return QZ_GerManager::getInstance()->getGerNumByType(type);
    if (type == QZ_RewardData::kCoinID) return role->getCoin();
    if (type == QZ_RewardData::kGoldID) return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
    if (type == QZ_RewardData::kReputationID) return role->getReputation();
    return ItemManager::getInstance()->getItemNumForExchangeByType(type);
}

// How many times the entry can be exchanged now: the draws left, lowered by each cost to what the
// player can pay. With a maximum of 10, 4 drawn, and 100 coins held against a cost of 30, it is
// min(6, 3) = 3. A null entry gives 0, and an entry without costs gives the draws left.
int64_t QZ_LayerEventUnit::exchangeCount(const QZ_MoneyEevntUnit* u) {
    if (!u) return 0;
    int64_t possible = u->getMaxDrawTimes() < 0 ? MoneyEventIds::kUnlimitedDraws
                                                : int64_t(u->getMaxDrawTimes()) - u->getAlreadyDrawTimes();
    for (engine::Ref* r : *u->getCostList()) {
        auto* cost = static_cast<QZ_EventReward*>(r);
        // A cost of count 0 is skipped, which also keeps the division from dividing by zero.
        if (cost->getNum() >= 1) possible = std::min(possible, holding(cost) / cost->getNum());
    }
    return possible;
}

QZ_LayerEventUnit* QZ_LayerEventUnit::create(int type) {
    auto* u = new QZ_LayerEventUnit();
    return engine::autoreleasedIfInit(u, u->init(type));
}

QZ_LayerEventUnit::~QZ_LayerEventUnit() {
    // Registered with this raw pointer in init, so no reply may reach the object once its members
    // are released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pCancollect);
    engine::safeRelease(m_pMutilCollect);
    engine::safeRelease(m_pCollectBt);
    engine::safeRelease(m_pSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pMoney);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeCover);
}

bool QZ_LayerEventUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCancollect", engine::LabelTTF*, m_pCancollect);
    QZ_BIND_MEMBER("m_pMutilCollect", engine::LabelTTF*, m_pMutilCollect);
    QZ_BIND_MEMBER("m_pCollectBt", engine::MenuItemImage*, m_pCollectBt);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER_ARRAY("m_pMoney%d", engine::LabelTTF*, m_pMoney, 0);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeCover%d", engine::LayerColor*, m_pNodeCover, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onClickCollect", QZ_LayerEventUnit::onClickCollect);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerEventUnit::init(int type) {
    if (!QZ_LayerWindow::init()) return false;
    // The type steers slots, popups and refresh for the whole life of the object; nothing changes
    // it later.
    m_type = type;
    QZ_Replies::registerAll(this, {kDrawTimesPush, kDrawReply}, callfuncND_selector(QZ_LayerEventUnit::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, layoutFile(type), this);
    return true;
}

// Types 5 and 6 have layouts of their own; for the others the type number is formatted into the
// file name.
std::string QZ_LayerEventUnit::layoutFile(int type) const {
    return type == 5   ? MoneyEventIds::kExchangeListLayout
           : type == 6 ? MoneyEventIds::kProgressListLayout
                       : engine::formatString(MoneyEventIds::kUnitLayoutFormat, type);
}

void QZ_LayerEventUnit::showPopup(QZ_LayerWindow* popup) { EventHub::pushPopup(this, popup); }

// Read from the layout's "size" node; a layout without one gives the default Size.
engine::Size QZ_LayerEventUnit::getUnitSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

QZ_MoneyEevntData* QZ_LayerEventUnit::event() const {
    return QZ_MoneyEevntManager::getInstance()->getEventDataByActivityID(m_activityID);
}

// Null when the activity or the draw is not found. Callers must check, and should not keep the
// pointer across replies, since the manager owns the data.
QZ_MoneyEevntUnit* QZ_LayerEventUnit::unit() const {
    QZ_MoneyEevntData* e = event();
    return e ? e->getUnitByID(m_drawID) : nullptr;
}

// ---------------------------------------------------------------- filling

void QZ_LayerEventUnit::setActivityAndUnit(uint16_t activityID, uint16_t drawID) {
    m_activityID = activityID;
    m_drawID = drawID;
    // Emptied first so that an object filled a second time does not stack new icons on old ones,
    // and shows nothing stale when the entry is not found.
    for (engine::LabelTTF* label : m_pMoney)
        if (label) label->setString("");
    for (engine::Node* holder : m_pIcon)
        if (holder) holder->removeAllChildrenWithCleanup(true);
    QZ_MoneyEevntUnit* u = unit();
    if (!u) return;
    if (m_pMutilCollect) m_pMutilCollect->setString(u->getText());
    if (m_type == 1 || m_type == 5) {
        int slot = 0;
        for (engine::Ref* r : *u->getCostList()) {
            auto* cost = static_cast<QZ_EventReward*>(r);
            // addIcon takes slot by reference and moves it on only when something was placed, so a
            // cost without a template leaves no gap.
            if (cost->getNum() >= 1)
                addIcon(static_cast<uint16_t>(cost->getItemType()), cost->getNum(), slot, 0, 0, cost->getIsGer() == 1);
        }
        // Rewards start behind the costs: type 1 has slots 0 to 2 for costs and slot 3 for one
        // reward, type 5 has its reward from slot 1.
        placeRewards(u, m_type == 1 ? 3 : 1);
    } else {
        placeRewards(u, 0);
    }
    // With no reply this opens no popup and only refreshes. It must follow the icons, because
    // refreshExchange replaces the quality colour of the cost labels with grey or yellow.
    sc_activity_draw(nullptr);
}

// Currencies and experience come first in this fixed order, then the item list, until addIcon runs
// out of slots. slot is a copy here, so the caller's value does not move.
void QZ_LayerEventUnit::placeRewards(const QZ_MoneyEevntUnit* u, int slot) {
    const std::pair<uint16_t, uint32_t> amounts[] = {
        {QZ_RewardData::kCoinID, u->getCoin()},     {QZ_RewardData::kRoleExpID, u->getRoleExp()},
        {QZ_RewardData::kGerExpID, u->getGerExp()}, {QZ_RewardData::kGoldID, u->getGold()},
        {QZ_RewardData::kReputationID, u->getReputation()}};
    for (const auto& a : amounts)
        if (a.second) addIcon(a.first, static_cast<int32_t>(a.second), slot, 0, 0, false);
    for (const p_item_view* v = u->getItemList(); v; v = v->next) {
        // An itemNum of -1 marks a ger; it is passed with amount 0 so that no number follows its
        // name.
        bool ger = v->itemNum == -1;
        addIcon(v->itemTypeID, ger ? 0 : v->itemNum, slot, v->itemLevel, v->itemRank, ger);
    }
}

// Fills one slot with icon, text and colour. Returns false and leaves slot as it was when the slot
// is out of range or the id has no template.
bool QZ_LayerEventUnit::addIcon(uint16_t typeID, int32_t amount, int& slot, uint16_t level, uint16_t rank, bool isGer) {
    // Slots run from 0 to 3, for type 3 only to 2.
    if (slot < 0 || slot > 3 || (slot == 3 && m_type == 3)) return false;
    engine::Node* icon = nullptr;
    std::string text;
    int quality = 0;
    if (isGer) {
        QZ_GerManager* gers = QZ_GerManager::getInstance();
        GerTemplete* t = gers->getGerTempleteByID(typeID);
        if (!t) return false;
        // The name comes as an array the caller has to free; unique_ptr does that on each way out.
        std::unique_ptr<char[]> name(gers->getGerRealName(typeID, rank));
        text = name ? name.get() : "";
        if (amount >= 1) text += std::to_string(amount);
        quality = t->getGerStar() + rank / 10;
        icon = QZ_NodeGer::create(typeID, static_cast<short>(level), static_cast<short>(rank));
    } else {
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(typeID);
        if (!t) return false;
        text = t->getItemName();
        // An amount hides the rank: an item with amount 5 and rank 12 reads name and "5", with
        // amount 0 it reads name and " +12".
        if (amount >= 1)
            text += std::to_string(amount);
        else if (rank >= 1)
            text += " +" + std::to_string(rank);
        // Ten ranks raise the colour by one row, in whole-number division: 3 stars at rank 12 use
        // row 4, at rank 9 still row 3.
        quality = t->getItemStar() + rank / 10;
        icon = QZ_NodeItem::create(typeID);
    }
    if (m_pIcon[slot] && icon) m_pIcon[slot]->addChild(icon);
    if (m_pMoney[slot]) {
        m_pMoney[slot]->setString(text);
        colourOf(m_pMoney[slot], quality);
    }
    // The slot counts as used even if the layout has no icon holder or label for it.
    ++slot;
    return true;
}

// ---------------------------------------------------------------- collecting

void QZ_LayerEventUnit::onClickCollect(engine::Ref*) { cs_activity_draw(m_activityID, m_drawID); }

void QZ_LayerEventUnit::cs_activity_draw(uint16_t activityID, uint16_t drawID) {
    // refresh takes this box down again, whatever the result of the draw.
    QZ_Message::sharedQZ_Message()->showMessage(" ", MoneyEventIds::kDrawWait);
    QZ_MoneyEevntManager::getInstance()->cs_activity_draw(activityID, drawID);
}

void QZ_LayerEventUnit::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == kDrawReply) sc_activity_draw(b);
    // A push of counts brings no reward, so it skips the popup and only redraws.
    if (number == kDrawTimesPush) refresh(false);
}

// The popup's list, built from the entry itself and not from the reply. It keeps the order of
// placeRewards, so items follow the currencies, and type 1 relies on that when it takes the last
// value.
engine::Array* QZ_LayerEventUnit::rewardValues(const QZ_MoneyEevntUnit* u) const {
    engine::Array* values = engine::Array::create();
    const std::pair<uint16_t, uint32_t> amounts[] = {
        {QZ_RewardData::kCoinID, u->getCoin()},     {QZ_RewardData::kRoleExpID, u->getRoleExp()},
        {QZ_RewardData::kGerExpID, u->getGerExp()}, {QZ_RewardData::kGoldID, u->getGold()},
        {QZ_RewardData::kReputationID, u->getReputation()}};
    for (const auto& a : amounts)
        if (a.second) values->addObject(QZ_RewardData::makeValue(QZ_RewardData::kTypeItem, a.first, a.second));
    for (const p_item_view* v = u->getItemList(); v; v = v->next) {
        bool ger = v->itemNum == -1;
        values->addObject(QZ_RewardData::makeValue(ger ? QZ_RewardData::kTypeGer : QZ_RewardData::kTypeItem,
                                                   v->itemTypeID, ger ? 1u : static_cast<uint32_t>(v->itemNum)));
    }
    return values;
}

// 11921 (the manager has stored the counts): u8 result; for 1 u16 activity id, u16 draw id, ...
void QZ_LayerEventUnit::sc_activity_draw(SerBuffer* reply) {
    bool own = false;
    QZ_MoneyEevntUnit* u = unit();
    if (reply && u) {
        ReplyReader r(reply);
        uint8_t result = r.get<uint8_t>();
        uint16_t activity = r.get<uint16_t>(), draw = r.get<uint16_t>();
        // Each unit registers for this reply, so the ids tell whose draw it was. ok() rejects a
        // reply too short to hold them, as one with a refused result may be.
        own = r.ok() && result == 1 && activity == m_activityID && draw == m_drawID;
    }
    if (own) {
        engine::Array* values = rewardValues(u);
        QZ_LayerWindow* popup = nullptr;
        // Type 1 shows a single reward, the last value: with 100 coins and an item in the list,
        // that is the item. An empty list leaves popup null.
        if (m_type == 1 && values->count()) {
            auto* last = static_cast<RewardTempleteValue*>(values->lastObject());
            QZ_LayerRewardOne* one = last->getType() == QZ_RewardData::kTypeGer
                                         ? QZ_LayerRewardOne::createGer(last->getType(), last->getValueID(), last->getNumber())
                                         : QZ_LayerRewardOne::create(last->getType(), last->getValueID(), last->getNumber());
            if (one) one->setShareType(MoneyEventIds::kDrawShareType);
            popup = one;
        } else if (m_type != 1) {
            // The other types show the whole list in one popup.
            popup = QZ_LayerRewardMore::create(values, 0);
        }
        showPopup(popup);
    }
    refresh(own);
}

// Exchange units: the draws left and, per cost, how often the player can pay it; a cost of count 0
// asks nothing and is passed over.
void QZ_LayerEventUnit::refreshExchange(const QZ_MoneyEevntUnit* u) {
    int max = u->getMaxDrawTimes();
    if (max < 0) {
        if (m_pCancollect) m_pCancollect->setString(QZ_TextMgr::getText(MoneyEventText::kUnlimited));
    } else if (m_pCancollect) {
        // Shows draws left over the maximum: 2 drawn of 5 reads "3/5".
        m_pCancollect->setString(std::to_string(max - u->getAlreadyDrawTimes()) + "/" + std::to_string(max));
    }
    int shown = 0;
    for (engine::Ref* r : *u->getCostList()) {
        auto* cost = static_cast<QZ_EventReward*>(r);
        // The same costs are passed over as in setActivityAndUnit, which keeps shown in step with
        // the slots the costs were placed in.
        if (cost->getNum() < 1) continue;
        int64_t affordable = holding(cost) / cost->getNum();
        // Type 5 marks only its first cost, since slot 1 already belongs to the reward and must
        // keep its quality colour. The button still depends on all costs through exchangeCount.
        if (m_type == 5 && shown >= 1) continue;
        // The cover lies over a cost the player cannot pay even once: 20 held against 30 gives 0,
        // so it is covered and grey.
        if (shown < kCovers && m_pNodeCover[shown]) m_pNodeCover[shown]->setVisible(affordable < 1);
        if (m_pMoney[shown]) m_pMoney[shown]->setColor(affordable < 1 ? kGrey : kYellow);
        ++shown;
    }
    // Covers without a cost are hidden, as an earlier entry shown by this object may have left
    // them visible.
    for (int i = shown; i < kCovers; ++i)
        if (m_pNodeCover[i]) m_pNodeCover[i]->setVisible(false);
    if (m_pCollectBt) m_pCollectBt->setEnabled(exchangeCount(u) > 0);
}

// Sets button and count for the current data. ownSuccess is true only after this entry's own
// successful draw and allows the closing message.
void QZ_LayerEventUnit::refresh(bool ownSuccess) {
    QZ_MoneyEevntUnit* u = unit();
    if (u && (m_type == 1 || m_type == 5)) {
        refreshExchange(u);
    } else if (u) {
        // Entries without costs rely on the manager's count of possible draws; a value other than
        // 0 enables the button.
        if (m_pCollectBt) m_pCollectBt->setEnabled(u->getCanDrawTimes() != 0);
        int max = u->getMaxDrawTimes();
        if (m_pCancollect)
            m_pCancollect->setString(max < 0 ? QZ_TextMgr::getText(MoneyEventText::kUnlimited)
                                             : std::to_string(max - u->getAlreadyDrawTimes()) + "/" + std::to_string(max));
    }
    // Runs even when the entry is gone, so the wait box does not linger, and before the message
    // below, which it would otherwise remove.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // From here on the maximum is reached, so the button goes off even if the count of possible
    // draws had just enabled it. Unlimited entries, with a negative maximum, never get this far.
    if (!u || u->getMaxDrawTimes() < 0 || u->getAlreadyDrawTimes() < u->getMaxDrawTimes()) return;
    if (m_pCollectBt) m_pCollectBt->setEnabled(false);
    if (ownSuccess && m_type == 5)
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(MoneyEventText::kAllDrawn).c_str());
}
