/*
 * Plays a batch of blessing rewards as rows that rise into a vertical list, then reveals the
 * button that closes the popup. Control starts in setRewardContainer, which stores the array and
 * calls onResetWnd; that builds one row per reward and hands over to showNodeByAnimation. Each
 * row's action sequence ends in onRowArrived, which scrolls the list and counts arrivals until the
 * button can appear. Row tags link building and animation, so both must use the same numbering.
 */
#include "Game/Activity/QZ_LayerBlessTenTimes.h"

#include "Game/Activity/QZ_NodeBlessOnce.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

QZ_LayerBlessTenTimes* QZ_LayerBlessTenTimes::create() {
    auto* popup = new QZ_LayerBlessTenTimes();
    return engine::autoreleasedIfInit(popup, popup->init());
}

// m_scroll is not released here: it is held as a child of node_scrollview and no reference of its
// own was taken.
QZ_LayerBlessTenTimes::~QZ_LayerBlessTenTimes() {
    engine::safeRelease(m_rewards);
    engine::safeRelease(node_scrollview);
    engine::safeRelease(NodeClickOk);
}

// A layout that fails to load is only logged and init still succeeds. Without node_scrollview
// there is no m_scroll, and onResetWnd then goes straight to showOk.
bool QZ_LayerBlessTenTimes::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) engine::log("[ccb load failed]:%s", kLayout);
    if (node_scrollview) {
        m_scroll = engine::ScrollView::create(node_scrollview->getContentSize());
        m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
        node_scrollview->addChild(m_scroll);
    }
    if (NodeClickOk) NodeClickOk->setVisible(false);
    return true;
}

bool QZ_LayerBlessTenTimes::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("node_scrollview", engine::Node*, node_scrollview);
    QZ_BIND_MEMBER("NodeClickOk", engine::Node*, NodeClickOk);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBlessTenTimes::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onOverClick", QZ_LayerBlessTenTimes::onOverClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBlessTenTimes::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The new array is retained before the old one is released, so passing the array already held
// can't free it in between. Null is accepted and counts as zero rewards.
void QZ_LayerBlessTenTimes::setRewardContainer(engine::Array* rewards) {
    engine::safeRetain(rewards);
    engine::safeRelease(m_rewards);
    m_rewards = rewards;
    m_count = rewards ? rewards->count() : 0;
    onResetWnd();
}

// Rows for blessings count down to 1, tagged count - c, in a container that starts at its top.
void QZ_LayerBlessTenTimes::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (!m_scroll || !m_rewards || m_count == 0) {
        showOk();  // nothing to play (a reply cut before its blessings): the popup can still be closed
        return;
    }
    engine::Node* container = engine::Node::create();
    engine::Size row;
    // c is unsigned, so the loop must end at 1: c >= 0 would hold forever. With 10 rewards,
    // blessing 10 gets tag 0 and blessing 1 gets tag 9. A row that can't be created leaves its tag
    // unused.
    for (unsigned c = m_count; c >= 1; --c) {
        QZ_NodeBlessOnce* node = QZ_NodeBlessOnce::create();
        if (!node) continue;
        node->setRewardData(dynamic_cast<QZ_RewardData*>(m_rewards->objectAtIndex(c - 1)), static_cast<uint16_t>(c));
        row = node->getNodeSize();
        container->addChild(node, 0, static_cast<int>(m_count - c));
    }
    // The height of the last row made stands for all rows, so the layout relies on rows of equal
    // size. The container keeps room for m_count rows even if some were skipped.
    m_rowHeight = row.height;
    container->setContentSize(engine::Size(row.width, row.height * static_cast<float>(m_count)));
    m_scroll->setContainer(container);
    m_scroll->setContentOffset(m_scroll->minContainerOffset());
    m_arrived = 0;
    showNodeByAnimation();
}

void QZ_LayerBlessTenTimes::showNodeByAnimation() {
    engine::log("QZ_LayerBlessTenTimes  count ：%d!", static_cast<int>(m_count));
    if (m_count == 8) engine::log("count error!");
    engine::Node* container = m_scroll->getContainer();
    engine::Size area = container->getContentSize();
    m_moving = 0;
    for (unsigned i = 0; i < m_count; ++i) {
        engine::Node* row = container->getChildByTag(static_cast<int>(i));
        if (!row) continue;
        ++m_moving;
        // Turns the tag back into playing order. With 10 rows of height 100 the container is 1000
        // high: tag 9 has order 0, starts at once and lands at y 950; tag 0 has order 9, waits 4.5
        // s and lands at y 50.
        float order = static_cast<float>(m_count - 1 - i);
        // Each row waits hidden two row heights below the container's bottom edge, and Show makes
        // it visible only when its own delay is over.
        row->setPosition(engine::Point(area.width / 2, -2 * m_rowHeight));
        row->setVisible(false);
        engine::Point to(area.width / 2, area.height - order * m_rowHeight - m_rowHeight / 2);
        row->runAction(engine::Sequence::create(
            engine::DelayTime::create(order * kRowDelay), engine::Show::create(), engine::MoveTo::create(kMoveSeconds, to),
            engine::CallFunc::create(this, callfunc_selector(QZ_LayerBlessTenTimes::onRowArrived))));
    }
    if (m_moving == 0) showOk();
}

void QZ_LayerBlessTenTimes::showOk() {
    if (NodeClickOk) NodeClickOk->setVisible(true);
}

// The list follows the rows once they are higher than the view.
void QZ_LayerBlessTenTimes::onRowArrived() {
    // With rows of 100 in a view 400 high, the first four arrivals leave the list alone, and the
    // fifth (500 > 400) is the first to move it, by one row height. An arrival during a drag is
    // still counted, but its scroll step is dropped.
    ++m_arrived;
    if (m_scroll && !m_scroll->isDragging() &&
        m_rowHeight * static_cast<float>(m_arrived) > m_scroll->getViewSize().height) {
        engine::Point offset = m_scroll->getContentOffset();
        m_scroll->setContentOffset(engine::Point(offset.x, offset.y + m_rowHeight));
    }
    // Compared with m_moving rather than m_count, because skipped rows never report an arrival and
    // the button would stay hidden.
    if (m_arrived >= m_moving) showOk();
}

void QZ_LayerBlessTenTimes::onOverClick(engine::Ref*) { popLayer(false); }
