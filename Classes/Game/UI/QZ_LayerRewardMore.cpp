/*
 * Fills a popup with a list of rewards, one numbered slot for each, and reports back when it is
 * confirmed. The init step copies the list, picks a layout by its length and style, and reading
 * that layout binds the labels and slot nodes. Only then can the slots be drawn, which a window
 * reset repeats from the same copy. A layout need not have each label or node, so the members may
 * stay null and are checked before use.
 */
#include "Game/UI/QZ_LayerRewardMore.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

QZ_LayerRewardMore* QZ_LayerRewardMore::create(engine::Array* rewards, uint8_t style) {
    QZ_LayerRewardMore* p = new QZ_LayerRewardMore();
    return engine::autoreleasedIfInit(p, p->init(rewards, style));
}

// What onAssignCCBMemberVariable binds is released here, so a newly bound member needs a line in
// both places.
QZ_LayerRewardMore::~QZ_LayerRewardMore() {
    engine::safeRelease(m_rewards);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pExp);
    engine::safeRelease(m_pTime);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

// More than four rewards take the large layout whatever the style; otherwise style 2 the explore
// one. Style 1 titles it with text "80000101", style 3 with "80000133".
bool QZ_LayerRewardMore::init(engine::Array* rewards, uint8_t style) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one, so the count below and later resets can use m_rewards
    // unchecked.
    m_rewards = rewards ? engine::Array::createWithArray(rewards) : engine::Array::create();
    m_rewards->retain();
    // Five rewards with style 2 still take the large layout; four with style 2 take the explore
    // one, and four with style 1 the ordinary one.
    if (m_rewards->count() > kLargeLayoutAbove)
        m_layoutFile = "ccbfiles/gui_reward_huronmore.ccbi";
    else
        m_layoutFile = style == 2 ? "ccbfiles/gui_main_explorecount.ccbi" : "ccbfiles/gui_reward_more.ccbi";
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(m_layoutFile, this)) addChild(root);
    if (m_pTitle && style == 1) m_pTitle->setString(QZ_TextMgr::getText("80000101"));
    if (m_pTitle && style == 3) m_pTitle->setString(QZ_TextMgr::getText("80000133"));
    // Has to follow the layout reading: before it the slot nodes are null and showSlots would skip
    // each reward.
    onResetWnd();
    return true;
}

void QZ_LayerRewardMore::onResetWnd() { showSlots(m_rewards, m_pNode, m_pIcon, m_pName, kSlots); }

// Works on its arguments alone, so a caller can pass its own slots. The three arrays run in
// parallel, index i being one slot, and each must hold at least `slots` entries, though single
// entries may be null.
void QZ_LayerRewardMore::showSlots(engine::Array* rewards, engine::Node* const nodes[], engine::Node* const icons[],
                                   engine::LabelTTF* const names[], int slots) {
    // Hiding everything first clears slots left over from a longer list. With 3 rewards and 8
    // slots, nodes 0 to 2 are shown again below and 3 to 7 stay hidden.
    for (int i = 0; i < slots; ++i)
        if (nodes[i]) nodes[i]->setVisible(false);
    for (unsigned i = 0; rewards && i < rewards->count() && i < static_cast<unsigned>(slots); ++i) {
        // A reward whose node is missing is skipped, not moved on to the next slot.
        if (!nodes[i]) continue;
        nodes[i]->setVisible(true);
        auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        // Empties the holder so that a second reset does not put a new icon on top of the old one.
        if (icons[i]) icons[i]->removeAllChildren();
        if (v->getType() == 1) {
            if (QZ_NodeItem* icon = QZ_NodeItem::create(v->getValueID()))
                if (icons[i]) icons[i]->addChild(icon);
            ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(v->getValueID());
            // A template named "Sword" with number 5 gives "Sword*5".
            if (t && names[i]) names[i]->setString(QZ_Format::fill("%s*%u", t->name, v->getNumber()));
        } else if (v->getType() == 2) {
            if (QZ_NodeGer* icon = QZ_NodeGer::create(v->getValueID(), 0, 0))
                if (icons[i]) icons[i]->addChild(icon);
            GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID());
            if (t && names[i]) names[i]->setString(QZ_Format::fill("%s*%u", t->getGerName(), v->getNumber()));
        } else {
            engine::log("unkown type:%d, valueID:%d", v->getType(), v->getValueID());
        }
    }
}

// Both parts are needed for a call on commit; a later call replaces the earlier pair.
void QZ_LayerRewardMore::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

// Changes the slot names only; the title, experience and time labels keep their size.
void QZ_LayerRewardMore::setLabelFontSize(int size) {
    for (engine::LabelTTF* label : m_pName)
        if (label) label->setFontSize(static_cast<float>(size));
}

// The experience in decimal and the seconds as hours (not wrapped at 24), minutes and seconds.
void QZ_LayerRewardMore::setExpAndTime(uint32_t exp, uint32_t seconds) {
    if (m_pExp) m_pExp->setString(std::to_string(exp));
    if (m_pTime) m_pTime->setString(QZ_PopupFrame::hoursMinutesSeconds(seconds));
}

void QZ_LayerRewardMore::onCommitClicked(engine::Ref* sender, unsigned int) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    engine::log("onCommitClicked");
    // Null once the target is gone, and the callback is then left out while the popup still
    // closes.
    engine::Ref* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(sender);
    if (m_isHideHead) QZ_PopupFrame::hideRoleInfoHeader();
    // Comes last, after the callback and the header have been dealt with.
    popLayer(false);
}

bool QZ_LayerRewardMore::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pExp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRewardMore::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRewardMore::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerRewardMore::onCommitClicked);
    return nullptr;
}
