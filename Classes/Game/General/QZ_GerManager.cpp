#include "Game/General/QZ_GerManager.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/GeneralText.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

using namespace general_ids;

namespace {

QZ_GerManager* g_gers = nullptr;
constexpr float kSortDelay = 0.2f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// A float truncated toward zero into T; out of range gives the nearest end, NaN gives 0.
template <class T>
T truncated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<float>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= static_cast<float>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

}  // namespace

QZ_GerManager* QZ_GerManager::getInstance() {
    if (!g_gers) g_gers = new QZ_GerManager();
    return g_gers;
}

void QZ_GerManager::destroyInstance() { engine::safeRelease(g_gers); }

bool QZ_GerManager::exists() { return g_gers != nullptr; }

const std::vector<uint16_t>& QZ_GerManager::replyNumbers() {
    static const std::vector<uint16_t> numbers = {kGerInfoReply, kGerSellReply,   kGerUpdate,     kGerUpdateExp,
                                                  kGerNew,       kGerEatReply,    kGerUpRankReply, kGerDel,
                                                  kGerInfoPage,  kGerLetterGetInfoReply, kGerOtherInfo};
    return numbers;
}

// Makes the lists, runs the table loaders (logging each failure), registers the replies and
// schedules the folded sort, paused until willSortGerDataArray.
QZ_GerManager::QZ_GerManager()
    : m_gers(engine::Array::create()),
      m_eatList(engine::Array::create()),
      m_qualityCosts(engine::Array::create()),
      m_godCosts(engine::Array::create()) {
    m_gers->retain();
    m_eatList->retain();
    m_qualityCosts->retain();
    m_godCosts->retain();
    if (!initTemplete()) engine::log("init general templete failed.");
    if (!initGerUniqueSkillConfig()) engine::log("init general unique skill failed.");
    if (!initQualityCost()) engine::log("init quality cost templete failed.");
    if (!initExp()) engine::log("init role exp failed.");
    if (!initGodCost()) engine::log("init ger god cost failed.");
    if (!initGerLetter()) engine::log("initGerLetter failed.");
    if (!initGerLetter2()) engine::log("initGerLetter2 failed.");
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : replyNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_GerManager::onServerMsgRecv), this);
    scheduler()->scheduleSelector(schedule_selector(QZ_GerManager::delaySortGerDataArray), this, kSortDelay, true);
}

QZ_GerManager::~QZ_GerManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    m_gers->release();
    m_eatList->release();
    m_qualityCosts->release();
    m_godCosts->release();
    for (auto& t : m_templates) t.second->release();
}

// ---------------------------------------------------------------- lookups

GerTemplete* QZ_GerManager::getGerTempleteByID(uint16_t typeID) const {
    auto it = m_templates.find(typeID);
    if (it != m_templates.end()) return it->second;
    engine::log("ID:%d ger not exist.", typeID);
    return nullptr;
}

GerData* QZ_GerManager::findGer(uint64_t uid) const {
    if (!uidIndexCurrent()) refreshUidIndex();
    auto it = m_uidIndex.find(uid);
    return it == m_uidIndex.end() ? nullptr : it->second;
}

// The first general of each uid wins, as a scan of the list would find it.
void QZ_GerManager::refreshUidIndex() const {
    m_uidIndex.clear();
    m_uidIndex.reserve(m_gers->count());
    m_uidIndexHasDuplicates = false;
    for (engine::Ref* r : *m_gers) {
        auto* ger = static_cast<GerData*>(r);
        if (!m_uidIndex.emplace(ger->uid(), ger).second) m_uidIndexHasDuplicates = true;
    }
    markUidIndexCurrent();
}

GerData* QZ_GerManager::getGerDataByUID(unsigned long long uid) const {
    if (GerData* ger = findGer(uid)) return ger;
    engine::log("UID:%llu ger instance not exist.", uid);
    return nullptr;
}

