/*
 * Draws the luxury sign-in from the shared sign data and sends the daily claim. The window keeps
 * no claim state of its own: each redraw rebuilds the reward slots, the claim button and the tier
 * boxes from the store. Server replies mark the window for redrawing, and a successful luxury
 * claim also lists the rewards received. Tapping a box opens a popup that is told whether its tier
 * can be claimed or already has been.
 */
#include "Game/Activity/QZ_LayerVipSign.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_NodeVipSignUnit.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"

using CampaignText::setText;
using CampaignText::show;

namespace {

QZ_SignData* store() { return QZ_SignData::getInstance(); }

// Null past the end of the list, which callers use as the test for a tier that doesn't exist.
LuxuryAddSignRewardInfo* tierAt(unsigned index) {
    engine::Array* tiers = store()->getLuxuryAddRewardListArray();
    return index < tiers->count() ? static_cast<LuxuryAddSignRewardInfo*>(tiers->objectAtIndex(index)) : nullptr;
}

// The first rewards of a luxury day into the slots, one reward node each.
void fillSlots(engine::Node* const slots[], int count, unsigned dayIndex) {
    engine::Array* daysList = store()->getLuxuryRewardListArray();
    // Day 0 is today and day 1 tomorrow; a day not in the list leaves its slots empty.
    if (dayIndex >= daysList->count()) return;
    engine::Array* rewards = static_cast<LuxurySignRewardInfo*>(daysList->objectAtIndex(dayIndex))->getoneDayLuxurySignRewardArray();
    // Stops at the shorter of slots and rewards: two rewards leave the third slot empty, and a
    // fourth reward isn't drawn.
    for (int k = 0; k < count && static_cast<unsigned>(k) < rewards->count(); ++k) {
        if (!slots[k]) continue;
        auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(static_cast<unsigned>(k)));
        QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
        if (!unit) continue;
        unit->setInfo(v->getType(), v->getValueID(), v->getNumber());
        slots[k]->addChild(unit);
    }
}

}  // namespace

QZ_LayerVipSign* QZ_LayerVipSign::create() {
    auto* screen = new QZ_LayerVipSign();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerVipSign::~QZ_LayerVipSign() {
    // Comes first, so that no reply can be delivered to a window that is being destroyed.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pTittle);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pNoGet);
    engine::safeRelease(m_pMenuitemGet);
    engine::safeRelease(m_pAllDay);
    engine::safeRelease(cellSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pTodayReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pTomorrowReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pOpenBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pCloseBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pOpenedBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelDay);
    QZ_RELEASE_MEMBER_ARRAY(m_pAllRewardNode);
    engine::safeRelease(m_messages);
}

bool QZ_LayerVipSign::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_messages = engine::Array::create();
    // Array::create returns an autoreleased array; this retain keeps it for the window's life and
    // is balanced in the destructor.
    m_messages->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_Replies::registerAll(this,
                            {QZ_SignData::kAllRewardReply, QZ_SignData::kInfoReply, QZ_SignData::kSignReply,
                             QZ_SignData::kLuxuryReply},
                            callfuncND_selector(QZ_LayerVipSign::onServerMsgRecv));
    onResetWnd();
    return true;
}

