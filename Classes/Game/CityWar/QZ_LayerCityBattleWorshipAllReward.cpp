/*
 * Shows a short list of rewards in fixed slots and reports the confirm press to whoever opened the
 * popup. init copies the list, reads the layout, which binds the slot nodes, and then fills the
 * slots through onResetWnd. The city number, font size and callback are set afterwards by the
 * caller; pressing confirm runs the callback and then pops the popup.
 */
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"

#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

QZ_LayerCityBattleWorshipAllReward* QZ_LayerCityBattleWorshipAllReward::create(engine::Array* rewards) {
    auto* p = new QZ_LayerCityBattleWorshipAllReward();
    return engine::autoreleasedIfInit(p, p->init(rewards));
}

QZ_LayerCityBattleWorshipAllReward::~QZ_LayerCityBattleWorshipAllReward() {
    engine::safeRelease(m_rewards);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pCityNumber);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerCityBattleWorshipAllReward::init(engine::Array* rewards) {
    if (!QZ_LayerWindow::init()) return false;
    // The new array holds the same reward objects, so later additions or removals in the caller's
    // array do not show here. Both create calls return autoreleased arrays, hence the retain that
    // the destructor balances.
    m_rewards = rewards ? engine::Array::createWithArray(rewards) : engine::Array::create();
    m_rewards->retain();
    // Passing this as owner lets the reader bind the members while it loads, so onResetWnd must
    // come after it. If no root comes back, init still succeeds and the popup has no content.
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(kLayout, this)) addChild(root);
    onResetWnd();
    return true;
}

// The slots as the reward list popup shows them: item or general icon and "name*count".
void QZ_LayerCityBattleWorshipAllReward::onResetWnd() {
    QZ_LayerRewardMore::showSlots(m_rewards, m_pNode, m_pIcon, m_pName, kSlots);
}

// Only the reward name labels change size; the title and the city number keep theirs.
void QZ_LayerCityBattleWorshipAllReward::setLabelFontSize(int size) {
    m_fontSize = size;
    for (engine::LabelTTF* label : m_pName)
        if (label) label->setFontSize(static_cast<float>(size));
}

// The number is stored even when the layout has no label for it, so getCityNumber still returns
// it.
void QZ_LayerCityBattleWorshipAllReward::setCityNumber(uint32_t number) {
    m_cityNumber = number;
    if (m_pCityNumber) m_pCityNumber->setString(std::to_string(number));
}

void QZ_LayerCityBattleWorshipAllReward::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

// The callback runs before the pop, while the popup is still on the stack. If the target has been
// destroyed, the weak reference gives null, the callback is skipped and the popup closes all the
// same.
void QZ_LayerCityBattleWorshipAllReward::onCommitClicked(engine::Ref* sender, unsigned int) {
    engine::log("onCommitClicked");
    engine::Ref* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(sender);
    popLayer(false);
}

bool QZ_LayerCityBattleWorshipAllReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pCityNumber", engine::LabelTTF*, m_pCityNumber);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleWorshipAllReward::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                           const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleWorshipAllReward::onResolveCCBCCControlSelector(
    engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerCityBattleWorshipAllReward::onCommitClicked);
    return nullptr;
}
