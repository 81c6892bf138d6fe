/*
 * Builds a modal popup from its layout and fills four reward slots from the offer held by
 * QZ_OnlineRewardData. Reading the layout binds the slot members, so init reads it before it calls
 * showOffer. That method is static and works on whatever slot arrays it is given, so it needs no
 * popup of this class. The commit button ends the popup's life.
 */
#include "Game/Activity/QZ_LayerOnlineRewardConfirm.h"

#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Main/MainTutorial.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"

void QZ_LayerOnlineRewardConfirm::showOffer(engine::Node* const nodes[], engine::Node* const icons[],
                                            engine::LabelTTF* const names[], int slots) {
    engine::Array* values = engine::Array::create();
    QZ_OnlineRewardData::getInstance()->getReward().convert2TemplateValueArray(values);
    QZ_LayerRewardMore::showSlots(values, nodes, icons, names, slots);
}

QZ_LayerOnlineRewardConfirm* QZ_LayerOnlineRewardConfirm::create() {
    auto* popup = new QZ_LayerOnlineRewardConfirm();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerOnlineRewardConfirm::~QZ_LayerOnlineRewardConfirm() {
    QZ_RELEASE_MEMBER_ARRAY(m_node);
    QZ_RELEASE_MEMBER_ARRAY(m_icon);
    QZ_RELEASE_MEMBER_ARRAY(m_name);
}

bool QZ_LayerOnlineRewardConfirm::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to follow readInto: until the layout is read the three slot arrays hold only nulls.
    showOffer(m_node, m_icon, m_name, kSlots);
    return true;
}

bool QZ_LayerOnlineRewardConfirm::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The last argument is the number of the first name, so "node1" to "node4" land in m_node[0]
    // to m_node[3].
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_node, 1);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_icon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_name, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnlineRewardConfirm::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerOnlineRewardConfirm::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnlineRewardConfirm::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerOnlineRewardConfirm::onCommitClicked(engine::Ref*) {
    MainTutorial::completeStep();
    // Removal comes last, because the parent may hold the only reference to this autoreleased
    // popup; touch no member after it.
    removeFromParentAndCleanup(true);
}
