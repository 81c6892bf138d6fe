/*
 * Shows a wanted task that can be started and turns its two buttons into a refresh request or a
 * start popup. The layout is read in init, so the nodes are bound before setInfo fills them.
 * setInfo also keeps the task retained, and both click handlers work from that kept task, doing
 * nothing while it is null. The number of refreshes left comes from QZ_DataWanted rather than from
 * the task, so it is shown even without one.
 */
#include "Game/Arena/QZ_NodeWantedBeginState.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Game/Arena/QZ_LayerWantedMain.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace WantedUi;

QZ_NodeWantedBeginState* QZ_NodeWantedBeginState::create() {
    auto* row = new QZ_NodeWantedBeginState();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeWantedBeginState::~QZ_NodeWantedBeginState() {
    engine::safeRelease(m_task);
    for (engine::LabelTTF** l : {&m_pLabelName, &m_pLabelTime, &m_pRefreshTime}) engine::safeRelease(*l);
    engine::safeRelease(m_pButtonRefresh);
    engine::safeRelease(nodeSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_NodeWantedBeginState::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kStartableLayout, this);
    return true;
}

bool QZ_NodeWantedBeginState::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pRefreshTime", engine::LabelTTF*, m_pRefreshTime);
    QZ_BIND_MEMBER("m_pButtonRefresh", ButtonWithFX*, m_pButtonRefresh);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER_ARRAY("icon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWantedBeginState::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWantedBeginState::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onRefreshClick", QZ_NodeWantedBeginState::onRefreshClick);
    QZ_BIND_CONTROL("onDetailClick", QZ_NodeWantedBeginState::onDetailClick);
    return nullptr;
}

engine::Size QZ_NodeWantedBeginState::getNodeSize() const { return nodeSize ? nodeSize->getContentSize() : engine::Size(); }

// Can be called again with another task, or with null to drop the current one. The stars are reset
// first, so a null task or an id without a table row leaves none of the former task's stars lit.
void QZ_NodeWantedBeginState::setInfo(WantedServerInfo* task) {
    engine::assignRetained(m_task, task);
    WantedText::showStars(m_pStar, 0);
    QZ_DataWanted* wanted = QZ_DataWanted::getInstance();
    if (WantedInfoTemplete* row = task ? wanted->getWantedTempleteById(task->getTaskId()) : nullptr) {
        if (m_pLabelName) m_pLabelName->setString(row->getTaskName());
        // Whole minutes, rounded down: a finish time of 3700 seconds gives 61.
        if (m_pLabelTime) m_pLabelTime->setString(QZ_Format::fillKey(kMinutes, task->getFinishTime() / 60));
        WantedText::showStars(m_pStar, row->getStar());
        WantedText::showRewards(task->getRewardList(), m_pIcon, m_pName, kRowRewards);
    }
    // With 2 refreshes left the label reads 2 over kRefreshLimit. At 0 the label and the button
    // are both hidden, so a used-up count is not written out.
    uint16_t left = wanted->getRefreshCount();
    if (left != 0 && m_pRefreshTime) m_pRefreshTime->setString(QZ_Format::fill("%d/%d", left, kRefreshLimit));
    if (m_pRefreshTime) m_pRefreshTime->setVisible(left != 0);
    if (m_pButtonRefresh) m_pButtonRefresh->setVisible(left != 0);
}

// Sends the request with the kept task's id and leaves the row as it is; a new task appears here
// through another setInfo.
void QZ_NodeWantedBeginState::onRefreshClick(engine::Ref*, unsigned int) {
    if (m_task) QZ_DataWanted::getInstance()->cs_rewardTask_refresh(m_task->getTaskId());
}

void QZ_NodeWantedBeginState::onDetailClick(engine::Ref*, unsigned int) {
    if (!m_task) return;
    QZ_NodeWantedIntro* popup = QZ_NodeWantedIntro::create();
    if (!popup) return;
    // The popup gets its task before it is pushed, so it is already filled when it comes up.
    popup->setInfo(m_task);
    // The popup belongs on the main screen, not inside this small list row. The row itself is the
    // host only when no main screen is found among its ancestors.
    QZ_LayerWindow* host = engine::findAncestor<QZ_LayerWantedMain>(this);
    (host ? host : static_cast<QZ_LayerWindow*>(this))->pushLayer(popup, false);
}
