/*
 * Shows the guild war outside its fighting phase: the sign-up view before and during sign-up and
 * pairing, and the results after the battle. onResetWnd picks the view by comparing the server
 * time with the times in QZ_UnionWarDataManager, which also holds the signed flag and the results.
 * A timer watches for the end of the pairing, and both it and the redraw leave through
 * changeStatus, which closes the screen and asks for the fighter info. Sign-up and report buttons
 * send a request and put up a waiting prompt; their replies come back to one handler.
 */
#include "Game/Guild/QZ_LayerUnionWar.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Guild/UnionWarKit.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// All of these go to onServerMsgRecv, which tells them apart by number: sign-up reply, report list
// and sign-up state.
constexpr uint16_t kRegistered[] = {UnionWarMsg::kSignReply, UnionWarMsg::kRecordListReply, UnionWarMsg::kSignState};
constexpr float kWait = 15;
QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }
}  // namespace

QZ_LayerUnionWar* QZ_LayerUnionWar::create() {
    auto* screen = new QZ_LayerUnionWar();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerUnionWar::QZ_LayerUnionWar() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionWar::onServerMsgRecv), this);
}

QZ_LayerUnionWar::~QZ_LayerUnionWar() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The list holds the same members that onAssignCCBMemberVariable binds. A member added there
    // has to be added here too, or its reference is not given back. Labels, the menu and sprites
    // are released as plain nodes.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pPreStart, m_pPreEnd, m_pWarTime, m_pResultTime, m_pNodePre, m_pNodePreSign, m_pNodePreSigned,
             m_pReport, m_pUnionName1, m_pGetStar1, m_pUnionName2, m_pGetStar2, m_pLabelScore, m_pLabelNowScore,
             m_pLabelRank, m_pNodeSign, m_pNodeWin, m_pNodeFail, m_pNodeEqual, m_pSpriteBattle, m_pSpriteResult,
             m_pSpritePre})
        engine::safeRelease(n);
}

bool QZ_LayerUnionWar::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The timer is only needed while the pairing end lies ahead. A screen opened later finds its
    // phase in the first redraw.
    if (GuildScreenKit::now() < war()->getRandomEndTime())
        schedule(schedule_selector(QZ_LayerUnionWar::tickToResult), kTickSeconds);
    dirty();  // the first redraw, once on the scene, may already leave for another phase
    return true;
}