// The first general of that uid leaves the list and the index; with generals sharing a uid the
// next one of them takes its place, so the index is made again then.
bool QZ_GerManager::removeGerByUID(unsigned long long uid) {
    GerData* ger = findGer(uid);
    unsigned index = ger ? m_gers->indexOfObject(ger) : engine::kInvalidIndex;
    if (index == engine::kInvalidIndex) {
        engine::log("error:removeGerByUID UID:%llu ger not exist.", uid);
        return false;
    }
    m_uidIndex.erase(uid);
    m_gers->removeObjectAtIndex(index);
    if (!m_uidIndexHasDuplicates) markUidIndexCurrent();
    return true;
}

// The curve entry; 0 outside 0 ... 250 (screens ask for level - 1 of a level-0 general).
uint64_t QZ_GerManager::getExpByLevel(int level) const {
    return level >= 0 && level <= kMaxLevel ? m_expCurve[level] : 0;
}

// The first level L of 1 ... 250 whose entry is above the experience (strictly), else 250.
uint16_t QZ_GerManager::calLevelByExp(uint64_t exp) const {
    for (int level = 1; level <= kMaxLevel; ++level)
        if (exp < m_expCurve[level]) return static_cast<uint16_t>(level);
    engine::log("Invalid exp:%llu", static_cast<unsigned long long>(exp));
    return kMaxLevel;
}

// base x ((level - 1) x 0.1 + 1) x 2^(rank x 0.1), in single precision, truncated.
int32_t QZ_GerManager::calGerAttack(int32_t baseAttack, uint16_t level, uint16_t rank) {
    float factor = static_cast<float>(static_cast<int>(level) - 1) * 0.1f + 1.0f;
    float growth = powf(2.0f, static_cast<float>(rank) * 0.1f);
    return truncated<int32_t>(static_cast<float>(baseAttack) * factor * growth);
}

int64_t QZ_GerManager::calGerHP(int64_t baseHP, uint16_t level, uint16_t rank) {
    float factor = static_cast<float>(static_cast<int>(level) - 1) * 0.1f + 1.0f;
    float growth = powf(2.0f, static_cast<float>(rank) * 0.1f);
    return truncated<int64_t>(static_cast<float>(baseHP) * factor * growth);
}

