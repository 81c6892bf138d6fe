#include "Game/Arena/QZ_DataExtreme.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

using namespace ExtremeIds;

namespace {
constexpr float kWaitSeconds = 5.0f;
constexpr float kSlideSeconds = 0.2f;
// u16 id, u8 type, u8 position, u32 end, u32 duration.
constexpr uint32_t kBoxBytes = 2 + 1 + 1 + 4 + 4;
// u16 rank, u32 role, u16 server, two strings, u64 power, u8 head, u16 score, u8 division, u16 level.
constexpr uint32_t kRankBytes = 2 + 4 + 2 + 2 + 2 + 8 + 1 + 2 + 1 + 2;
// u64 id, string, u16 rank, u16 server, string, u16 rank, u16 server, u8 winner.
constexpr uint32_t kReplayBytes = 8 + 2 + 2 + 2 + 2 + 2 + 2 + 1;
const char* const kEmptyRow = "Error: explore empty item in templete.";

void waitMask() { QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds); }

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// The toast that a reply's result 1 shows, or none.
const char* failureText(uint16_t number) {
    switch (number) {
        case kMatchReply: return "60000244";
        case kCancelReply:
        case kRankReply:
        case kReplayListReply:
        case kBoxOpenReply:
        case kForceNeedReply: return "60000245";
        case kReplayViewReply: return "60000200";
        case kBoxForceReply: return "60000069";
        case kUnlockReply: return "60000265";
        default: return nullptr;
    }
}

// Missing fields read as zero (a cut reply leaves the rest of the record zeroed).
BoxWinInfo readBox(ReplyReader& r) {
    BoxWinInfo box;
    box.BoxId = r.get<uint16_t>();
    box.BoxType = r.get<uint8_t>();
    box.BoxPos = r.get<uint8_t>();
    box.BoxTime = r.get<uint32_t>();
    box.BoxOpenTime = r.get<uint32_t>();
    return box;
}

void logName(const std::string& name) { engine::log("datastr ------------: %s", name.c_str()); }

ExtremeRankInfo readRank(ReplyReader& r) {
    ExtremeRankInfo e;
    e.Rank = r.get<uint16_t>();
    e.RoleId = r.get<uint32_t>();
    e.ServerId = r.get<uint16_t>();
    r.str(e.Name);
    logName(e.Name);
    r.str(e.FamilyName);
    e.FightPower = r.get<uint64_t>();
    e.Head = r.get<uint8_t>();
    e.Score = r.get<uint16_t>();
    e.Division = r.get<uint8_t>();
    e.Level = r.get<uint16_t>();
    return e;
}

uint32_t serverTime() { return SocketClient::getInstance()->getServerTime(); }
}  // namespace

QZ_DataExtreme::QZ_DataExtreme()
    : QZ_ManagerSingleton("QZ_DataExtreme",
                          {kInfoReply, kMatchReply, kCancelReply, kRankReply, kReplayListReply, kReplayViewReply,
                           kBoxOpenReply, kForceNeedReply, kBoxForceReply, kFightPush, kWinBoxPush, kUnlockReply,
                           kStarCountPush, kWinBoxRemovedPush, kStarBoxPush, kFreeBoxPush}) {
    reloadTables();
}

// --- tables

