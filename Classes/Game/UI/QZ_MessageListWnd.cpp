/*
 * Moves the list's units with chained actions. show() places each tagged unit and runs its entry
 * sequence, which ends in onUnitReached(); that runs the exit sequence, which ends in onMoveOut().
 * They share m_count, set by show(), and m_delay, which has to be set before show().
 */
#include "Game/UI/QZ_MessageListWnd.h"

#include <algorithm>

#include "Game/UI/QZ_MsgListDelegate.h"
#include "engine/Director.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

bool QZ_MessageListWnd::init() {
    if (!Layer::init()) return false;
    m_height = 0.4f * engine::Director::getInstance()->getWinSize().height;
    return true;
}

void QZ_MessageListWnd::show() {
    if (getChildrenCount() == 0) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Point target(win.width / 2, win.height / 2 + m_height / 2);
    // The backdrop is a child too and is left out: 4 children give 3 units, tagged 0 to 2.
    m_count = static_cast<int>(getChildrenCount()) - 1;
    for (int i = 0; i < m_count; ++i) {
        engine::Node* unit = getChildByTag(i);
        if (!unit) continue;
        const engine::Size& size = unit->getContentSize();
        float x = win.width / 2 - size.width / 2;
        unit->setPosition(engine::Point(x, -size.height));
        unit->setVisible(false);
        target.x = x;
        unit->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * m_delay), engine::Show::create(),
            engine::MoveTo::create(m_delay, target), engine::DelayTime::create(m_delay),
            engine::CallFuncN::create(this, callfuncN_selector(QZ_MessageListWnd::onUnitReached)), nullptr));
        // The next row sits one unit height lower: in a window 1000 high the first row is at 500 +
        // 200 = 700 and, with units 50 high, the second at 650.
        target.y -= size.height;
    }
}

void QZ_MessageListWnd::onUnitReached(engine::Node* unit) {
    if (!unit) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size& size = unit->getContentSize();
    // The wait is equal for all units, so they leave staggered by m_delay as they came; 3 units at
    // 0.2 s wait 0.4 + 1.5 = 1.9 s.
    unit->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(m_count - 1) * m_delay + kStaySeconds),
        engine::MoveTo::create(m_delay, engine::Point(unit->getPositionX(), win.height + size.height)),
        engine::CallFuncN::create(this, callfuncN_selector(QZ_MessageListWnd::onMoveOut)), nullptr));
}

void QZ_MessageListWnd::onMoveOut(engine::Node* unit) {
    if (!unit) return;
    unit->setVisible(false);
    if (unit->getTag() + 1 != m_count) return;
    // The delegate may take the list off its parent, so a reference is held until the method ends.
    engine::RetainScope keep(this);
    if (QZ_MsgListDelegate* delegate = dynamic_cast<QZ_MsgListDelegate*>(getParent())) delegate->onListRemoved();
    stopAllActions();
    // This runs inside an action's callback, so the autorelease pool keeps the list alive past its
    // removal.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void QZ_MessageListWnd::executeContentSizeWithChild(float spacing, engine::Size& size) const {
    size = engine::Size::ZERO;
    for (engine::Ref* r : *getChildren()) {
        const engine::Node* child = dynamic_cast<const engine::Node*>(r);
        if (!child) continue;
        size.width = std::max(size.width, child->getContentSize().width);
        // Spacing is added after the last child as well: 3 children 20 high with spacing 5 give
        // 75.
        size.height += child->getContentSize().height + spacing;
    }
}
