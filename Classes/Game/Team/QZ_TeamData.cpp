/*
 * Keeps the player's line-up in one shared object, takes in the server's replies about it and
 * answers who stands where. The first getInstance builds the records and tables and registers the
 * object for its reply numbers; the destructor undoes this. A reply enters through
 * onServerMsgRecv, which hands the buffer to the handler for its number, and the look-ups read the
 * records. Indexes are 0-based, and "not found" differs by method (null, 9, -1, 0 or all ones), so
 * a caller must test for the right one.
 */
#include "Game/Team/QZ_TeamData.h"

#include "Common/SerBuffer.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/TeamWire.h"
#include "platform/PlatformLog.h"

using namespace team_ids;

namespace {
QZ_TeamData* g_team = nullptr;
}  // namespace

QZ_TeamData* QZ_TeamData::getInstance() {
    // g_team is set after the constructor has returned, so nothing the constructor calls may use
    // getInstance: it would still find null and start a second object.
    if (!g_team) g_team = new QZ_TeamData();
    return g_team;
}

void QZ_TeamData::destroyInstance() { engine::safeRelease(g_team); }

bool QZ_TeamData::exists() { return g_team != nullptr; }

// One list serves both registering and unregistering, so the two cannot drift apart. A number
// added here also needs a case in onServerMsgRecv, or its reply falls to the default branch, as
// kSpareSaveReply does.
const std::vector<uint16_t>& QZ_TeamData::replyNumbers() {
    static const std::vector<uint16_t> numbers = {
        kGerPosListReply,        kLieuPosListReply,     kLieuInfoListReply,         kLieuTieInfoReply,
        kGerStandupReply,        kGerMovePosReply,      kGerViewOtherReply,         kGerRefreshPower,
        kGerViewOtherDtlReply,   kLieuUntieReply,       kLieuStandupReply,          kLieuMovePosReply,
        kLieuLockCloReply,       kLieuUnlockCloReply,   kLieuRefreshCloReply,       kLieuRefreshFreetimesReply,
        kSelectRefreshInfoReply, kGiveupRefreshInfoReply, kReinPosInfoReply,        kReinActivePosReply,
        kReinRefreshSkillReply,  kSpareSaveReply,       kSpareViewReply,            kSpareEquipReply};
    return numbers;
}

QZ_TeamData::QZ_TeamData()
    : m_pLiBoxArray(engine::Array::create()), m_pFightCoverArray(engine::Array::create()) {
    // create returns an array that the autorelease pool will release, so this reference keeps it
    // alive until the destructor gives it back.
    m_pLiBoxArray->retain();
    m_pFightCoverArray->retain();
    for (int i = 0; i < kLieutenantRecords; ++i) m_pLieutenantArray.push_back(new LieutenantData());
    m_pBatRefreshArray = engine::Array::create();
    m_pBatRefreshArray->retain();
    initLiboxTemplete();
    initBoxes();
    initBoxes2();
    initAssisSkills();
    initGerAssisDestiny();
    initFightPowerToAddMap();
    // Registration comes last, so the records and tables are in place before a reply can reach
    // this object.
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_TeamData::onServerMsgRecv),
                                                             this);
}

QZ_TeamData::~QZ_TeamData() {
    for (TeamDataStruct& record : m_pTeamPos) record.clear();
    for (SpareTeamStruct& spare : m_pSpareTeam) spare.clear();
    for (LieutenantData*& li : m_pLieutenantArray) engine::safeRelease(li);
    m_pLieutenantArray.clear();
    for (engine::Array* array : {m_pLiBoxArray, m_pFightCoverArray, m_pBatRefreshArray}) {
        array->removeAllObjects();
        array->release();
    }
    // Without a live socket client the numbers are not unregistered, which keeps a late teardown
    // from calling SocketManager::getInstance.
    if (SocketClient::isAlive())
        for (uint16_t number : replyNumbers()) SocketManager::getInstance()->unregisterResponseObject(number, this);
}