namespace {
// Each element of that name under the root makes a row filled by fill(cursor, row); a childless
// element is logged and skipped.
template <class Row, class Fill>
std::vector<Row> readRows(const xmlNode* root, const char* name, Fill fill) {
    std::vector<Row> rows;
    for (xmlNode* element : QZ_XmlElements(root, name)) {
        QZ_XmlChildCursor c(element);
        if (c.done()) {
            engine::log("%s", kEmptyRow);
            continue;
        }
        Row row;
        fill(c, row);
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

// "rank" rows: needscore, badge, badge1, title, rewardid1, rewardnum1 ... rewardid8, rewardnum8,
// taken in that order (a child out of order or unknown ends the row, which is still kept).
std::vector<ExtremeInfoTemplete> QZ_DataExtreme::readExtremeInfo(const xmlNode* root) {
    return readRows<ExtremeInfoTemplete>(root, "rank", [](QZ_XmlChildCursor& c, ExtremeInfoTemplete& row) {
        c.take("needscore", row.needScore);
        c.take("badge", row.PicName);
        c.take("badge1", row.TitlePic);
        c.take("title", row.Title);
        for (size_t i = 0; i < row.rewards.size(); ++i) {
            std::string n = std::to_string(i + 1);
            c.take(("rewardid" + n).c_str(), row.rewards[i].PropId);
            c.take(("rewardnum" + n).c_str(), row.rewards[i].Number);
        }
    });
}

// "box" rows: type, name, badge, rewardid1, rewardnum1, rewardid2, rewardnum2, in that order.
std::vector<WinBoxTemplete> QZ_DataExtreme::readWinBoxInfo(const xmlNode* root) {
    return readRows<WinBoxTemplete>(root, "box", [](QZ_XmlChildCursor& c, WinBoxTemplete& row) {
        c.take("type", row.Type);
        c.take("name", row.Name);
        c.take("badge", row.Pic);
        c.take("rewardid1", row.rewards[0].TypeId);
        c.take("rewardnum1", row.rewards[0].Name);
        c.take("rewardid2", row.rewards[1].TypeId);
        c.take("rewardnum2", row.rewards[1].Name);
    });
}

void QZ_DataExtreme::reloadTables() {
    m_divisions.clear();
    m_winBoxRows.clear();
    QZ_XmlDoc divisions = QZ_XmlReader::load(kDivisionTable);
    if (!divisions) engine::log("initExtremeInfoTemplete failed.");
    else m_divisions = readExtremeInfo(QZ_XmlReader::root(divisions));
    QZ_XmlDoc boxes = QZ_XmlReader::load(kWinBoxTable);
    if (!boxes) engine::log("initWinBoxInfoTemplete failed.");
    else m_winBoxRows = readWinBoxInfo(QZ_XmlReader::root(boxes));
}

// --- requests

void QZ_DataExtreme::cs_extreme_info() {
    waitMask();
    sendEmptyRequest(kInfoRequest);
}

void QZ_DataExtreme::cs_extreme_match() {
    waitMask();
    sendEmptyRequest(kMatchRequest);
}

void QZ_DataExtreme::cs_extreme_matchCancel() {
    waitMask();
    sendEmptyRequest(kCancelRequest);
}

void QZ_DataExtreme::cs_extreme_rank() {
    waitMask();
    sendEmptyRequest(kRankRequest, kRankReply);
}

void QZ_DataExtreme::cs_extreme_replay() {
    waitMask();
    sendEmptyRequest(kReplayListRequest, kReplayListReply);
}

void QZ_DataExtreme::cs_extreme_replayView(uint64_t replayId) {
    waitMask();
    sendRequestWith(kReplayViewRequest, [replayId](SerBuffer* b) { b->WriteUINT64(replayId); });
}

void QZ_DataExtreme::cs_extreme_boxOpen(uint8_t kind, uint8_t position) {
    waitMask();
    sendRequestWith(kBoxOpenRequest, [kind, position](SerBuffer* b) {
        b->WriteUINT8(kind);
        b->WriteUINT8(position);
    });
}

void QZ_DataExtreme::cs_extreme_forceNeed(uint8_t position) {
    waitMask();
    sendByteRequest(kForceNeedRequest, position);
}

void QZ_DataExtreme::cs_extreme_boxForce(uint8_t position) {
    waitMask();
    sendByteRequest(kBoxForceRequest, position);
}

void QZ_DataExtreme::cs_extreme_boxWin_unLock(uint8_t position) {
    m_pendingUnlockPos = position;
    waitMask();
    sendByteRequest(kUnlockRequest, position);
}

void QZ_DataExtreme::setReplayInfo(const std::string& attackName, const std::string& defenceName, uint64_t replayId) {
    m_replayAtkName = attackName;
    m_replayDefName = defenceName;
    m_replayReplayId = replayId;
}

// --- look-ups

const BoxWinInfo* QZ_DataExtreme::getBoxWinInfoByPos(int32_t position) const {
    for (const BoxWinInfo& box : m_winBoxes)
        if (box.BoxPos == position) return &box;
    engine::log("can not find this box");
    return nullptr;
}

const WinBoxTemplete* QZ_DataExtreme::getWinBoxById(int32_t id) const {
    for (const WinBoxTemplete& row : m_winBoxRows)
        if (row.Type == id) return &row;
    engine::log("can not find this winbox");
    return nullptr;
}

int32_t QZ_DataExtreme::checkPosWinBoxOpening() const {
    uint32_t now = serverTime();
    for (const BoxWinInfo& box : m_winBoxes)
        if (box.BoxTime != 0 && box.BoxTime > now) return box.BoxPos;
    engine::log("no box is openiong");
    return -1;
}

int32_t QZ_DataExtreme::divisionIndex(int32_t score) const {
    return static_cast<int32_t>(std::count_if(m_divisions.begin(), m_divisions.end(),
                                              [score](const ExtremeInfoTemplete& row) { return row.needScore <= score; }));
}

const ExtremeInfoTemplete* QZ_DataExtreme::divisionByScore(int32_t score) const {
    const ExtremeInfoTemplete* found = nullptr;
    for (const ExtremeInfoTemplete& row : m_divisions)
        if (row.needScore <= score) found = &row;
    return found;
}

std::string QZ_DataExtreme::getTitleByScore(int32_t score) const {
    const ExtremeInfoTemplete* row = divisionByScore(score);
    return row ? row->Title : std::string();
}

std::string QZ_DataExtreme::getTitlePicByScore(int32_t score) const {
    const ExtremeInfoTemplete* row = divisionByScore(score);
    return row ? row->TitlePic : std::string();
}

std::string QZ_DataExtreme::getHuiZhangByScore(uint16_t score) const {
    const ExtremeInfoTemplete* row = divisionByScore(score);
    return row ? row->PicName : std::string();
}

// --- replies

void QZ_DataExtreme::onReply(uint16_t number, SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    if (const char* key = failureText(number)) {
        uint8_t result = 0;
        r.u8(result);
        if (result == 1) toast(key);
        if (result != 0) return;
    }
    switch (number) {
        case kInfoReply: sc_extreme_info(r); break;
        case kRankReply: sc_extreme_rank(r); break;
        case kReplayListReply: sc_extreme_replay(r); break;
        case kReplayViewReply: sc_extreme_replayView(r); break;
        case kFightPush: sc_extreme_fight(r); break;
        case kWinBoxPush: sc_extreme_boxWin(r); break;
        case kUnlockReply: sc_extreme_unlock(r); break;
        case kStarCountPush: m_starBox.StarCoutn = r.get<uint8_t>(); break;
        case kWinBoxRemovedPush: sc_extreme_boxRemoved(r); break;
        case kStarBoxPush:
            m_starBox.IsDraw = r.get<uint8_t>();
            m_starBox.StarCoutn = r.get<uint8_t>();
            m_starBox.BoxTime = r.get<uint32_t>();
            m_starBox.Need = r.get<uint8_t>();
            break;
        case kFreeBoxPush:
            m_freeBox.BoxCount = r.get<uint8_t>();
            m_freeBox.BoxTime = r.get<uint32_t>();
            break;
        default: break;  // the results of 16807, 16809, 16819, 16821, 16823 are all the manager reads
    }
}

// 16802: u8 closed flag (non-zero: the mode cannot be entered), u16 score, u8 division, u16 count,
// count x (u16 box id, u8 box type, u8 position, u32 unlock end, u32 unlock duration), u8 free
// boxes ready, u32 free-box time, u8 star box drawable, u8 star count, u32 star-box time, u8 stars
// needed, u32 end time. Missing fields read as zero.
void QZ_DataExtreme::sc_extreme_info(ReplyReader& r) {
    m_isOpen = r.get<uint8_t>() != 0;
    m_score = r.get<uint16_t>();
    m_division = r.get<uint8_t>();
    m_winBoxes.clear();
    uint16_t count = r.get<uint16_t>();
    for (uint32_t i : r.entries(count, kBoxBytes)) {
        (void)i;
        m_winBoxes.push_back(readBox(r));
    }
    m_freeBox.BoxCount = r.get<uint8_t>();
    m_freeBox.BoxTime = r.get<uint32_t>();
    m_starBox.IsDraw = r.get<uint8_t>();
    m_starBox.StarCoutn = r.get<uint8_t>();
    m_starBox.BoxTime = r.get<uint32_t>();
    m_starBox.Need = r.get<uint8_t>();
    m_endTime = r.get<uint32_t>();
}

// 16811 after its result 0: u16 count, count x (u16 rank, u32 role id, u16 server id, string name,
// string family name, u64 fight power, u8 head, u16 score, u8 division, u16 level), then the own
// entry in the same layout.
void QZ_DataExtreme::sc_extreme_rank(ReplyReader& r) {
    m_rankList.clear();
    uint16_t count = r.get<uint16_t>();
    for (uint32_t i : r.entries(count, kRankBytes)) {
        (void)i;
        m_rankList.push_back(readRank(r));
    }
    m_ownRank = readRank(r);
}

// 16814 after its result 0: u16 count, count x (u64 replay id, string attacker name, u16 attacker
// rank, u16 attacker server, string defender name, u16 defender rank, u16 defender server, u8
// winner: 0 attacker, 1 defender).
void QZ_DataExtreme::sc_extreme_replay(ReplyReader& r) {
    m_replayList.clear();
    uint16_t count = r.get<uint16_t>();
    for (uint32_t i : r.entries(count, kReplayBytes)) {
        (void)i;
        ExtremeReplayInfo e;
        e.ReplayId = r.get<uint64_t>();
        r.str(e.AttackName);
        logName(e.AttackName);
        e.AttackRank = r.get<uint16_t>();
        e.AttackServer = r.get<uint16_t>();
        r.str(e.DefenceName);
        logName(e.DefenceName);
        e.DefenceRank = r.get<uint16_t>();
        e.DefenceServer = r.get<uint16_t>();
        e.Winner = r.get<uint8_t>();
        m_replayList.push_back(std::move(e));
    }
}

// 16817 after its result 0: the fight record, played with the stored replay's names.
void QZ_DataExtreme::sc_extreme_replayView(ReplyReader& r) { playFight(r); }

// 16824 (push): string attacker name, string defender name, u64 replay id, the fight record, u16
// new score. The score is stored once the fight scene is up; a cut reply keeps the old one.
void QZ_DataExtreme::sc_extreme_fight(ReplyReader& r) {
    std::string attack, defence;
    r.str(attack);
    r.str(defence);
    uint64_t replayId = r.get<uint64_t>();
    setReplayInfo(attack, defence, replayId);
    playFight(r);
    r.u16(m_score);
}

// The fight record as type 21, with the defender's name first (the plate the scene labels as the
// attacker's), the replay id, table 0 and replay type 13, slid in from the right.
void QZ_DataExtreme::playFight(ReplyReader& r) {
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_DataExtreme::playFight");
    if (!fight) return;
    fight->fightType = kFightType;
    engine::Scene* scene = QZ_SceneGame::scene(fight, m_replayDefName.c_str(), m_replayAtkName.c_str(),
                                               m_replayReplayId, 0, kReplayType);
    if (scene)
        engine::Director::getInstance()->pushScene(
            scene, engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideSeconds));
}

// 16825 (push): one held box as in 16802; it replaces the first box at its position and goes to
// the end of the list.
void QZ_DataExtreme::sc_extreme_boxWin(ReplyReader& r) {
    BoxWinInfo box = readBox(r);
    auto same = std::find_if(m_winBoxes.begin(), m_winBoxes.end(),
                             [&box](const BoxWinInfo& held) { return held.BoxPos == box.BoxPos; });
    if (same != m_winBoxes.end()) m_winBoxes.erase(same);
    m_winBoxes.push_back(box);
}

// 16827 after its result 0: u32 unlock end time, set on the box at the pending unlock position.
void QZ_DataExtreme::sc_extreme_unlock(ReplyReader& r) {
    uint32_t end = r.get<uint32_t>();
    for (BoxWinInfo& box : m_winBoxes)
        if (box.BoxPos == m_pendingUnlockPos) {
            box.BoxTime = end;
            return;
        }
    engine::log("box pos error");
}

// 16830 (push): u8 position; every held box there is removed.
void QZ_DataExtreme::sc_extreme_boxRemoved(ReplyReader& r) {
    uint8_t position = r.get<uint8_t>();
    m_winBoxes.erase(std::remove_if(m_winBoxes.begin(), m_winBoxes.end(),
                                    [position](const BoxWinInfo& box) { return box.BoxPos == position; }),
                     m_winBoxes.end());
}
