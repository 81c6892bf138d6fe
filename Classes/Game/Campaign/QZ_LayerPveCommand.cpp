/*
 * Builds the PvE menu, binds its layout nodes and keeps it current from server messages. The
 * constructor subscribes to the replies, init loads the two layouts and fills in the tips, and
 * onServerMsgRecv then refreshes just the part a message concerns. The refresh methods read the
 * role and event managers rather than the message itself, so they can be repeated at any time
 * after binding. The unrivaled mode is the exception to direct opening: its entry sets a flag and
 * the screen opens when the schedule reply arrives.
 */
#include "Game/Campaign/QZ_LayerPveCommand.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Main/CommandMenuKit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

using namespace CampaignIds;

QZ_LayerPveCommand* QZ_LayerPveCommand::create() {
    auto* menu = new QZ_LayerPveCommand();
    return engine::autoreleasedIfInit(menu, menu->init());
}

QZ_LayerPveCommand::QZ_LayerPveCommand() {
    QZ_Replies::registerAll(this,
                            {kBuyEnergyReply, kRoleLevelPush, kEnergyPush, kDiscoveryPush, kClimbOpenTimeReply,
                             kBossStatePush, kUnrivaledScheduleReply},
                            callfuncND_selector(QZ_LayerPveCommand::onServerMsgRecv));
}

// One list drives the release, the binding and the missing-member check. A field added to Members
// must be added here under the same spelling, because the name is also the string the layout is
// matched by. m_pScroller is not in Members and is handled by hand in all three places.
#define QZ_PVE_MEMBERS(X)                                                                                   \
    X(m_pCommandList) X(scrollsize) X(m_pNodeEnerger) X(m_pEnergyNumber) X(m_pNodeAdventure) X(m_pDiscovyNumber) \
    X(m_pAdventrueTip) X(m_pHuLaoTip) X(m_pNodeEffectHulao) X(m_pNanManTip) X(m_pNodeEffectNanMan)            \
    X(m_pHuaRongTip) X(m_pHuaRongNumber) X(m_pNodeHuaRong) X(m_pNodeChangban) X(m_pChangbanTip)               \
    X(m_pChangBanNumber) X(m_pNodeChallengeGod) X(m_pChallengeGodTip) X(m_pChallengeGodNumber)               \
    X(m_pNodeChallengeGodVip) X(m_pChallengeGodNumberVip) X(m_pNodeDivine) X(m_pDivineTip) X(m_pDivineNum)   \
    X(m_pUnrivalTip) X(m_pNodeUnrivalNum) X(m_pTerraceTip) X(m_pNodeQZWarEnable) X(m_pQZWarTip)               \
    X(m_pNodeQZWar) X(m_pQZWarNumber) X(m_pPalaceTipNode) X(m_pPalaceTipLab)

QZ_LayerPveCommand::~QZ_LayerPveCommand() {
#define QZ_PVE_RELEASE(name) engine::safeRelease(m_m.name);
    QZ_PVE_MEMBERS(QZ_PVE_RELEASE)
#undef QZ_PVE_RELEASE
    engine::safeRelease(m_pScroller);
    // Without this the reply manager would keep a destroyed menu as a target.
    QZ_Replies::unregisterAll(this);
}

