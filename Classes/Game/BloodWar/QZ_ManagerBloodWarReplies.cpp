// The manager's reading of every reply and push of the mode. Fields cut off by the end of a
// message read as 0; a list entry cut by it is dropped.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarWire.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

using namespace BloodWarIds;

namespace {

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

// The leading result byte; 0 when the reply is empty.
uint8_t result(ReplyReader& r) { return r.get<uint8_t>(); }

}  // namespace

void QZ_ManagerBloodWar::post(int layer) {
    engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer, engine::Integer::create(layer));
}

void QZ_ManagerBloodWar::onReply(uint16_t number, SerBuffer* buffer) {
    message()->removeALLMessage();
    engine::log("msg id :%d", number);
    ReplyReader r(buffer);
    switch (number) {
        case kActivityStatusReply: sc_blood_activityStatus(r); break;
        case kBaseInfoReply: sc_blood_baseInfo(r); break;
        case kSignReply: sc_blood_sign(r); break;
        // u8 result; 1: u16 n + n generals offered.
        case kRandomGersReply:
            if (result(r) == 1) BloodWarWire::readGerList(r, m_randomGerArr);
            break;
        case kChooseGerReply: sc_blood_chooseGer(r); break;
        // u8 result; 1: u16 n + n skill ids offered.
        case kRandomSkillsReply:
            if (result(r) == 1) BloodWarWire::readSkillList(r, m_randomSkillVec);
            break;
        case kChooseSkillReply: sc_blood_chooseSkill(r); break;
        // u8 result; 1: u16 n + n x (u16 id, u16 purchases left).
        case kBuffListReply:
            if (result(r) == 1) BloodWarWire::readShopList(r, m_buffArr);
            break;
        case kItemListReply:
            if (result(r) == 1) BloodWarWire::readShopList(r, m_itemArr);
            break;
        // u8 result and nothing more: the screens react.
        case kBuyBuffReply:
        case kBuyItemReply:
        case kBindSkillReply:
        case kUnbindSkillReply:
        case kChangePositionReply: break;
        case kStartMatchReply: sc_blood_startMatch(r); break;
        case kCancelMatchReply: sc_blood_cancelMatch(r); break;
        case kFightInfoPush: sc_blood_fightInfo(r); break;
        case kViewBattleListReply: sc_blood_viewBattleList(r); break;
        case kViewReplayReply: sc_blood_viewReplay(r); break;
        // u8 result; 1: u32 not used, u16 n + n reward blocks.
        case kRandomRewardReply:
        case kWinRewardReply: {
            if (result(r) != 1) break;
            engine::Array* list = number == kRandomRewardReply ? m_randomRewardArr : m_winRewardArr;
            list->removeAllObjects();
            r.skip(4);
            BloodWarWire::readRewardBlocks(r, list);
            break;
        }
        // u8 open state, u64 time (not used).
        case kEventStatusPush: setOpenState(result(r)); break;
        // u16 n + n generals.
        case kRandomGersPush: BloodWarWire::readGerList(r, m_randomGerArr); break;
        case kChooseGersPush: BloodWarWire::readGerList(r, m_chooseGerArr); break;
        // u16 n + n skill ids.
        case kRandomSkillsPush: BloodWarWire::readSkillList(r, m_randomSkillVec); break;
        case kChooseSkillsPush: BloodWarWire::readSkillList(r, m_chooseSkillVec); break;
        // u16 n + n line-up entries.
        case kLineUpPush: BloodWarWire::readLineUp(r, m_choiceArr); break;
        // u32 score, u32 cash.
        case kScoreCashPush:
            setScore(r.get<uint32_t>());
            setCash(r.get<uint32_t>());
            break;
        case kRoleStatePush: sc_blood_roleState(r); break;
        default: break;
    }
}

// 20202: u8 open state (no result byte); only for 1: u64 time (not used), u16 need level.
void QZ_ManagerBloodWar::sc_blood_activityStatus(ReplyReader& r) {
    setOpenState(r.get<uint8_t>());
    if (getOpenState() != kOpen) return;
    r.skip(8);
    setBWNeedLevel(r.get<uint16_t>());
}

// 20204: u8 result; 1: u8 compete state, u16 sale price, u16 ticket id, u16 ticket price, u8 buy
// state, u32 score, u32 cash, u32 score cost, u8 and u32 not used, u8 wins, u8 losses, generals
// offered, u16 n + n skill ids offered, generals picked, u16 n + n skill ids picked, line-up.
// Whatever the result, the state held then opens its sub-screen; states 1 and 2 ask for offers.
void QZ_ManagerBloodWar::sc_blood_baseInfo(ReplyReader& r) {
    if (result(r) == 1) {
        m_prevCompeteState = m_competeState;
        setCompeteState(r.get<uint8_t>());
        setSalePrice(r.get<uint16_t>());
        setTicketID(r.get<uint16_t>());
        setTicketPrice(r.get<uint16_t>());
        setBuyState(r.get<uint8_t>() != 0);
        setScore(r.get<uint32_t>());
        setCash(r.get<uint32_t>());
        setScoreCost(r.get<uint32_t>());
        r.skip(1 + 4);
        setCurWin(r.get<uint8_t>());
        setCurLose(r.get<uint8_t>());
        BloodWarWire::readGerList(r, m_randomGerArr);
        BloodWarWire::readSkillList(r, m_randomSkillVec);
        BloodWarWire::readGerList(r, m_chooseGerArr);
        BloodWarWire::readSkillList(r, m_chooseSkillVec);
        BloodWarWire::readLineUp(r, m_choiceArr);
    }
    post(m_competeState);
    if (m_competeState == kLayerPickGers) cs_blood_randomGers();
    else if (m_competeState == kLayerPickSkills) cs_blood_randomSkills();
}