// Half the experience plus 10, 20, 50, 100 or 200 by template star (0 for other stars), in double.
int64_t QZ_GerManager::calEatExpByUID(unsigned long long uid) const {
    GerData* ger = getGerDataByUID(uid);
    GerTemplete* t = ger ? getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    if (!t) return 0;
    double value = eatValue(t->getGerStar(), ger->getGerExp());
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

double QZ_GerManager::eatValue(int star, uint64_t exp) {
    static const double kBonus[] = {0, 10, 20, 50, 100, 200};
    if (star < 1 || star > 5) return 0;
    return static_cast<double>(exp) * 0.5 + kBonus[star];
}

// Owned generals of that type outside the line-up, of level 9 or less and rank 0.
int QZ_GerManager::getGerNumByType(uint16_t typeID) const {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    int n = 0;
    for (engine::Ref* r : *m_gers) {
        auto* ger = static_cast<GerData*>(r);
        if (ger->getGerTypeID() == typeID && ger->getGerLevel() <= 9 && ger->getGerQuallity() == 0 &&
            !team->checkInTeam(ger))
            ++n;
    }
    return n;
}

const GerUniqueSkillConfig* QZ_GerManager::getGerUniqueSkillConfig(uint16_t typeID) const {
    auto it = m_uniqueSkills.find(typeID);
    return it == m_uniqueSkills.end() ? nullptr : &it->second;
}

// Every god item of the config held (equipped or in the bag); an empty list counts as active.
bool QZ_GerManager::isGerUniqueSkillActive(uint16_t typeID) const {
    const GerUniqueSkillConfig* config = getGerUniqueSkillConfig(typeID);
    if (!config) return false;
    ItemManager* items = ItemManager::getInstance();
    for (uint16_t id : config->equipItemIDs)
        if (items->getItemEntityCountWithEquip(id) == 0) return false;
    return true;
}

const p_ger_other_view* QZ_GerManager::getOtherRoleGerStatus(uint32_t roleID, uint16_t gerType) const {
    auto role = m_otherRoles.find(roleID);
    if (role == m_otherRoles.end()) {
        engine::log("getOtherRoleGerStatus NULL for roleId=%d", static_cast<int>(roleID));
        return nullptr;
    }
    auto ger = role->second.find(gerType);
    if (ger == role->second.end()) {
        engine::log("getOtherRoleGerStatus NULL for gerType=%d", gerType);
        return nullptr;
    }
    return &ger->second;
}

bool QZ_GerManager::isOtherRoleGerUniqueSkillActive(uint32_t roleID, uint16_t gerType) const {
    const p_ger_other_view* view = getOtherRoleGerStatus(roleID, gerType);
    int status = view && !view->statuses.empty() ? view->statuses.front() : 0;
    engine::log("isOtherRoleGerUniqueSkillActive roleId=%d, gerType=%d, status=%d", static_cast<int>(roleID), gerType,
                status);
    return status != 0;
}

const GerLetterData* QZ_GerManager::getGerLetterData(uint16_t typeID, uint16_t letterLevel) const {
    GerTemplete* t = getGerTempleteByID(typeID);
    if (!t) return nullptr;
    auto letter = m_letters.find(t->getGerLetter());
    if (letter == m_letters.end()) return nullptr;
    auto level = letter->second.find(letterLevel);
    return level == letter->second.end() ? nullptr : &level->second;
}

const GerLetterData* QZ_GerManager::getGerLetterDataByUID(unsigned long long uid) const {
    GerData* ger = getGerDataByUID(uid);
    return ger ? getGerLetterData(ger->getGerTypeID(), ger->getGerLetterLevel()) : nullptr;
}

const GerLetterExData* QZ_GerManager::getGerLetterExData(uint16_t typeID, uint16_t letterLevel) const {
    engine::log("getGerLetterExData ok gerTypeID=%d,  gerLetterLevel=%d", typeID, letterLevel);
    GerTemplete* t = getGerTempleteByID(typeID);
    if (!t) return nullptr;
    auto letter = m_letterRanks.find(t->getGerLetter2());
    if (letter == m_letterRanks.end()) return nullptr;
    auto level = letter->second.find(letterLevel);
    if (level == letter->second.end()) return nullptr;
    engine::log("getGerLetterExData ok name=%s, rankName=%s", t->getGerName(), level->second.rankName.c_str());
    return &level->second;
}

const GerLetterExData* QZ_GerManager::getGerLetterExDataByUID(unsigned long long uid) const {
    GerData* ger = getGerDataByUID(uid);
    return ger ? getGerLetterExData(ger->getGerTypeID(), ger->getGerLetterLevel()) : nullptr;
}

bool QZ_GerManager::checkInSell(unsigned long long) const { return true; }

QZ_GerQualityCostTemplete* QZ_GerManager::getQualityCost(uint8_t star, uint16_t quality) const {
    for (engine::Ref* r : *m_qualityCosts) {
        auto* row = static_cast<QZ_GerQualityCostTemplete*>(r);
        if (row->getStar() == star && row->getQuality() == quality) return row;
    }
    return nullptr;
}

QZ_GerQualityCostSpecialTemplete* QZ_GerManager::getGodCostByID(uint16_t costID) const {
    for (engine::Ref* r : *m_godCosts) {
        auto* row = static_cast<QZ_GerQualityCostSpecialTemplete*>(r);
        if (row->getCostID() == costID) return row;
    }
    return nullptr;
}

// ---------------------------------------------------------------- display names

// Rank 30 and up, 20 to 29 and 10 to 19 put the name into the title formats "60000007",
// "10000335" and "10000336"; "+" and rank mod 10 follow when not 0. One space without a template.
char* QZ_GerManager::getGerRealName(uint16_t typeID, uint16_t rank) const {
    char* out = new char[kNameBytes + 1];
    GerTemplete* t = getGerTempleteByID(typeID);
    if (!t) return general_text::copyName(out, " ");
    std::string name = t->getGerName();
    if (rank >= 30)
        name = QZ_Format::fillKey("60000007", name);
    else if (rank >= 20)
        name = QZ_Format::fillKey("10000335", name);
    else if (rank >= 10)
        name = QZ_Format::fillKey("10000336", name);
    if (rank % 10) name += "+" + std::to_string(rank % 10);
    return general_text::copyName(out, name);
}

char* QZ_GerManager::getGerRealName(char* out, unsigned long long uid) const { return writeOwnedName(out, uid); }

char* QZ_GerManager::getGerRealNameNoSpace(char* out, unsigned long long uid) const { return writeOwnedName(out, uid); }

// The title prefix by rank ("60000006", "10000254", "10000255"), the name, then "+" and rank mod
// 10 when not 0; one space without the general or its template.
char* QZ_GerManager::writeOwnedName(char* out, unsigned long long uid) const {
    if (!out) return out;
    GerData* ger = getGerDataByUID(uid);
    GerTemplete* t = ger ? getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    if (!t) return general_text::copyName(out, " ");
    uint16_t rank = ger->getGerQuallity();
    const char* prefixKey = rank >= 30 ? "60000006" : rank >= 20 ? "10000254" : rank >= 10 ? "10000255" : nullptr;
    std::string name = prefixKey ? QZ_TextMgr::getText(prefixKey) : std::string();
    name += t->getGerName();
    if (rank % 10) name += "+" + std::to_string(rank % 10);
    return general_text::copyName(out, name);
}

char* QZ_GerManager::getGerRealNameWithType(char* out, uint16_t typeID) const {
    if (!out) return out;
    GerTemplete* t = getGerTempleteByID(typeID);
    return general_text::copyName(out, t ? t->getGerName() : " ");
}

// ---------------------------------------------------------------- display order

// The exchange loop over the owned generals: b (later) goes before a (earlier) when, at the
// first rule that tells them apart, it is in the line-up, busy on a wanted mission, has the
// larger rank + 10 x template star (a general without a template counts star 0), the higher
// level or the smaller type id. The five keys are computed once per general and packed into one
// number that orders the same way, so a comparison is one integer compare.
void QZ_GerManager::sortGerDataArray() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_DataWanted* wanted = QZ_DataWanted::getInstance();
    unsigned count = m_gers->count();
    m_sortKeys.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        auto* ger = static_cast<GerData*>(m_gers->objectAtIndex(i));
        auto t = m_templates.find(ger->getGerTypeID());
        uint64_t star = t == m_templates.end() ? 0 : t->second->getGerStar();
        uint64_t key = ger->getGerQuallity() + 10 * star;  // below 2^17
        m_sortKeys[i].first = (static_cast<uint64_t>(team->checkInTeam(ger)) << 51) |
                              (static_cast<uint64_t>(wanted->checkGerIsWorking(ger->uid())) << 50) | (key << 32) |
                              (static_cast<uint64_t>(ger->getGerLevel()) << 16) | (0xFFFFu - ger->getGerTypeID());
        m_sortKeys[i].second = ger;
    }
    bool moved = false;
    for (size_t i = 0; i < m_sortKeys.size(); ++i) {
        for (size_t j = i + 1; j < m_sortKeys.size(); ++j) {
            if (m_sortKeys[j].first > m_sortKeys[i].first) {
                std::swap(m_sortKeys[i], m_sortKeys[j]);
                moved = true;
            }
        }
    }
    if (!moved) return;
    // The new order goes back into the array; every general is held meanwhile, as each one
    // leaves its old place before it reaches its new one. Without shared uids the index maps
    // the same uids to the same generals in any order, so it stays current.
    bool indexKept = uidIndexCurrent() && !m_uidIndexHasDuplicates;
    for (auto& k : m_sortKeys) k.second->retain();
    for (unsigned i = 0; i < count; ++i) m_gers->replaceObjectAtIndex(i, m_sortKeys[i].second);
    for (auto& k : m_sortKeys) k.second->release();
    if (indexKept) markUidIndexCurrent();
}