bool QZ_LayerVipSign::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTittle", engine::Node*, m_pTittle);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pNoGet", engine::LabelTTF*, m_pNoGet);
    QZ_BIND_MEMBER("m_pMenuitemGet", engine::MenuItemImage*, m_pMenuitemGet);
    QZ_BIND_MEMBER("m_pAllDay", engine::LabelTTF*, m_pAllDay);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER_ARRAY("m_pTodayReward%d", engine::Node*, m_pTodayReward, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTomorrowReward%d", engine::Node*, m_pTomorrowReward, 1);
    QZ_BIND_MEMBER_ARRAY("m_pOpenBox%d", engine::Node*, m_pOpenBox, 1);
    QZ_BIND_MEMBER_ARRAY("m_pCloseBox%d", engine::Node*, m_pCloseBox, 1);
    QZ_BIND_MEMBER_ARRAY("m_pOpenedBox%d", engine::Node*, m_pOpenedBox, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelDay%d", engine::LabelTTF*, m_pLabelDay, 1);
    QZ_BIND_MEMBER_ARRAY("m_pAllRewardNode%d", engine::Node*, m_pAllRewardNode, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerVipSign::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerVipSign::onCommitClicked);
    QZ_BIND_MENU("onCloseClick", QZ_LayerVipSign::onCloseClick);
    // A menu handler receives only its sender, so the box number is fixed in the template
    // argument.
    QZ_BIND_MENU("onTreasureBox1Clicked", QZ_LayerVipSign::onBoxN<1>);
    QZ_BIND_MENU("onTreasureBox2Clicked", QZ_LayerVipSign::onBoxN<2>);
    QZ_BIND_MENU("onTreasureBox3Clicked", QZ_LayerVipSign::onBoxN<3>);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerVipSign::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerVipSign::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    for (int k = 0; k < kSlots; ++k) {
        // fillSlots only adds children, so without this each redraw would stack new reward nodes
        // on the old ones.
        if (m_pTodayReward[k]) m_pTodayReward[k]->removeAllChildrenWithCleanup(true);
        if (m_pTomorrowReward[k]) m_pTomorrowReward[k]->removeAllChildrenWithCleanup(true);
    }
    fillSlots(m_pTodayReward, kSlots, 0);
    fillSlots(m_pTomorrowReward, kSlots, 1);
    QZ_SignData* s = store();
    setText(m_pNoGet, s->getIsLuxuryDraw() ? "已领取" : "领取");
    // Disabled once today's reward is drawn; a missing recharge doesn't disable it, as the tap
    // then offers to recharge.
    if (m_pMenuitemGet) m_pMenuitemGet->setEnabled(!s->getIsLuxuryDraw());
    for (int k = 0; k < kBoxes; ++k) {
        LuxuryAddSignRewardInfo* tier = tierAt(static_cast<unsigned>(k));
        show(m_pAllRewardNode[k], tier != nullptr);
        if (!tier) continue;
        uint32_t need = tier->getNum();
        // With need 7, 8 signed days and 3 drawn, the tier is reached: the open box shows without
        // the opened mark. Once the drawn count is 7 it is claimed and both show. With 5 signed
        // days and 3 drawn, only the closed box shows.
        bool claimed = s->getLuxAddDrawDays() >= need;
        bool reached = !claimed && s->getSignListLuxury() >= need;
        show(m_pOpenBox[k], claimed || reached);
        show(m_pOpenedBox[k], claimed);
        show(m_pCloseBox[k], !claimed && !reached);
        setText(m_pLabelDay[k], QZ_Format::fill("%d天", need));
    }
    setText(m_pAllDay, QZ_Format::fill("%d日", s->getSignListLuxury()));
}

bool QZ_LayerVipSign::isTierClaimable(unsigned index) {
    LuxuryAddSignRewardInfo* tier = tierAt(index);
    if (!tier) return false;
    QZ_SignData* s = store();
    uint32_t need = tier->getNum();
    // The drawn count records the highest tier taken as a day count, so tiers must be claimed in
    // order. With tiers 3, 7 and 15, 8 signed days and 0 drawn, the first is claimable; the second
    // has been reached and shows an open box, but must wait until the drawn count is 3.
    if (s->getSignListLuxury() < need || s->getLuxAddDrawDays() >= need) return false;
    if (index == 0) return true;
    // The previous tier needs no null check, as the list already holds an entry at the higher
    // index.
    return s->getLuxAddDrawDays() >= tierAt(index - 1)->getNum();
}

void QZ_LayerVipSign::onTreasureBoxClicked(int box) {
    // Boxes count from 1 and tiers from 0. A box number of 0 would wrap to a huge index, for which
    // tierAt returns null.
    auto index = static_cast<unsigned>(box - 1);
    LuxuryAddSignRewardInfo* tier = tierAt(index);
    if (!tier) return;
    bool claimable = isTierClaimable(index);
    // Both flags are false for a tier that isn't reached or that waits for the one before it.
    bool claimed = !claimable && store()->getLuxAddDrawDays() >= tier->getNum();
    if (QZ_NodeVipSignUnit* popup = QZ_NodeVipSignUnit::create(tier, claimable, claimed)) pushLayer(popup, false);
}

void QZ_LayerVipSign::onCommitClicked(engine::Ref*) {
    // Without a recharge today no request is sent; the message box's handler leads to the recharge
    // screen instead.
    if (store()->getIsTodayRecharge()) {
        store()->cs_sign_sign_luxury();
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("今日未充值", "主公，你需要今日充值才能领取豪华签到！是否前去充值？",
                                               QZ_TextMgr::getText("80000041").c_str(),
                                               QZ_TextMgr::getText("10000003").c_str(), QZ_RoleData::getInstance(),
                                               menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_LayerVipSign::onCloseClick(engine::Ref*) { popLayer(true); }

// 15602, 15605, 15609: redraw. 15611: u8 result; 0 announces today's luxury rewards.
void QZ_LayerVipSign::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Done for every reply that opens, including a refused claim, before the result is looked at.
    dirty();
    if (number != QZ_SignData::kLuxuryReply) return;
    uint8_t result = 0;
    // A reply too short to hold the result is treated like a refusal: nothing is announced.
    if (!ReplyReader(buffer).u8(result) || result != 0) return;
    engine::Array* daysList = store()->getLuxuryRewardListArray();
    if (!daysList->count()) return;
    // The array is reused between claims, so lines from an earlier announcement must go first.
    m_messages->removeAllObjects();
    ItemManager* items = ItemManager::getInstance();
    // The reply's rewards aren't read here; the lines come from day 0 of the store, the same entry
    // as today's slots.
    for (engine::Ref* r : *static_cast<LuxurySignRewardInfo*>(daysList->objectAtIndex(0))->getoneDayLuxurySignRewardArray()) {
        auto* v = static_cast<RewardTempleteValue*>(r);
        char name[128] = {};
        items->realNameByTypeID(name, v->getValueID());
        QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
        line->setTitle(QZ_TextMgr::getText("10000775"));
        line->setDetail(QZ_Format::fill("%s:%d", name, v->getNumber()));
        m_messages->addObject(line);
    }
    QZ_MessageList::showMessageDetail(m_messages, 0.1f, nullptr);
}
