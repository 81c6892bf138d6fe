/*
 * Builds a layer around one retained list: initWithSize creates the list, wraps it in a vertical
 * scroll view and lines up their top edges, and getScrollor later finds that view again by its
 * tag. Outside code scrolls through getScrollor and refreshes through reset, which is passed on to
 * the list.
 */
#include "Game/Activity/QZ_GiftMoneyActivityLayer.h"

#include "Game/Activity/GiftMoneyIds.h"
#include "Game/Activity/QZ_ActivityLayerList.h"
#include "engine/ScrollView.h"

QZ_GiftMoneyActivityLayer* QZ_GiftMoneyActivityLayer::create(const engine::Size& size) {
    auto* layer = new QZ_GiftMoneyActivityLayer();
    return engine::autoreleasedIfInit(layer, layer->initWithSize(size));
}

QZ_GiftMoneyActivityLayer::~QZ_GiftMoneyActivityLayer() { engine::safeRelease(m_list); }

bool QZ_GiftMoneyActivityLayer::initWithSize(const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_list = QZ_ActivityLayerList::create();
    // Having no list still counts as success; getScrollor and getList then return null, so callers
    // must check both.
    if (!m_list) return true;
    m_list->retain();
    engine::ScrollView* view = engine::ScrollView::create(size, m_list);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setSwallowsTouches(false);
    view->setTouchEnabled(false);
    addChild(view, 0, GiftMoneyIds::kScrollTag);
    // The view anchors its container at the lower left: the list's top meets the view's top.
    m_list->setPosition(engine::Point(0, size.height - m_list->getContentSize().height));
    return true;
}

engine::ScrollView* QZ_GiftMoneyActivityLayer::getScrollor() const {
    return dynamic_cast<engine::ScrollView*>(getChildByTag(GiftMoneyIds::kScrollTag));
}

void QZ_GiftMoneyActivityLayer::reset() {
    if (m_list) m_list->reset();
}