// Resumes the paused sort task (rescheduling it after a director reset); nothing while it runs.
void QZ_GerManager::willSortGerDataArray() {
    engine::Scheduler* s = scheduler();
    if (!s->isScheduled(schedule_selector(QZ_GerManager::delaySortGerDataArray), this))
        s->scheduleSelector(schedule_selector(QZ_GerManager::delaySortGerDataArray), this, kSortDelay, false);
    else if (s->isTargetPaused(this))
        s->resumeTarget(this);
}

void QZ_GerManager::delaySortGerDataArray(float dt) {
    engine::log("delaySortGerDataArray (%f)", dt);
    scheduler()->pauseTarget(this);
    sortGerDataArray();
}

// ---------------------------------------------------------------- sale marks

void QZ_GerManager::clearGerForSell() {
    for (engine::Ref* r : *m_gers) static_cast<GerData*>(r)->setReadyForSold(false);
}

void QZ_GerManager::removeGerAfterSell() {
    for (unsigned i = m_gers->count(); i-- > 0;)
        if (static_cast<GerData*>(m_gers->objectAtIndex(i))->getReadyForSold()) m_gers->removeObjectAtIndex(i);
}

// ---------------------------------------------------------------- requests

namespace {
SocketRequest* newRequest(uint16_t number) {
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}
void send(SocketRequest* r) { SocketClient::getInstance()->sendRequest(r); }
// A 16-bit count and the uids; a list longer than the count can say is cut there (logged), so
// the count always matches what follows.
void writeUidList(SerBuffer* b, const std::vector<uint64_t>& uids) {
    size_t n = uids.size();
    if (n > 0xFFFF) {
        engine::log("uid list of %zu cut to 65535", n);
        n = 0xFFFF;
    }
    b->WriteUINT16(static_cast<uint16_t>(n));
    SerBuffer::Writer w(*b);  // a long list through one cursor
    for (size_t i = 0; i < n; ++i) w.WriteUINT64(uids[i]);
}
}  // namespace