bool QZ_LayerUnionWar::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pPreStart", engine::LabelTTF*, m_pPreStart);
    QZ_BIND_MEMBER("m_pPreEnd", engine::LabelTTF*, m_pPreEnd);
    QZ_BIND_MEMBER("m_pWarTime", engine::LabelTTF*, m_pWarTime);
    QZ_BIND_MEMBER("m_pResultTime", engine::LabelTTF*, m_pResultTime);
    QZ_BIND_MEMBER("m_pNodePre", engine::Node*, m_pNodePre);
    QZ_BIND_MEMBER("m_pNodePreSign", engine::Node*, m_pNodePreSign);
    QZ_BIND_MEMBER("m_pNodePreSigned", engine::Node*, m_pNodePreSigned);
    QZ_BIND_MEMBER("m_pReport", engine::Node*, m_pReport);
    QZ_BIND_MEMBER("m_pUnionName1", engine::LabelTTF*, m_pUnionName1);
    QZ_BIND_MEMBER("m_pGetStar1", engine::LabelTTF*, m_pGetStar1);
    QZ_BIND_MEMBER("m_pUnionName2", engine::LabelTTF*, m_pUnionName2);
    QZ_BIND_MEMBER("m_pGetStar2", engine::LabelTTF*, m_pGetStar2);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pLabelNowScore", engine::LabelTTF*, m_pLabelNowScore);
    QZ_BIND_MEMBER("m_pLabelRank", engine::LabelTTF*, m_pLabelRank);
    QZ_BIND_MEMBER("m_pNodeSign", engine::Menu*, m_pNodeSign);
    QZ_BIND_MEMBER("m_pNodeWin", engine::Node*, m_pNodeWin);
    QZ_BIND_MEMBER("m_pNodeFail", engine::Node*, m_pNodeFail);
    QZ_BIND_MEMBER("m_pNodeEqual", engine::Node*, m_pNodeEqual);
    QZ_BIND_MEMBER("m_pSpriteBattle", engine::Sprite*, m_pSpriteBattle);
    QZ_BIND_MEMBER("m_pSpriteResult", engine::Sprite*, m_pSpriteResult);
    QZ_BIND_MEMBER("m_pSpritePre", engine::Sprite*, m_pSpritePre);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionWar::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnionWar::onCloseClick);
    QZ_BIND_MENU("onSignClick", QZ_LayerUnionWar::onSignClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerUnionWar::onReportClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionWar::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Finds the player's own entry in the guild's member list by role id, narrowed to 32 bits. The
// result may be null, and onResetWnd then treats the player as a member without office.
const QZ_GuildMemberTemplete* QZ_LayerUnionWar::ownMember() const {
    return QZ_GuildDataManager::getInstance()->getMemberInfoByRoleID(
        static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
}

// The phase by the server time: before the sign-up the sign-up view alone; during the sign-up
// (and the pairing) the sign-up group for an officer not yet signed up, the signed mark once
// signed; from randomEndTime the fighting phase leaves for the war map, after battleTime the
// results. The sign-up menu is enabled only while signing up is allowed.
void QZ_LayerUnionWar::onResetWnd() {
    QZ_UnionWarDataManager* data = war();
    int64_t now = GuildScreenKit::now();
    // Starts as true and is only ever taken back below; the menu at the end and onSignClick both
    // depend on the outcome.
    m_canSign = true;
    // The phase sprites are cleared first, since a redraw may fall in another phase than the last
    // one; the branch taken shows its own again.
    show(m_pSpriteBattle, false);
    show(m_pSpriteResult, false);
    show(m_pSpritePre, false);
    setText(m_pPreStart, UnionWarKit::dateText(data->getPreBeginTime()));
    setText(m_pPreEnd, UnionWarKit::dateText(data->getPreEndTime()));
    setText(m_pWarTime, UnionWarKit::dateText(data->getBattleTime()));
    setText(m_pResultTime, UnionWarKit::dateText(data->getResultTime()));
    const QZ_GuildMemberTemplete* me = ownMember();
    bool signedUp = data->getIsSign();
    if (now < data->getPreBeginTime()) {
        show(m_pNodePre, true);
        show(m_pReport, false);
        show(m_pNodePreSign, false);
        show(m_pNodePreSigned, false);
    } else if (now < data->getRandomEndTime()) {
        show(m_pSpritePre, true);
        show(m_pNodePre, true);
        show(m_pReport, false);
        show(m_pNodePreSign, false);
        show(m_pNodePreSigned, false);
        // Position 0 is a member without office. Such a member sees the signed mark once the guild
        // has signed up, and otherwise loses the sign-up menu; signing up is off either way.
        if (me && me->getMemberOfficalPosition() != 0) {
            if (signedUp) {
                show(m_pNodePreSigned, true);
                m_canSign = false;
            } else {
                show(m_pNodePreSign, true);
            }
        } else {
            if (signedUp) show(m_pNodePreSigned, true);
            else show(m_pNodeSign, false);
            m_canSign = false;
        }
        // From preEndTime to randomEndTime the pairing runs and nobody can sign up any more. This
        // has to follow the officer branch, because it takes back what that branch showed: an
        // officer of an unsigned guild had the sign-up group shown a moment ago, and here it is
        // hidden along with the menu.
        if (now >= data->getPreEndTime()) {
            show(m_pNodePreSign, false);
            m_canSign = false;
            if (signedUp) show(m_pNodePreSigned, true);
            else show(m_pNodeSign, false);
        }
    } else {
        m_canSign = false;
        // Fighting phase, from randomEndTime up to but not including battleTime. The screen is
        // leaving, so the rest of the redraw is skipped.
        if (now < data->getBattleTime()) {
            changeStatus();
            return;
        }
        drawResults();
    }
    if (m_pNodeSign) m_pNodeSign->setEnabled(m_canSign);
}

// Fills the result view from the war data: both guilds with their stars, the score, the change of
// rank and the outcome. onResetWnd calls it from battleTime on.
void QZ_LayerUnionWar::drawResults() {
    QZ_UnionWarDataManager* data = war();
    int64_t now = GuildScreenKit::now();
    show(m_pNodePre, false);
    // Both ends are exclusive: the report shows only after battleTime and is gone again once
    // resultTime is reached.
    show(m_pReport, now > data->getBattleTime() && now < data->getResultTime());
    show(m_pSpriteResult, true);
    if (m_pUnionName1) {
        uint32_t server = QZ_ServerList::getNowServerID();
        // The own guild's line is built only when the server list knows the current server;
        // otherwise the label keeps its text.
        if (QZ_ServerList::getInstance()->getServerListByID(static_cast<int>(server)))
            m_pUnionName1->setString(
                UnionWarKit::unionLine("50000002", QZ_GuildDataManager::getInstance()->getGuildName(), server));
    }
    setText(m_pGetStar1, QZ_Format::fill("%d", data->getWin_Star()));
    setText(m_pUnionName2, UnionWarKit::unionLine("50000002", data->enemyUnionName, data->getEnemySeverID()));
    setText(m_pGetStar2, QZ_Format::fill("%d", data->getEm_Star()));
    setText(m_pLabelNowScore, QZ_Format::fillKey("50000004", data->getScoreCount()));
    uint32_t oldRank = data->getOldRank(), newRank = data->getNow_Rank();
    // An old rank of 0 has to be tested first, or it would count as smaller than every new rank
    // and take the next branch. So 0 to 5 uses "50000007", 3 to 8 "50000005", 8 to 3 "50000007"
    // again, and an unchanged rank, 0 to 0 included, "50000006".
    if (oldRank == 0 && newRank != 0) setText(m_pLabelRank, QZ_Format::fillKey("50000007", 0, newRank));
    else if (oldRank < newRank) setText(m_pLabelRank, QZ_Format::fillKey("50000005", oldRank, newRank));
    else if (oldRank == newRank) setText(m_pLabelRank, QZ_Format::fillKey("50000006", oldRank, oldRank));
    else setText(m_pLabelRank, QZ_Format::fillKey("50000007", oldRank, newRank));
    // All three marks are hidden before one is chosen, so a redraw with another result leaves no
    // old mark behind.
    show(m_pNodeWin, false);
    show(m_pNodeFail, false);
    show(m_pNodeEqual, false);
    switch (data->getFightResult()) {
        case 1:
            show(m_pNodeWin, true);
            setText(m_pLabelScore, QZ_Format::fillKey("50000003", data->getWinScore()));
            break;
        case 2:
            show(m_pNodeFail, true);
            setText(m_pLabelScore, QZ_Format::fillKey("50000003", data->getLoseScore()));
            break;
        case 3:
            show(m_pNodeEqual, true);
            setText(m_pLabelScore, QZ_Format::fillKey("50000003", data->getEqScore()));
            break;
        // A result outside 1 to 3 shows no mark and leaves the score label as it was.
        default:
            break;
    }
}

void QZ_LayerUnionWar::changeStatus() {
    // Both the timer and a redraw can find the fighting phase. The flag lets only the first
    // through, so the layer is popped once and the fighter info is requested once.
    if (m_statusChanged) return;
    m_statusChanged = true;
    unschedule(schedule_selector(QZ_LayerUnionWar::tickToResult));
    // What follows uses no member of this object, so it does not depend on the popped screen.
    popLayer(false);
    GuildPrompts::wait(kWait);
    war()->cs_family_fighter_info();
}

void QZ_LayerUnionWar::tickToResult(float) {
    int64_t now = GuildScreenKit::now();
    // Both comparisons are strict. With randomEndTime 1000 and battleTime 2000, a tick at 1000
    // does nothing, one from 1001 to 1999 leaves the screen, one at 2000 waits and one at 2001
    // stops the timer.
    if (now > war()->getRandomEndTime() && now < war()->getBattleTime()) changeStatus();
    else if (now > war()->getBattleTime()) unschedule(schedule_selector(QZ_LayerUnionWar::tickToResult));
}

void QZ_LayerUnionWar::onCloseClick(engine::Ref*) { popLayer(false); }

// The member list's size against signNeedNum ("50000024" with the number when short).
void QZ_LayerUnionWar::onSignClick(engine::Ref*) {
    QZ_UnionWarDataManager* data = war();
    // m_canSign dates from the last redraw, while the signed flag is read fresh, so a tap between
    // a successful sign-up and the redraw sends no second request.
    if (data->getIsSign() || !m_canSign) return;
    // Checked here before anything is sent: with 20 needed, 19 members get the text with the
    // number and 20 go through.
    if (QZ_GuildDataManager::getInstance()->getGuildMemberArray()->count() < data->getSignNeedNum()) {
        GuildScreenKit::toastText(QZ_Format::fillKey("50000024", data->getSignNeedNum()));
        return;
    }
    GuildPrompts::wait(kWait);
    data->cs_family_fight_sign();
}

void QZ_LayerUnionWar::onReportClick(engine::Ref*) {
    GuildPrompts::wait(kWait);
    // The answer comes back as kRecordListReply and is opened by onServerMsgRecv.
    war()->cs_family_get_fight_record_list();
}

// 13504: u8 result (0-3: "50000025" + result; 4: signed, "50000106"; 5 up: "50000024" + result);
// a refusal after the pairing ended closes the screen silently. 13516: the report list. 13524:
// redraw.
void QZ_LayerUnionWar::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    // The buffer goes to the report still unread by this method, and since no phase or flag has
    // changed, no redraw is asked for.
    if (number == UnionWarMsg::kRecordListReply) {
        UnionWarKit::openReport(this, buffer);
        return;
    }
    dirty();
    // A sign-up state message is finished with the redraw; only the reply to a sign-up carries the
    // result read below.
    if (number != UnionWarMsg::kSignReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    GuildPrompts::removeAll();
    if (result != 1 && GuildScreenKit::now() > war()->getRandomEndTime()) {
        popLayer(false);
        return;
    }
    // The keys run on without a gap although 4 has a text of its own: results 0 to 3 give 50000025
    // to 50000028, and 5 gives 50000024 + 5 = 50000029. That is why the last branch starts from a
    // base one lower.
    if (result <= 3) {
        GuildPrompts::toastKey(50000025u + result);
    } else if (result == 4) {
        // Sets the flag in the shared war data, which onResetWnd reads for the signed mark and
        // onSignClick for refusing another sign-up.
        war()->setIsSign(true);
        GuildPrompts::toast("50000106");
    } else {
        GuildPrompts::toastKey(50000024u + result);
    }
}