// Reads the number after the frame head and calls that number's handler; 17202 and any number
// not listed are read up to their number and dropped.
void QZ_TeamData::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
    case kGerStandupReply: sc_ger_standup(b); break;
    case kGerMovePosReply: sc_ger_move_pos(b); break;
    case kGerPosListReply: sc_ger_pos_list(b); break;
    case kGerViewOtherReply: sc_ger_view_other(b); break;
    case kGerRefreshPower: sc_ger_refresh_power(b); break;
    case kGerViewOtherDtlReply: sc_ger_view_other_dtl(b); break;
    case kLieuPosListReply: sc_ger_lieu_pos_list(b); break;
    case kLieuStandupReply: sc_ger_lieu_standup(b); break;
    case kLieuUntieReply: sc_ger_lieu_untie(b); break;
    case kLieuInfoListReply: sc_ger_lieu_info_list(b); break;
    case kLieuMovePosReply: sc_ger_lieu_move_pos(b); break;
    case kLieuLockCloReply: sc_ger_lieu_lock_clo(b); break;
    case kLieuUnlockCloReply: sc_ger_lieu_unlock_clo(b); break;
    case kLieuRefreshCloReply: sc_ger_lieu_refresh_clo(b); break;
    case kLieuTieInfoReply: sc_ger_lieu_tie_info(b); break;
    case kLieuRefreshFreetimesReply: sc_ger_lieu_refresh_freetimes(b); break;
    case kSelectRefreshInfoReply: sc_ger_select_refresh_info(b); break;
    case kGiveupRefreshInfoReply: sc_ger_giveup_refresh_info(b); break;
    case kReinPosInfoReply: sc_reinforcements_pos_info(b); break;
    case kReinActivePosReply: sc_reinforcements_active_pos(b); break;
    case kReinRefreshSkillReply: sc_reinforcements_refresh_skill(b); break;
    case kSpareViewReply: sc_spare_view(b); break;
    case kSpareEquipReply: sc_spare_itemSpareEquip(b); break;
    default: break;
    }
}

// ---------------------------------------------------------------- records by index

TeamDataStruct* QZ_TeamData::getTeamPos(int index) {
    // The pointer stands for a position, not a general: records are exchanged whole, so after a
    // move the same pointer shows whoever stands there now. To follow one general, keep its id.
    return index >= 0 && index < kPositions ? &m_pTeamPos[index] : nullptr;
}

LieutenantData* QZ_TeamData::getLieutenantData(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_pLieutenantArray.size()) return nullptr;
    return m_pLieutenantArray[static_cast<size_t>(index)];
}

GerAssisPosData* QZ_TeamData::getAssisPosData(int index) {
    return index >= 0 && index < kAssisPositions ? &m_pAssisPos[index] : nullptr;
}

const GerAssisPosData* QZ_TeamData::getAssisPosData(int index) const {
    return index >= 0 && index < kAssisPositions ? &m_pAssisPos[index] : nullptr;
}

SpareTeamStruct* QZ_TeamData::getSpareTeam(int index) {
    return index >= 0 && index < kSpareTeams ? &m_pSpareTeam[index] : nullptr;
}

// ---------------------------------------------------------------- look-ups

// The index 0-8 of the first position whose general has this id; 9 when none.
uint8_t QZ_TeamData::getGerPosByGerID(unsigned long long gerID) const {
    for (int i = 0; i < kPositions; ++i) {
        GerData* ger = m_pTeamPos[i].getGer();
        if (ger && ger->getGerID() == gerID) return static_cast<uint8_t>(i);
    }
    // The unsigned result leaves no room for -1. getTeamPos(9) gives null, but m_pTeamPos[9] lies
    // past the end, so test the result before indexing directly.
    return kPositions;
}

// The 0-based lieutenant record (of all nine) whose general has this id; -1 when none.
int QZ_TeamData::getLiPosByGerID(unsigned long long gerID) const {
    for (int i = 0; i < kLieutenantRecords; ++i) {
        LieutenantData* li = getLieutenantData(i);
        if (li && li->getGer() && li->getGer()->getGerID() == gerID) return i;
    }
    return -1;
}

// On a position or in lieutenant slots 1-6, compared by id.
bool QZ_TeamData::checkInTeam(GerData* ger) const {
    if (!ger) return false;
    uint64_t id = ger->getGerID();
    for (const TeamDataStruct& record : m_pTeamPos)
        if (record.getGer() && record.getGer()->getGerID() == id) return true;
    // Records 6-8 are left out here, though getLiPosByGerID searches them as well, so an index
    // from there does not prove that the general is in the team.
    for (int i = 0; i < kLieutenantSlots; ++i) {
        LieutenantData* li = getLieutenantData(i);
        if (li && li->getGer() && li->getGer()->getGerID() == id) return true;
    }
    return false;
}

