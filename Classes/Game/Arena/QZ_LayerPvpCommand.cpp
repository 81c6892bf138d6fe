/*
 * Runs the panel of PvP mode entries and turns server answers into the screen to open. The layouts
 * fill m_lines, one record per mode with a tip, a notice node and a number label, some of which a
 * mode may lack. Some message numbers are listened to for the panel's whole life; others are
 * dropped once their answer has been handled, so a later answer to another request does not open a
 * screen again. onServerMsgRecv is the meeting point: it refreshes the lines, shows a text or
 * calls open.
 */
#include "Game/Arena/QZ_LayerPvpCommand.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/Main/CommandMenuKit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

using namespace ArenaIds;

QZ_LayerPvpCommand* QZ_LayerPvpCommand::create() {
    auto* panel = new QZ_LayerPvpCommand();
    return engine::autoreleasedIfInit(panel, panel->init());
}

QZ_LayerPvpCommand::QZ_LayerPvpCommand() {
    // These stay registered until the destructor. Numbers that onServerMsgRecv handles but that
    // are absent here, such as kOnesInfoReply and kWorldWarSignUpReply, need their own listen call
    // before the answer arrives.
    for (uint16_t n : {kRoleLevelPush, kPvpTimesPush, kPlunderTimesPush, kKingEnterReply, kKingWaitPush,
                       kEmperorEnterReply, kShipMainInfoReply, kShipFightInfoReply, kExtremeInfoReply})
        listen(n);
}

QZ_LayerPvpCommand::~QZ_LayerPvpCommand() {
    // Not each mode binds all three members, so some of these pointers are null.
    for (Line& line : m_lines) {
        engine::safeRelease(line.tip);
        engine::safeRelease(line.notice);
        engine::safeRelease(line.number);
    }
    engine::safeRelease(m_pNode);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pScroller);
    // This covers the constructor's numbers and also any number added later whose answer has not
    // come yet.
    QZ_Replies::unregisterAll(this);
}

void QZ_LayerPvpCommand::listen(uint16_t number) {
    SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_LayerPvpCommand::onServerMsgRecv),
                                                         this);
}

// Drop is the counterpart of listen for a single number. It skips the call when the socket
// singletons are already gone.
void QZ_LayerPvpCommand::drop(uint16_t number) {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(number, this);
}