void QZ_GerManager::cs_ger_info() { send(newRequest(kGerInfo)); }

void QZ_GerManager::cs_ger_letter_get_info() { send(newRequest(kGerLetterGetInfo)); }

// The marked generals' uids, in list order, behind their 16-bit count.
void QZ_GerManager::cs_ger_sell() {
    std::vector<uint64_t> uids;
    for (engine::Ref* g : *m_gers) {
        auto* ger = static_cast<GerData*>(g);
        if (ger->getReadyForSold()) uids.push_back(ger->getGerID());
    }
    SocketRequest* r = newRequest(kGerSell);
    writeUidList(r->getBuffer(), uids);
    send(r);
}

// Target uid, the 16-bit count and uids of the generals fed; they become the eat list and the
// per-update sorts wait for the reply.
void QZ_GerManager::cs_ger_eat(unsigned long long targetUID, engine::Array* generals) {
    if (generals != m_eatList) {
        m_eatList->removeAllObjects();
        if (generals) m_eatList->addObjectsFromArray(generals);
    }
    m_eating = true;
    std::vector<uint64_t> uids;
    for (engine::Ref* g : *m_eatList) uids.push_back(static_cast<GerData*>(g)->getGerID());
    SocketRequest* r = newRequest(kGerEat);
    r->getBuffer()->WriteUINT64(targetUID);
    writeUidList(r->getBuffer(), uids);
    send(r);
}

void QZ_GerManager::cs_ger_up_rank(unsigned long long targetUID, unsigned long long costUID) {
    SocketRequest* r = newRequest(kGerUpRank);
    r->getBuffer()->WriteUINT64(targetUID);
    r->getBuffer()->WriteUINT64(costUID);
    send(r);
}

void QZ_GerManager::addGerTemplete(GerTemplete* row) {
    if (!row || m_templates.count(row->getGerTypeID())) return;
    row->retain();
    m_templates[row->getGerTypeID()] = row;
}