bool QZ_LayerPveCommand::init() {
    if (!QZ_LayerWindow::init()) return false;
    // This has to come first: it supplies m_pCommandList and scrollsize, which the row below is
    // built from.
    QZ_LayoutFile::readInto(this, kPveCommandLayout, this, m_pAnimationManager);
    m_scrollView = CommandMenuKit::buildRow(m_m.m_pCommandList, m_m.scrollsize, kPveCommandListLayout, this);
    // The check waits for both layouts, since the entries' tips and nodes are bound only while the
    // row is read.
    logMissingMembers();
    if (m_m.m_pNodeHuaRong) m_m.m_pNodeHuaRong->setVisible(false);
    // onRestPve below sets this node again from the free challenge times; the refresh methods do
    // not touch m_pNodeHuaRong, so that one stays as hidden here.
    if (m_m.m_pNodeChallengeGod) m_m.m_pNodeChallengeGod->setVisible(false);
    refreshBossEffects();
    onRestPve();
    onRestEvent();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerPveCommand::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
// decltype takes the node type from Members, so a label and a plain node share this one line.
#define QZ_PVE_BIND(name) QZ_BIND_MEMBER(#name, decltype(m_m.name), m_m.name);
    QZ_PVE_MEMBERS(QZ_PVE_BIND)
#undef QZ_PVE_BIND
    // The row's menu keeps swallowing the touches it takes: the scroll view (at -128) has every
    // touch before it, so drags still scroll, and a press on an entry does not reach the screen
    // under the menu as well.
    QZ_BIND_MEMBER("scroller", engine::Menu*, m_pScroller);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPveCommand::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onChaptersClick", QZ_LayerPveCommand::onChaptersClick);
    QZ_BIND_MENU("onAdventureClick", QZ_LayerPveCommand::onAdventureClick);
    QZ_BIND_MENU("onHulaoClick", QZ_LayerPveCommand::onHulaoClick);
    QZ_BIND_MENU("onHuaRongClick", QZ_LayerPveCommand::onHuaRongClick);
    QZ_BIND_MENU("onNanManClick", QZ_LayerPveCommand::onNanManClick);
    QZ_BIND_MENU("onChangbanClick", QZ_LayerPveCommand::onChangbanClick);
    QZ_BIND_MENU("onChallengeGodClick", QZ_LayerPveCommand::onChallengeGodClick);
    QZ_BIND_MENU("onDivineClick", QZ_LayerPveCommand::onDivineClick);
    QZ_BIND_MENU("onUnrivalClick", QZ_LayerPveCommand::onUnrivalClick);
    QZ_BIND_MENU("onTerraceClick", QZ_LayerPveCommand::onTerraceClick);
    QZ_BIND_MENU("onQZWarClick", QZ_LayerPveCommand::onQZWarClick);
    QZ_BIND_MENU("onPalaceTreasureClick", QZ_LayerPveCommand::onPalaceTreasureClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPveCommand::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Members the layouts do not supply stay empty, each with the assertion line.
void QZ_LayerPveCommand::logMissingMembers() const {
// __LINE__ takes the place where the whole list is expanded, so the members of the list all log
// the same position.
#define QZ_PVE_CHECK(name) \
    if (!m_m.name) QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    QZ_PVE_MEMBERS(QZ_PVE_CHECK)
#undef QZ_PVE_CHECK
    if (!m_pScroller) QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
}

// --- answers

void QZ_LayerPveCommand::open(int screen) const {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kHubGroup, screen, false);
}

void QZ_LayerPveCommand::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Null means there is nothing to handle, and number is not used then.
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Opening a screen can make the main scene drop this menu; the hold keeps it alive until the
    // method returns.
    engine::RetainScope hold(this);
    switch (number) {
        case kBuyEnergyReply:
        case kEnergyPush:
        case kDiscoveryPush: onRestPve(); break;
        case kRoleLevelPush:
            // Both groups compare the role's level with their limits, so a new level can unlock
            // entries in either.
            onRestPve();
            onRestEvent();
            break;
        case kClimbOpenTimeReply: refreshClimbTip(); break;
        case kBossStatePush:
            refreshBossEffects();
            refreshBossTips();
            break;
        case kUnrivaledScheduleReply: {
            // u32 progress id, u32 availability (the unrivaled manager keeps both).
            if (!m_unrivaledAsked) break;
            // Cleared before the screen opens, so a second schedule reply does not open it again.
            m_unrivaledAsked = false;
            ReplyReader r(buffer);
            uint32_t progress = 0, availability = 0;
            r.u32(progress);
            r.u32(availability);
            // Takes down the wait message that onUnrivalClick put up.
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            open(kScreenUnrivaled);
            break;
        }
        default: break;
    }
}
