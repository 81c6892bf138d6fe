/*
 * Builds the gift-money page: a layout frame with the activity's name, and inside its scroller
 * node a QZ_GiftMoneyActivityLayer that holds the rows. The layer is not kept in a member but
 * found again by its tag, which is how an information reply reaches it to redraw.
 */
#include "Game/Activity/QZ_MainLayerGiftMoney.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/GiftMoneyIds.h"
#include "Game/Activity/QZ_GiftMoneyActivityLayer.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

using namespace GiftMoneyIds;

QZ_MainLayerGiftMoney* QZ_MainLayerGiftMoney::create() {
    auto* page = new QZ_MainLayerGiftMoney();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_MainLayerGiftMoney::~QZ_MainLayerGiftMoney() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pEventName);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pNode);
}

bool QZ_MainLayerGiftMoney::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kInfoReply}, callfuncND_selector(QZ_MainLayerGiftMoney::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kPageLayout, this);
    // Must follow readInto(), which binds these three nodes, and come before the row layer is
    // created, since that layer takes the scroller's content size.
    QZ_LayerEventDetail::fitPageToScreen(m_pNodeScroller, m_pNode, m_pEventName);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_pEventName))  // a LabelFX in the shipped layout
        label->setString(QZ_GiftMoneyManager::getInstance()->getActivityName());
    // The tag given here is the one getActivityLayer() searches for; the two must stay the same,
    // or replies would no longer redraw the rows.
    if (m_pNodeScroller)
        if (QZ_GiftMoneyActivityLayer* layer = QZ_GiftMoneyActivityLayer::create(m_pNodeScroller->getContentSize()))
            m_pNodeScroller->addChild(layer, 0, kScrollTag);
    return true;
}

bool QZ_MainLayerGiftMoney::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pEventName", engine::Node*, m_pEventName);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_MainLayerGiftMoney::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_MainLayerGiftMoney::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Null when the layout had no scroller or the row layer could not be created, so callers check the
// result.
QZ_GiftMoneyActivityLayer* QZ_MainLayerGiftMoney::getActivityLayer() const {
    return m_pNodeScroller ? dynamic_cast<QZ_GiftMoneyActivityLayer*>(m_pNodeScroller->getChildByTag(kScrollTag)) : nullptr;
}

engine::ScrollView* QZ_MainLayerGiftMoney::getScrollow() const {
    QZ_GiftMoneyActivityLayer* layer = getActivityLayer();
    return layer ? layer->getScrollor() : nullptr;
}

// 11952: the rebate information (the manager's): every row redraws.
void QZ_MainLayerGiftMoney::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The buffer's contents are not read here; the rows redraw from what the manager has stored.
    if (!QZ_Replies::open(data, number) || number != kInfoReply) return;
    if (QZ_GiftMoneyActivityLayer* layer = getActivityLayer()) layer->reset();
}
