/*
 * Shows a dungeon's name and up to six monster icons, and leads on to the line-up screen. The
 * static m_nLayerOrder admits one popup at a time: create takes the slot and the destructor frees
 * it. From here control goes either to the line-up, whose end callback closes the popup, or
 * straight to closePopup through the close button or the daily-refresh box.
 */
#include "Game/Arena/QZ_NodeChapterFight.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

using namespace UnrivaledUi;

int QZ_NodeChapterFight::m_nLayerOrder = 0;

QZ_NodeChapterFight* QZ_NodeChapterFight::create(int32_t dungeonId) {
    if (m_nLayerOrder != 0) return nullptr;
    auto* popup = new QZ_NodeChapterFight(dungeonId);
    // The slot is taken before build runs, and m_counted makes the destructor return it, so a
    // popup whose build fails frees the slot when it is destroyed.
    m_nLayerOrder = 1;
    popup->m_counted = true;
    return engine::autoreleasedIfInit(popup, popup->build());
}

QZ_NodeChapterFight::~QZ_NodeChapterFight() {
    QZ_Replies::unregisterAll(this);
    // Other screens may reset the counter to 0 while a popup still lives. Without the test for a
    // positive value it would drop to -1, and create, which wants exactly 0, would refuse from
    // then on.
    if (m_counted && m_nLayerOrder > 0) --m_nLayerOrder;
    engine::safeRelease(m_pChapterName);
    QZ_RELEASE_MEMBER_ARRAY(m_pPos);
}

bool QZ_NodeChapterFight::build() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_UnrivaledManager* mode = QZ_UnrivaledManager::getInstance();  // its handlers run first
    if (!QZ_LayoutFile::readInto(this, kPopupLayout, this)) return false;
    std::string name = mode->getChapterNameById(static_cast<uint32_t>(m_dungeonId));
    // An empty name keeps the text from the layout.
    if (m_pChapterName && !name.empty()) m_pChapterName->setString(name);
    int place = 0;
    // place also advances for a zero id, so the icons keep their formation: ids 5, 0, 7 fill
    // places 0 and 2 and leave 1 empty. The limit of six is the size of m_pPos.
    for (uint16_t typeId : mode->getChapterMonbsById(static_cast<uint32_t>(m_dungeonId))) {
        if (place >= 6) break;
        if (typeId != 0 && m_pPos[place])
            if (QZ_NodeGer* icon = QZ_NodeGer::create(typeId, 0, 0)) m_pPos[place]->addChild(icon);
        ++place;
    }
    QZ_Replies::registerAll(this, {UnrivaledMsg::kDailyRefresh}, callfuncND_selector(QZ_NodeChapterFight::onServerMsgRecv));
    setTouchEnabled(true);
    return true;
}

bool QZ_NodeChapterFight::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pChapterName", engine::LabelTTF*, m_pChapterName);
    QZ_BIND_MEMBER_ARRAY("pos%d", engine::Node*, m_pPos, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeChapterFight::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeChapterFight::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeChapterFight::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onFightClick", QZ_NodeChapterFight::onFightClick);
    return nullptr;
}

void QZ_NodeChapterFight::onFightClick(engine::Ref*, unsigned int) {
    QZ_LayerUnrivaledPrepare* lineup = QZ_LayerUnrivaledPrepare::create(static_cast<uint32_t>(m_dungeonId));
    if (!lineup) return;
    lineup->setEndCallback(this, callfuncO_selector(QZ_NodeChapterFight::closePopup));
    // The line-up is pushed on the map when one is found among the ancestors, otherwise on the
    // popup itself. The cast gives both branches of the conditional the same type.
    QZ_LayerWindow* map = engine::findAncestor<QZ_LayerUnrivaledChapter>(this);
    (map ? map : static_cast<QZ_LayerWindow*>(this))->pushLayer(lineup, true);
}

void QZ_NodeChapterFight::onCloseClick(engine::Ref*) { closePopup(); }

void QZ_NodeChapterFight::closePopup(engine::Ref*) {
    // Several paths end here, so a call that comes when the popup has no parent does nothing.
    if (getParent()) popLayer(true);
}

// 15712 (push, no fields): while shown, a box whose button closes the popup.
void QZ_NodeChapterFight::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number) || number != UnrivaledMsg::kDailyRefresh) return;
    if (!isRunning() || !isVisible()) return;
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText(kPopupRefreshed).c_str(),
                                                QZ_TextMgr::getText(kOk).c_str(), this,
                                                menu_selector(QZ_NodeChapterFight::closePopup));
}