bool QZ_TeamData::checkOnlyInSpareTeam(GerData*) const { return false; }

// A type the generals' table does not know answers !flag; otherwise whether a battle position
// holds a general of that type.
bool QZ_TeamData::IsFindInTeam(int gerTypeID, bool flag) const {
    if (!QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(gerTypeID))) return !flag;
    // Generals in the assistant positions 6-8 do not count here, unlike in checkInTeam.
    for (int i = 0; i < kBattlePositions; ++i) {
        GerData* ger = m_pTeamPos[i].getGer();
        if (ger && ger->getGerTypeID() == gerTypeID) return true;
    }
    return false;
}

// The sum over all nine positions, assistants included.
uint64_t QZ_TeamData::getFightPower() const {
    uint64_t total = 0;
    for (const TeamDataStruct& record : m_pTeamPos)
        if (GerData* ger = record.getGer()) total += ger->getGerFightPower();
    return total;
}

uint64_t QZ_TeamData::getSpareTeamFightPower(unsigned char index) const {
    // This is the stored figure, not a sum over the spare team's members; 0 can mean a bad index
    // as well as a team without power.
    return index < kSpareTeams ? m_pSpareTeam[index].fightPower : 0;
}

void QZ_TeamData::formatFightPower(uint64_t power, std::string& out) const { out = std::to_string(power); }

// Battle positions a role of that level may fill.
int QZ_TeamData::getLimitGerByLevel(int level) const {
    // Each bound already belongs to the next step: level 4 gives 3, level 5 gives 4, level 24
    // gives 5, and from level 25 on it is 6.
    if (level < 5) return 3;
    if (level < 15) return 4;
    if (level < 25) return 5;
    return 6;
}

int QZ_TeamData::getLimitGer() const { return getLimitGerByLevel(QZ_RoleData::getInstance()->getLevel()); }

// The role level at which battle index 0-5 opens; 99 for any other index.
int QZ_TeamData::getLimitLevelByIndex(int index) const {
    // A table of its own, not derived from the steps in getLimitGerByLevel; a change to one does
    // not carry over to the other.
    static const int kLevels[kBattlePositions] = {1, 2, 5, 10, 20, 30};
    return index >= 0 && index < kBattlePositions ? kLevels[index] : 99;
}

// With all six battle positions empty, shows the one-button box and answers true.
bool QZ_TeamData::isTeamNone() const {
    // The question has a visible side effect, so ask it where the player should be told that
    // nobody fights. A general in an assistant position does not prevent the box.
    for (int i = 0; i < kBattlePositions; ++i)
        if (m_pTeamPos[i].getGer()) return false;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000400").c_str(),
                                                QZ_TextMgr::getText("30000399").c_str(),
                                                QZ_TextMgr::getText("30000369").c_str());
    return true;
}

// The general of the selected battle index (chosen as the first filled battle position when
// none is); all ones when there is none.
uint64_t QZ_TeamData::getSelectGerID() {
    // -1 means nothing is chosen yet. The pick is stored in m_CurIndex, so this call also changes
    // what getCurIndex returns from then on.
    if (m_CurIndex == -1) {
        for (int i = 0; i < kBattlePositions; ++i)
            if (m_pTeamPos[i].getGer()) {
                m_CurIndex = i;
                break;
            }
    }
    if (m_CurIndex < 0) {
        platform::logAssertPlace("Classes/Game/QZ_TeamData", "getSelectGerID", 2329);
        return UINT64_MAX;
    }
    // The bound is all nine positions, so a selected assistant general is found, although the
    // fallbacks search the battle positions alone.
    if (m_CurIndex < kPositions)
        if (GerData* ger = m_pTeamPos[m_CurIndex].getGer()) return ger->getGerID();
    // Reached when the chosen position is empty or past the last one. The fallback leaves
    // m_CurIndex as it is: with index 3 empty and 0 and 2 filled, the id at 0 is returned and the
    // index stays 3.
    engine::log("choose no exist ger index:%d", m_CurIndex);
    for (int i = 0; i < kBattlePositions; ++i)
        if (GerData* ger = m_pTeamPos[i].getGer()) return ger->getGerID();
    return UINT64_MAX;
}

uint64_t QZ_TeamData::getRefreshPower(int index) const {
    // 0 is also the answer for a position whose power has not been pushed yet.
    return index >= 0 && index < kPositions ? m_nRefreshPower[index] : 0;
}
