/*
 * Shows a list of rewards in numbered slots and waits for a commit. init copies the list, picks a
 * layout by its length and has the layout reader bind the slot nodes; onResetWnd then fills those
 * slots through QZ_LayerRewardMore::showSlots. A click on the commit button goes through the
 * control resolver to onCommitClicked, which runs the callback stored by setCallBack.
 */
#include "Game/Dungeon/QZ_LayerChangbanReward.h"

#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_LayerChangbanReward* QZ_LayerChangbanReward::create(engine::Array* rewards) {
    auto* popup = new QZ_LayerChangbanReward();
    return engine::autoreleasedIfInit(popup, popup->init(rewards));
}

QZ_LayerChangbanReward::~QZ_LayerChangbanReward() {
    engine::safeRelease(m_rewards);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerChangbanReward::init(engine::Array* rewards) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty array, so the count below and showSlots have a real object to
    // work on.
    m_rewards = rewards ? engine::Array::createWithArray(rewards) : engine::Array::create();
    // Balanced by the safeRelease in the destructor.
    m_rewards->retain();
    // Four rewards fail the test 4 > 4 and keep the first layout; a fifth switches to the 02
    // layout.
    m_layout = m_rewards->count() > kLargeLayoutAbove ? "ccbfiles/gui_longboard_passward02.ccbi"
                                                      : "ccbfiles/gui_longboard_passward.ccbi";
    QZ_LayoutFile::readInto(this, m_layout, this);
    // Has to follow readInto, which fills the slot arrays that this call hands on.
    onResetWnd();
    return true;
}

bool QZ_LayerChangbanReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerChangbanReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChangbanReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerChangbanReward::onCommitClicked);
    return nullptr;
}

void QZ_LayerChangbanReward::onResetWnd() { QZ_LayerRewardMore::showSlots(m_rewards, m_pNode, m_pIcon, m_pName, kSlots); }

void QZ_LayerChangbanReward::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

void QZ_LayerChangbanReward::onCommitClicked(engine::Ref*, unsigned int) {
    engine::log("onCommitClicked");
    engine::Ref* target = m_target.get();
    // The weak reference gives null once the target is gone, and the popup then closes without a
    // callback.
    if (target && m_selector) (target->*m_selector)(this);
    popLayer(false);
}
