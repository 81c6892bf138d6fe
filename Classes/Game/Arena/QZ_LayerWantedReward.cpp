/*
 * Builds the result window of a drawn wanted task in one pass. Reading the layout binds the labels
 * and the reward slots, the manager's draw information sets the outcome labels, and
 * WantedText::showRewards fills the slots. The filling happens in init alone, so the manager must
 * hold the draw information before create is called. The button only closes the window.
 */
#include "Game/Arena/QZ_LayerWantedReward.h"

#include "Game/Arena/WantedScreenIds.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace WantedUi;

QZ_LayerWantedReward* QZ_LayerWantedReward::create() {
    auto* screen = new QZ_LayerWantedReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWantedReward::~QZ_LayerWantedReward() {
    for (engine::LabelTTF** l : {&m_pLabelSuccess, &m_pLabelFail, &m_pLabelDouble}) engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerWantedReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kRewardLayout, this);
    QZ_DataWanted* wanted = QZ_DataWanted::getInstance();
    TaskDrawInfo* draw = wanted->getDrawInfo();
    uint8_t outcome = draw->getIsSucess();
    // Any outcome other than 1 or 2 leaves both labels as the layout set them.
    if (outcome == 1 || outcome == 2) {
        if (m_pLabelSuccess) m_pLabelSuccess->setVisible(outcome == 1);
        if (m_pLabelFail) m_pLabelFail->setVisible(outcome == 2);
    }
    if (m_pLabelDouble) m_pLabelDouble->setVisible(draw->getIsDoule());
    // The slots are emptied before they are filled, so one that gets no reward shows neither an
    // icon left by the layout nor a name.
    for (int i = 0; i < kScreenRewards; ++i) {
        if (m_pIcon[i]) m_pIcon[i]->removeAllChildrenWithCleanup(true);
        if (m_pName[i]) m_pName[i]->setVisible(false);
    }
    engine::Array* first = draw->getRewardList();
    WantedText::showRewards(first, m_pIcon, m_pName, kScreenRewards, draw->getIsDoule() ? 2 : 1);
    int used = static_cast<int>(first->count());
    // The further rewards start at the first slot the drawn ones left free: after 3 drawn rewards
    // they begin at index 3. Their factor stays 1 even when the draw was doubled. When the drawn
    // rewards take all kScreenRewards slots, the call is skipped.
    if (used < kScreenRewards) WantedText::showRewards(wanted->getExtraRewardList(), m_pIcon, m_pName, kScreenRewards, 1, used);
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerWantedReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelSuccess", engine::LabelTTF*, m_pLabelSuccess);
    QZ_BIND_MEMBER("m_pLabelFail", engine::LabelTTF*, m_pLabelFail);
    QZ_BIND_MEMBER("m_pLabelDouble", engine::LabelTTF*, m_pLabelDouble);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWantedReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWantedReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerWantedReward::onCommitClicked);
    return nullptr;
}

void QZ_LayerWantedReward::onCommitClicked(engine::Ref*, unsigned int) { popLayer(false); }