// 20207: u8 result; 2 to 5 show their texts.
void QZ_ManagerBloodWar::sc_blood_sign(ReplyReader& r) {
    static const char* const kTexts[] = {"90000215", "90000216", "90000217", "90000218"};
    uint8_t code = result(r);
    if (code >= 2 && code <= 5) message()->showMessage(QZ_TextMgr::getText(kTexts[code - 2]).c_str());
}

// 20214: u8 result; 1: u64 (not used). Another offer while at most 9 generals are picked.
void QZ_ManagerBloodWar::sc_blood_chooseGer(ReplyReader& r) {
    if (result(r) != 1) return;
    if (m_chooseGerArr.count() < kMaxChooseGers) cs_blood_randomGers();
}

// 20219: u8 result; 1: u16 (not used). Another offer while fewer than 5 skills are picked.
void QZ_ManagerBloodWar::sc_blood_chooseSkill(ReplyReader& r) {
    if (result(r) != 1) return;
    if (static_cast<int>(m_chooseSkillVec.size()) < kMaxChooseSkills) cs_blood_randomSkills();
}

// 20239: u8 result; 1: u16 average match time.
void QZ_ManagerBloodWar::sc_blood_startMatch(ReplyReader& r) {
    if (result(r) != 1) return;
    setMatchState(1);
    setAvgMatchTime(r.get<uint16_t>());
}

// 20241: u8 result.
void QZ_ManagerBloodWar::sc_blood_cancelMatch(ReplyReader& r) {
    if (result(r) == 1) setMatchState(0);
}

// 20242 (push): u8 compete result, u16 n + n fight entries. Posts 6 once every fight was read.
void QZ_ManagerBloodWar::sc_blood_fightInfo(ReplyReader& r) {
    setMatchState(0);
    setCompeteResult(r.get<uint8_t>());
    setCurFightIndex(0);
    m_fightArr.clear();
    if (!BloodWarWire::readFights(r, m_fightArr, kLiveFightType)) return;
    post(kLayerReady);
}

// 20245: u8 result; 1: u16 n + n reports.
void QZ_ManagerBloodWar::sc_blood_viewBattleList(ReplyReader& r) {
    if (result(r) != 1) return;
    uint16_t n = 0;
    r.u16(n);
    m_replayArr.clear();
    for (auto list = r.entries(n, BloodWarWire::kReportBytes); list.next();) {
        bwRePlayItem* item = BloodWarWire::readReport(r, kLiveFightType);
        if (!item) return;
        m_replayArr.adopt(item);
    }
}

// 20248: u8 result; 1: u16 n + n reports, each replacing the replay item (the last one stays).
void QZ_ManagerBloodWar::sc_blood_viewReplay(ReplyReader& r) {
    if (result(r) != 1) return;
    setCurReplayIndex(0);
    setReplayItem(nullptr);
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, BloodWarWire::kReportBytes); list.next();) {
        bwRePlayItem* item = BloodWarWire::readReport(r, kReplayFightType);
        if (!item) return;
        setReplayItem(item);
        item->release();
    }
}

// 20260 (push): u8 compete state, u8 and u32 not used, u8 wins, u8 losses.
void QZ_ManagerBloodWar::sc_blood_roleState(ReplyReader& r) {
    m_prevCompeteState = m_competeState;
    setCompeteState(r.get<uint8_t>());
    r.skip(1 + 4);
    setCurWin(r.get<uint8_t>());
    setCurLose(r.get<uint8_t>());
    roleStateChanged(m_prevCompeteState, m_competeState);
}

void QZ_ManagerBloodWar::roleStateChanged(int32_t previous, int32_t now) {
    if (previous == 0 && now == 1) {
        post(kLayerPickGers);
        cs_blood_randomGers();
    } else if (previous == 1 && now == 2) {
        cs_blood_randomSkills();
    } else if (previous == 2 && now == 3) {
        post(kLayerCompose);
    } else if (previous > 2 && now == 0) {
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        if (!main) {
            engine::log("bloodwar: the run closed without a main scene");
            return;
        }
        main->enterLayer(kPvpGroup, kBloodWarScreen, false);
        if (m_winRewardArr->empty()) return;
        QZ_LayerWindow* under = main->getSubLayer();
        // The popup takes the copied list over; the values are the manager's no more.
        engine::Array* values = engine::Array::createWithArray(m_winRewardArr);
        values->retain();
        m_winRewardArr->removeAllObjects();
        QZ_LayerMultiBoxShow* popup = QZ_LayerMultiBoxShow::create(values, false);
        if (popup && under) under->pushLayer(popup, false);
        else engine::log("bloodwar: no screen for the win reward");
    }
}