bool QZ_LayerPvpCommand::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kCommandLayout, this, m_pAnimationManager);
    // The row is built from m_pNode and m_pScrollSize, so the layout read above has to bind them
    // first. The panel is passed as owner, so the list's names also come to its binding methods.
    m_scrollView = CommandMenuKit::buildRow(m_pNode, m_pScrollSize, kCommandListLayout, this);
    // The check waits for both layouts; any earlier, members supplied by the list would be
    // reported as missing.
    logMissingMembers();
    // The refreshes come after the binding, when the labels and notices they may touch are in
    // place.
    onRestEvent();
    onRestPvp();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerPvpCommand::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    // The names do not follow one pattern, for example m_pLabelShip and m_bloodWarTip are both
    // tips. Each string must match the layout exactly, or its slot in m_lines stays null.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pPvpTip", engine::LabelTTF*, m_lines[kPvp].tip);
    QZ_BIND_MEMBER("m_pNodePvp", engine::Node*, m_lines[kPvp].notice);
    QZ_BIND_MEMBER("m_pPvpNumber", engine::LabelTTF*, m_lines[kPvp].number);
    QZ_BIND_MEMBER("m_pPlunderTip", engine::LabelTTF*, m_lines[kPlunder].tip);
    QZ_BIND_MEMBER("m_pNodePlunder", engine::Node*, m_lines[kPlunder].notice);
    QZ_BIND_MEMBER("m_pPlunderNumber", engine::LabelTTF*, m_lines[kPlunder].number);
    QZ_BIND_MEMBER("m_pTvtTip", engine::LabelTTF*, m_lines[kTvt].tip);
    QZ_BIND_MEMBER("m_pNodeTvt", engine::Node*, m_lines[kTvt].notice);
    QZ_BIND_MEMBER("m_pTvtNumber", engine::LabelTTF*, m_lines[kTvt].number);
    QZ_BIND_MEMBER("m_pKingTip", engine::LabelTTF*, m_lines[kKing].tip);
    QZ_BIND_MEMBER("m_pNodeKing", engine::Node*, m_lines[kKing].notice);
    QZ_BIND_MEMBER("m_pKingNumber", engine::LabelTTF*, m_lines[kKing].number);
    QZ_BIND_MEMBER("m_pEmperorTip", engine::LabelTTF*, m_lines[kEmperor].tip);
    // The emperor line has no number label, and neither do the world war, ship, extreme, blood war
    // and city battle lines. Code that writes a number has to allow for null.
    QZ_BIND_MEMBER("m_pNodeEmperor", engine::Node*, m_lines[kEmperor].notice);
    QZ_BIND_MEMBER("m_pOnesTip", engine::LabelTTF*, m_lines[kOnes].tip);
    QZ_BIND_MEMBER("m_pNodeOnes", engine::Node*, m_lines[kOnes].notice);
    QZ_BIND_MEMBER("m_pOnesNumber", engine::LabelTTF*, m_lines[kOnes].number);
    QZ_BIND_MEMBER("m_pMiningTip", engine::LabelTTF*, m_lines[kMining].tip);
    QZ_BIND_MEMBER("m_pNodeMining", engine::Node*, m_lines[kMining].notice);
    QZ_BIND_MEMBER("m_pMiningNumber", engine::LabelTTF*, m_lines[kMining].number);
    QZ_BIND_MEMBER("m_pWorldWarTip", engine::LabelTTF*, m_lines[kWorldWar].tip);
    QZ_BIND_MEMBER("m_pArenaTip", engine::LabelTTF*, m_lines[kArena].tip);
    QZ_BIND_MEMBER("m_pNodeArena", engine::Node*, m_lines[kArena].notice);
    QZ_BIND_MEMBER("m_pArenaNumber", engine::LabelTTF*, m_lines[kArena].number);
    QZ_BIND_MEMBER("m_pLabelShip", engine::LabelTTF*, m_lines[kShip].tip);
    QZ_BIND_MEMBER("m_pNodeShip", engine::Node*, m_lines[kShip].notice);
    QZ_BIND_MEMBER("m_pLabelExtremeTip", engine::LabelTTF*, m_lines[kExtreme].tip);
    QZ_BIND_MEMBER("m_pNodeExtremeWarn", engine::Node*, m_lines[kExtreme].notice);
    QZ_BIND_MEMBER("m_bloodWarTip", engine::LabelTTF*, m_lines[kBloodWar].tip);
    QZ_BIND_MEMBER("m_pNodeBwWarn", engine::Node*, m_lines[kBloodWar].notice);
    QZ_BIND_MEMBER("m_pCityBattleTip", engine::LabelTTF*, m_lines[kCityBattle].tip);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_pScrollSize);
    // The list's menu keeps swallowing the touches it takes: the scroll view (at -128) has every
    // touch before it, so drags still scroll, and a press on an entry does not reach the screen
    // under the panel as well.
    QZ_BIND_MEMBER("scroller", engine::Menu*, m_pScroller);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPvpCommand::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    // A new entry needs its layout name here as well as a handler; a name not found falls through
    // to null.
    QZ_BIND_MENU("onPvpClick", QZ_LayerPvpCommand::onPvpClick);
    QZ_BIND_MENU("onPlunderClick", QZ_LayerPvpCommand::onPlunderClick);
    QZ_BIND_MENU("onTVTClick", QZ_LayerPvpCommand::onTVTClick);
    QZ_BIND_MENU("onKingClick", QZ_LayerPvpCommand::onKingClick);
    QZ_BIND_MENU("onAidClick", QZ_LayerPvpCommand::onAidClick);
    QZ_BIND_MENU("onOnesClick", QZ_LayerPvpCommand::onOnesClick);
    QZ_BIND_MENU("onMiningClick", QZ_LayerPvpCommand::onMiningClick);
    QZ_BIND_MENU("onWorldWarClick", QZ_LayerPvpCommand::onWorldWarClick);
    QZ_BIND_MENU("onEmperorClick", QZ_LayerPvpCommand::onEmperorClick);
    QZ_BIND_MENU("onCityBattleClicked", QZ_LayerPvpCommand::onCityBattleClicked);
    QZ_BIND_MENU("onArenaClick", QZ_LayerPvpCommand::onArenaClick);
    QZ_BIND_MENU("onBattleshipClick", QZ_LayerPvpCommand::onBattleshipClick);
    QZ_BIND_MENU("onQZWarClick", QZ_LayerPvpCommand::onQZWarClick);
    QZ_BIND_MENU("onExtremeClick", QZ_LayerPvpCommand::onExtremeClick);
    QZ_BIND_MENU("onBloodWarClick", QZ_LayerPvpCommand::onBloodWarClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPvpCommand::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Members the layouts do not supply stay empty, each with the assertion line.
void QZ_LayerPvpCommand::logMissingMembers() const {
    // Both tables are indexed by the line constants and must stay in step with them. A constant
    // added without a value here reads as false, and its absent label or notice would then go
    // unreported. Index 4 needs a tip and a notice but no number; 7 and 12 need just a tip.
    static const bool kHasNumber[kLines] = {true, true, true, true, false, true, true, false, true, false, false,
                                            false, false};
    static const bool kHasNotice[kLines] = {true, true, true, true, true, true, true, false, true, true, true,
                                            true, false};
    for (int i = 0; i < kLines; ++i) {
        const Line& line = m_lines[i];
        // The tip is required for each line, the other two only where the tables say so. A line
        // lacking several members is logged once.
        if (!line.tip || (kHasNotice[i] && !line.notice) || (kHasNumber[i] && !line.number))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    }
    if (!m_pNode || !m_pScrollSize || !m_pScroller) QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
}

// --- answers

void QZ_LayerPvpCommand::open(int screen) const {
    // Without a running main scene the answer opens nothing.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kRouterGroup, screen, false);
}

void QZ_LayerPvpCommand::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Opening a screen may remove this panel and release its last outside hold, yet some cases
    // still call drop afterwards. The scope keeps the object alive until the method ends.
    engine::RetainScope hold(this);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    switch (number) {
        // A role level change refreshes both groups of lines, while the two times pushes below
        // need just the PvP one.
        case kRoleLevelPush:
            onRestPvp();
            onRestEvent();
            break;
        case kPvpTimesPush:
        case kPlunderTimesPush: onRestPvp(); break;
        case kKingEnterReply:
            message->removeALLMessage();
            open(kScreenKing);
            break;
        case kKingWaitPush:
            message->removeALLMessage();
            message->showMessage(QZ_TextMgr::getText("10000219").c_str());
            onRestEvent();
            break;
        case kEmperorEnterReply: readEmperorEnter(buffer); break;
        case kOnesInfoReply: {
            message->removeALLMessage();
            QZ_OnesData* ones = QZ_OnesData::getInstance();
            // Only when status and session are both 0 is there nothing to show, and a text appears
            // instead. Status 0 with session 5 still opens the screen, and QZ_LayerPVP then picks
            // the bracket.
            if (ones->getStatus() != 0 || ones->getSessionID() != 0) open(kScreenOnes);
            else message->showMessage(QZ_TextMgr::getText("10000246").c_str());
            // Dropped on either outcome, so a later info reply, perhaps asked for by another
            // screen, does not open the contest from here.
            drop(kOnesInfoReply);
            break;
        }
        case kMineInfoReply: readMineInfo(buffer); break;
        case kWorldWarOnReply: readWorldWarOn(); break;
        case kWorldWarSignUpReply:
            message->removeALLMessage();
            open(kScreenWorldWarRegister);
            drop(kWorldWarSignUpReply);
            // The sign-up answer also ends the wait for kWorldWarOnReply, so that number can no
            // longer act on this panel until it is listened to again.
            drop(kWorldWarOnReply);
            break;
        case kWorldWarFirstFiveReply:
            open(kScreenWorldWar);
            drop(kWorldWarFirstFiveReply);
            break;
        case kCityInfoReply: readCityBattle(buffer); break;
        case kShipFightInfoReply:
            // A battle id other than 0 calls for a second step: the main info is requested, and
            // the kShipMainInfoReply case chooses the screen by the begin time. With id 0 the
            // begin screen opens at once.
            if (QZ_DataRedCliff::getInstance()->getBattleId() != 0) QZ_DataRedCliff::getInstance()->cs_familyShip_mainInfo();
            else open(kScreenBattleShip);
            break;
        case kShipMainInfoReply: {
            // Both times are made signed before the subtraction, as an unsigned difference would
            // wrap once the battle has begun. A begin time of 1100 at server time 1060 gives 40
            // and opens the entry screen; at 1160 it gives -60 and opens the battle screen.
            // Exactly 0 counts as begun.
            int64_t ahead = static_cast<int64_t>(QZ_DataRedCliff::getInstance()->getBattleBeginTime()) -
                            static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
            open(ahead > 0 ? kScreenShipEntry : kScreenRedCliff);
            break;
        }
        case kExtremeInfoReply:
            // Mind the direction of this test: a true value shows the text and opens nothing, a
            // false one opens the screen.
            if (QZ_DataExtreme::getInstance()->getIsOpen()) message->showMessage(QZ_TextMgr::getText("60000220").c_str());
            else open(kScreenExtreme);
            break;
        default: break;
    }
}
