/*
 * Shows one tier's rewards in a scrolling three-column grid and lets the player claim them. init
 * builds the grid once from the tier and the two flags it is given, while onResetWnd redoes just
 * the button and the title. A press either sends the tier's day count through QZ_SignData or
 * closes the popup, and a sent claim changes nothing here until onServerMsgRecv gets the reply. A
 * zero result replaces this popup with a reward popup on the same parent; another result leaves it
 * open.
 */
#include "Game/Activity/QZ_NodeVipSignUnit.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

QZ_NodeVipSignUnit* QZ_NodeVipSignUnit::create(LuxuryAddSignRewardInfo* tier, bool claimable, bool claimed) {
    auto* popup = new QZ_NodeVipSignUnit();
    return engine::autoreleasedIfInit(popup, popup->init(tier, claimable, claimed));
}

QZ_NodeVipSignUnit::~QZ_NodeVipSignUnit() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_tier);
    engine::safeRelease(m_pTittle);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_onOk);
    engine::safeRelease(cellSize);
}

bool QZ_NodeVipSignUnit::init(LuxuryAddSignRewardInfo* tier, bool claimable, bool claimed) {
    // Both checks come before the retain, so a failed init holds no reference to the tier and has
    // registered no reply.
    if (!QZ_LayerWindow::init() || !tier) return false;
    m_tier = tier;
    m_tier->retain();
    m_claimable = claimable;
    m_claimed = claimed;
    // Both layouts must be read before the grid is built: m_pScroll gives the visible area and
    // cellSize the row height.
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_LayoutFile::readMembersOnly(kCellLayout, this);
    QZ_Replies::registerAll(this, {QZ_SignData::kLuxuryAddReply}, callfuncND_selector(QZ_NodeVipSignUnit::onServerMsgRecv));
    if (m_pScroll) {
        engine::Size view = m_pScroll->getContentSize();
        m_scrollView = engine::ScrollView::create(view);
        m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
        m_scrollView->setTouchPriority(-128);
        m_pScroll->addChild(m_scrollView);
        float cellHeight = cellSize ? cellSize->getContentSize().height : 0.0f;
        engine::Array* rewards = m_tier->getRewardArray();
        // Integer division counts full rows only, and the top row sits at rows * cellHeight. With
        // cells 100 high, 7 rewards give 2 and rows at y 200, 100 and 0; 6 also give 2, with rows
        // at 200 and 100.
        auto rows = static_cast<float>(rewards->count() / kColumns);
        engine::Layer* container = engine::Layer::create();
        container->setContentSize(engine::Size(view.width, rows * cellHeight + view.height));
        m_scrollView->setContainer(container);
        // Adding this offset to the top row's y leaves half the view's height, so the list opens
        // with its first row there. A view 400 high with 2 rows of 100 gets offset 0 and shows
        // that row at 200.
        m_scrollView->setContentOffset(engine::Point(0, 0.5f * view.height - rows * cellHeight), false);
        for (unsigned i = 0; i < rewards->count(); ++i) {
            auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
            engine::log("Type:%d,TypeID:%d,Number:%d", v->getType(), v->getValueID(), v->getNumber());
            QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
            // The index still advances, so a unit that can't be created leaves its slot empty and
            // the others keep their places.
            if (!unit) continue;
            unit->setInfo(v->getType(), v->getValueID(), v->getNumber());
            // Centres each column in a third of the width: at 600 wide the columns fall at x 100,
            // 300 and 500.
            unit->setPosition(engine::Point(static_cast<float>((i % kColumns) * 2 + 1) * view.width / 6.0f,
                                            rows * cellHeight - static_cast<float>(i / kColumns) * cellHeight));
            container->addChild(unit);
        }
    }
    onResetWnd();
    return true;
}

bool QZ_NodeVipSignUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTittle", engine::LabelTTF*, m_pTittle);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_onOk", engine::ControlButton*, m_onOk);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeVipSignUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeVipSignUnit::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeVipSignUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_NodeVipSignUnit::onCommitClicked);
    return nullptr;
}

void QZ_NodeVipSignUnit::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_onOk) {
        // Claimable wins over claimed. With neither flag set the button keeps the title and state
        // the layout gave it.
        if (m_claimable) {
            m_onOk->setEnabled(true);
            m_onOk->setTitleForState("领取", engine::ControlState::Normal);
        } else if (m_claimed) {
            m_onOk->setTitleForState("已领取", engine::ControlState::Normal);
        }
    }
    CampaignText::setText(m_pTittle, QZ_Format::fill("累计%d天奖励", m_tier->getNum()));
}

void QZ_NodeVipSignUnit::onCommitClicked(engine::Ref*, unsigned int) {
    if (m_claimable) QZ_SignData::getInstance()->cs_sign_sign_luxuryAdd(m_tier->getNum());
    else popLayer(false);
}

void QZ_NodeVipSignUnit::onCloseClick(engine::Ref*) { popLayer(false); }

// 15615: u8 result; 0 closes the popup and shows the tier's rewards over the screen below.
void QZ_NodeVipSignUnit::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    uint8_t result = 0;
    // A reply too short to hold the result is treated like a refusal.
    if (!ReplyReader(buffer).u8(result) || result != 0) return;
    QZ_LayerRewardMore* rewards = QZ_LayerRewardMore::create(m_tier->getRewardArray(), 0);
    QZ_LayerWindow* parent = getLogicParent();
    // Popping may drop the last reference to this popup, so it holds itself until the follow-up is
    // pushed. The rewards and the parent are fetched above, before the pop takes the popup off its
    // parent.
    retain();
    popLayer(true);
    if (parent && rewards) parent->pushLayer(rewards, false);
    release();
}
