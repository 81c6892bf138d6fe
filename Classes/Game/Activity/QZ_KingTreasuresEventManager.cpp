/*
 * Keeps the client's copy of a card board event: the board, the queued explore results, the base
 * boxes, the rank rows and the reward objects. The requests at the top send; onReply hands each
 * reply to its reader, and one ReplyReader runs through it, so reads must follow the wire order.
 * An open event makes the client ask for the list, the ranks and the boxes. Explore results do not
 * change the board on arrival: they wait in m_results until getFrontOneTimeExplore takes one or
 * settleQueuedExplores applies the rest.
 */
#include "Game/Activity/QZ_KingTreasuresEventManager.h"

#include <algorithm>
#include <string>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

using namespace KingTreasuresMsg;
using namespace KingTreasuresSize;

namespace {
constexpr uint8_t kSuccess = 1;
// u16 reached 0, u16 replacements 0.
constexpr uint32_t kResultBytes = 2 + 2;
// u8, u16 rank, u32 mark, u16 empty name, the smallest block.
constexpr uint32_t kRankerBytes = 1 + 2 + 4 + 2 + QZ_RewardData::kEmptyBlockBytes;
// u8 box number, u32 threshold, the smallest block.
constexpr uint32_t kBoxInfoBytes = 1 + 4 + QZ_RewardData::kEmptyBlockBytes;

// Positions count from 1 while m_board counts from 0: position 1 is m_board[0]. Position 0 is
// refused, so pos - 1 cannot fall below the array.
bool validPos(uint8_t pos) { return pos >= 1 && pos <= kBoardCards; }
}  // namespace

// These are the reply numbers this manager takes; a new request needs its reply number here and a
// case in onReply.
QZ_KingTreasuresEventManager::QZ_KingTreasuresEventManager()
    : QZ_ManagerSingleton("QZ_KingTreasuresEventManager",
                          {kGetListReply, kIsOpenReply, kExploreOneReply, kExploreTenReply, kRefreshReply,
                           kOpenBaseBoxReply, kRankInfoReply, kRankRewardReply, kBaseBoxRewardInfoReply,
                           kRewardStagePush, kExploreHundredReply}) {
    // Each slot gets its position up front, so a card queried before the first list reply already
    // carries the right one.
    for (int i = 0; i < kBoardCards; ++i) m_board[i].pos = static_cast<uint8_t>(i + 1);
}

QZ_KingTreasuresEventManager::~QZ_KingTreasuresEventManager() {
    // Rewards are created when their first reply arrives, so slots may still be null here.
    for (QZ_RewardData* reward : m_boxRewards)
        if (reward) reward->release();
    if (m_rankReward) m_rankReward->release();
}

void QZ_KingTreasuresEventManager::cs_treaHouse_get_list() { sendEmptyRequest(kGetList, kGetListReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_is_open() { sendEmptyRequest(kIsOpen, kIsOpenReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_explore_one() { sendEmptyRequest(kExploreOne, kExploreOneReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_refresh() { sendEmptyRequest(kRefresh, kRefreshReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_open_base_box(uint8_t box) {
    sendByteRequest(kOpenBaseBox, box, kOpenBaseBoxReply);
}
void QZ_KingTreasuresEventManager::cs_treaHouse_get_rankInfo() { sendEmptyRequest(kRankInfo, kRankInfoReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_get_rank_Reward() { sendEmptyRequest(kRankReward, kRankRewardReply); }
void QZ_KingTreasuresEventManager::cs_treaHouse_get_baseBoxRewardInfo() {
    sendEmptyRequest(kBaseBoxRewardInfo, kBaseBoxRewardInfoReply);
}

void QZ_KingTreasuresEventManager::cs_treaHouse_explore_ten() {
    // The free times drop at sending, not on the reply: 13 become 3, and 10 or fewer become 0,
    // which keeps the unsigned value from wrapping.
    m_freeTimes = m_freeTimes > 10 ? static_cast<uint8_t>(m_freeTimes - 10) : 0;
    // Taken before the request goes out, because the explores may change the gold by the time the
    // reply adds this number to the score.
    m_tenEstimate = exploreEstimate(10);
    sendEmptyRequest(kExploreTen, kExploreTenReply);
}

void QZ_KingTreasuresEventManager::cs_treaHouse_explore_hundred() {
    // Same rule as for ten: 130 become 30, and 100 or fewer become 0.
    m_freeTimes = m_freeTimes > 100 ? static_cast<uint8_t>(m_freeTimes - 100) : 0;
    m_hundredEstimate = exploreEstimate(100);
    sendEmptyRequest(kExploreHundred, kExploreHundredReply);
}

// Tells how many explores the player's gold pays for, at most cap. With a price of 50 and 550 gold
// in both purses together the quotient is 11, so a cap of 10 gives 10 and a cap of 100 gives 11. A
// price of 0 returns before the division.
int QZ_KingTreasuresEventManager::exploreEstimate(int cap) const {
    if (m_OneTimeNeedGold == 0) return 0;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Widened before the addition, so two large purses do not overflow.
    const int64_t gold = int64_t(role->getGold()) + role->getGoldBoune();
    if (gold <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(gold / m_OneTimeNeedGold, cap));
}

bool QZ_KingTreasuresEventManager::getRewardStage() const {
    const uint32_t now = SocketClient::getInstance()->getServerTime();
    // Both bounds are exclusive: at exactly m_StopTime or m_endTime the answer is false.
    return m_StopTime < now && now < m_endTime;
}

bool QZ_KingTreasuresEventManager::queryCardByPos(uint8_t pos, p_treaHouse_card& out) const {
    if (!validPos(pos)) return false;
    // The caller gets a copy; changing it does not change the board. On false, out is left
    // untouched.
    out = m_board[pos - 1];
    return true;
}

void QZ_KingTreasuresEventManager::replaceNewCard(const p_treaHouse_card& card) {
    // The card's own position picks the slot, and a position off the board is dropped without
    // notice.
    if (validPos(card.pos)) m_board[card.pos - 1] = card;
}

// Writes "name*amount" and a colour into detail. The special types come first and ignore kind,
// with an amount of 1; kinds 1 and 2 take name and star from a template; kinds 3 to 7 use fixed
// texts. Kind 5 with value 200 and multiplier 3 shows the text of "10000079" followed by "*600".
// On false, detail has not been touched.
bool QZ_KingTreasuresEventManager::getSampleInfo(const p_treaHouse_card& card, QZ_MessageTitleWithDetail* detail,
                                                 int multiplier) const {
    if (!detail) return false;
    std::string name;
    int64_t amount = 0;
    engine::Color3B colour(255, 255, 255);
    if (card.type == p_treaHouse_card::kSpecialBig || card.type == p_treaHouse_card::kSpecialSmall) {
        name = QZ_TextMgr::getText(card.type == p_treaHouse_card::kSpecialBig ? "10000075" : "10000076");
        amount = 1;
    } else if (card.kind == 1 || card.kind == 2) {
        // For these two kinds the low 16 bits of value are the template id, and the amount comes
        // from count instead.
        const uint16_t id = static_cast<uint16_t>(card.value & 0xFFFFu);
        // Stays -1 when no template is found, which skips the quality lookup and leaves the colour
        // white.
        int star = -1;
        if (card.kind == 1) {
            if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(id)) {
                name = t->getGerName();
                star = t->getGerStar();
            }
        } else if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(id)) {
            name = t->getItemName();
            star = t->getItemStar();
        }
        engine::Color3B quality;
        if (star >= 0 && ItemLook::qualityColor(star, quality)) colour = quality;
        amount = card.count;
    } else if (card.kind >= 3 && card.kind <= 7) {
        // Indexed by kind - 3; the range test above keeps the index between 0 and 4.
        static const char* const kNames[] = {"10000077", "10000078", "10000079", "10000080", "10000081"};
        name = QZ_TextMgr::getText(kNames[card.kind - 3]);
        amount = card.value;
    } else {
        return false;
    }
    // The product is taken wide: a large amount times the multiplier does not wrap.
    detail->setDetail(name + "*" + std::to_string(amount * multiplier));
    detail->setDetailColor(colour);
    return true;
}

// Looks at the board as it stands, so replacements still waiting in m_results are not seen.
bool QZ_KingTreasuresEventManager::getSampleInfo(uint8_t pos, QZ_MessageTitleWithDetail* detail, int multiplier) const {
    p_treaHouse_card card;
    return queryCardByPos(pos, card) && getSampleInfo(card, detail, multiplier);
}

bool QZ_KingTreasuresEventManager::querySelfRankInfo(p_treaHouse_ranker& out) const {
    // The own row exists from the start, so this succeeds even before a rank reply.
    out = m_self;
    return true;
}

bool QZ_KingTreasuresEventManager::queryTop20RankInfoByIndex(int index, p_treaHouse_ranker& out) const {
    // The check is against the array's size, not the number of rows received; rows beyond the last
    // list can still be returned.
    if (index < 0 || index >= kTopRows) return false;
    out = m_top[index];
    return true;
}

bool QZ_KingTreasuresEventManager::getIsBoxOpened(int box) const {
    // Numbers past the last box count as opened, while 0 and below count as not opened. Flags are
    // indexed by box number, so slot 0 stays unused.
    if (box > kBaseBoxes) return true;
    return box >= 1 && m_boxOpened[box];
}

bool QZ_KingTreasuresEventManager::getBoxDetailByPos(uint8_t box, uint32_t& threshold) const {
    // Searches by box number because m_boxes is filled in order of arrival, not by number.
    for (const BaseBox& b : m_boxes)
        if (b.pos == box) {
            threshold = b.threshold;
            return true;
        }
    return false;
}

// The index is the entry's place in the 13021 reply, counted from 0, not the box number. The
// manager keeps ownership, and a later reply refills the same object.
QZ_RewardData* QZ_KingTreasuresEventManager::getRewardDataByIndex(int index) const {
    return index >= 0 && index < kBaseBoxes ? m_boxRewards[index] : nullptr;
}

bool QZ_KingTreasuresEventManager::getBoxRewardInfoByIndex(int index, std::vector<PropInfo>& out) const {
    QZ_RewardData* reward = getRewardDataByIndex(index);
    return reward && reward->getAllItemsPropInfo(out);
}

// Takes the oldest result: its reached cards are appended to what the caller already has, and its
// replacements go onto the board now.
bool QZ_KingTreasuresEventManager::getFrontOneTimeExplore(std::vector<p_treaHouse_card>& reached) {
    if (m_results.empty()) return false;
    p_treaHouse_card_oneTime& front = m_results.front();
    reached.insert(reached.end(), front.reached.begin(), front.reached.end());
    for (const p_treaHouse_card& card : front.replacements) replaceNewCard(card);
    // Must come last, since front refers into the queue and popping ends its life.
    m_results.pop_front();
    return true;
}

// Applies what is left in order of arrival, so if two results replace position 4, the later card
// stays.
void QZ_KingTreasuresEventManager::settleQueuedExplores() {
    for (const p_treaHouse_card_oneTime& result : m_results)
        for (const p_treaHouse_card& card : result.replacements) replaceNewCard(card);
    m_results.clear();
}

void QZ_KingTreasuresEventManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kGetListReply: sc_treaHouse_get_list(r); break;
        case kIsOpenReply: sc_treaHouse_is_open(r); break;
        case kExploreOneReply:
        case kExploreTenReply:
        case kExploreHundredReply: sc_treaHouse_explore(r, number); break;
        case kRefreshReply: sc_treaHouse_refresh(r); break;
        case kOpenBaseBoxReply: sc_treaHouse_open_base_box(r); break;
        case kRankInfoReply: sc_treaHouse_get_rankInfo(r); break;
        case kRankRewardReply: sc_treaHouse_get_rank_Reward(r); break;
        case kBaseBoxRewardInfoReply: sc_treaHouse_get_baseBoxRewardInfo(r); break;
        default: break;  // 13024: the reward stage began; the screen refreshes
    }
}

bool QZ_KingTreasuresEventManager::readCard(ReplyReader& r, p_treaHouse_card& card) {
    r.u8(card.pos);
    r.u8(card.type);
    r.u8(card.kind);
    r.u8(card.count);
    // Returning the last read is enough if the reader stays failed after a short read, as the
    // failed() checks in readRanker also assume.
    return r.u32(card.value);
}

// u8 not used, u16 rank, u32 mark, string name, reward block (read into the row's own reward).
bool QZ_KingTreasuresEventManager::readRanker(ReplyReader& r, p_treaHouse_ranker& row) {
    // Filled as a copy, so an entry cut short leaves the row's rank, mark and name as they were.
    p_treaHouse_ranker next = row;
    r.u8(next.unused);
    r.u16(next.rank);
    r.u32(next.mark);
    r.str(next.name);
    // Checked before the reward is touched, so a broken head does not reset the reward already
    // held.
    if (r.failed()) return false;
    if (!next.reward) next.reward = new QZ_RewardData();
    next.reward->reset(r);
    if (r.failed()) return false;
    row = next;
    return true;
}

void QZ_KingTreasuresEventManager::readOpenedBoxes(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    // The reply lists the whole set of opened boxes, so boxes it does not name become closed.
    // Clearing waits until the count is read; an empty reply changes nothing.
    std::fill(std::begin(m_boxOpened), std::end(m_boxOpened), false);
    for (uint32_t i : r.entries(n, 2)) {
        (void)i;
        uint8_t box = 0;
        r.u8(box);
        if (!r.skip(1)) break;
        // The number comes from the server and becomes an index, so anything outside the flags is
        // ignored.
        if (box >= 1 && box <= kBaseBoxes) m_boxOpened[box] = true;
    }
}

void QZ_KingTreasuresEventManager::readResults(ReplyReader& r) {
    uint16_t k = 0;
    if (!r.u16(k)) return;
    for (uint32_t i : r.entries(k, kResultBytes)) {
        (void)i;
        p_treaHouse_card_oneTime result;
        // Both lists have the same form, a count and then cards, and the reached cards come first
        // on the wire.
        for (std::vector<p_treaHouse_card>* list : {&result.reached, &result.replacements}) {
            uint16_t n = 0;
            if (!r.u16(n)) break;
            for (auto cards = r.entries(n, p_treaHouse_card::kWireBytes); cards.next();) {
                p_treaHouse_card card;
                if (!readCard(r, card)) break;
                list->push_back(card);
            }
        }
        // Reached also through the breaks above, which leave just the inner loops. A result cut
        // short is dropped while earlier ones stay queued: if the fourth of ten breaks off, three
        // are added.
        if (r.failed()) break;
        m_results.push_back(std::move(result));
    }
}

// 13003: u8 state (1 open, 2 closed, 3 open in the reward stage, other leaves the flag), u8 free
// times, u8 box progress, u16 n, n x (u8 box number, u8 not used), u32 end time, u16 m, m cards,
// u16 one-time gold, u16 refresh coin, u32 stop time.
void QZ_KingTreasuresEventManager::sc_treaHouse_get_list(ReplyReader& r) {
    uint8_t state = 0;
    if (!r.u8(state)) return;
    if (state == 1 || state == 3) m_IsOpen = true;
    else if (state == 2) m_IsOpen = false;
    r.u8(m_freeTimes);
    r.u8(m_boxProgress);
    readOpenedBoxes(r);
    r.u32(m_endTime);
    uint16_t m = 0;
    if (r.u16(m)) {
        for (auto cards = r.entries(m, p_treaHouse_card::kWireBytes); cards.next();) {
            p_treaHouse_card card;
            if (!readCard(r, card)) break;
            // Unlike explore results, listed cards go straight onto the board.
            replaceNewCard(card);
        }
    }
    r.u16(m_OneTimeNeedGold);
    r.u16(m_RefreshNeedCoin);
    r.u32(m_StopTime);
}

// 13005: u8 open (1). Open asks for the list, the rank information and the base boxes.
void QZ_KingTreasuresEventManager::sc_treaHouse_is_open(ReplyReader& r) {
    uint8_t open = 0;
    r.u8(open);
    // If the byte cannot be read, open keeps its 0 and the event counts as closed.
    m_IsOpen = open == 1;
    if (!m_IsOpen) return;
    cs_treaHouse_get_list();
    cs_treaHouse_get_rankInfo();
    cs_treaHouse_get_baseBoxRewardInfo();
}

// 13007: u8 result; when 1: u8 box progress, u16 k, k results. 13010, 13026: u8 result; when 1:
// u8 not used, u8 box progress, u16 k, k results. One: free times -1 when at least 2, else 0,
// score +1; ten and hundred: score + the estimate taken at sending.
void QZ_KingTreasuresEventManager::sc_treaHouse_explore(ReplyReader& r, uint16_t number) {
    uint8_t result = 0;
    if (!r.u8(result) || result != kSuccess) return;
    // The longer replies carry one more byte here; without the skip, the box progress and
    // everything after it would be read one byte off.
    if (number != kExploreOneReply) r.skip(1);
    r.u8(m_boxProgress);
    readResults(r);
    if (number == kExploreOneReply) {
        // The single explore pays its free time here, on success; ten and hundred already did so
        // at sending.
        m_freeTimes = m_freeTimes >= 2 ? static_cast<uint8_t>(m_freeTimes - 1) : 0;
        plusMark(1);
    } else {
        plusMark(static_cast<uint32_t>(number == kExploreTenReply ? m_tenEstimate : m_hundredEstimate));
    }
}

// 13012: u8 result; when 1: u16 m, m cards (more than 16: none read).
void QZ_KingTreasuresEventManager::sc_treaHouse_refresh(ReplyReader& r) {
    uint8_t result = 0;
    uint16_t m = 0;
    // The count is checked before any card is read, so an oversized reply leaves the whole board
    // unchanged.
    if (!r.u8(result) || result != kSuccess || !r.u16(m) || m > kBoardCards) return;
    for (auto cards = r.entries(m, p_treaHouse_card::kWireBytes); cards.next();) {
        p_treaHouse_card card;
        if (!readCard(r, card)) break;
        replaceNewCard(card);
    }
}

// 13014: u8 result; when 1: u16 n, n x (u8 box number, u8 not used).
void QZ_KingTreasuresEventManager::sc_treaHouse_open_base_box(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result == kSuccess) readOpenedBoxes(r);
}

// 13017: u8 result; when 1: u8 reward taken, the own rank row, u16 count, count rows (more than
// 20: not read, the top list stays).
void QZ_KingTreasuresEventManager::sc_treaHouse_get_rankInfo(ReplyReader& r) {
    uint8_t result = 0, taken = 0;
    if (!r.u8(result) || result != kSuccess || !r.u8(taken)) return;
    m_rankRewardTaken = taken == 1;
    // The list follows the own row, so if that row fails there is no known place to go on reading
    // from.
    if (!readRanker(r, m_self)) return;
    uint16_t count = 0;
    // This limit also keeps read inside m_top in the loop below.
    if (!r.u16(count) || count > kTopRows) return;
    uint16_t read = 0;
    for (auto rows = r.entries(count, kRankerBytes); rows.next(); ++read)
        if (!readRanker(r, m_top[read])) break;
    // The count is taken over only when every row was read; otherwise the former one stays.
    if (!r.failed()) m_rank = count;
}

// 13019: u8 result; when 1: u8 the player's rank, reward block.
void QZ_KingTreasuresEventManager::sc_treaHouse_get_rank_Reward(ReplyReader& r) {
    uint8_t result = 0, rank = 0;
    if (!r.u8(result) || result != kSuccess || !r.u8(rank)) return;
    // Updates the own row directly, so querySelfRankInfo gives this rank without a new rank
    // request.
    m_self.rank = rank;
    // Created once and then reset in place, so later replies reuse the same object.
    if (!m_rankReward) m_rankReward = new QZ_RewardData();
    m_rankReward->reset(r);
}

// 13021: u16 count, then the first min(count, 5) entries of u8 box number, u32 threshold, reward
// block.
void QZ_KingTreasuresEventManager::sc_treaHouse_get_baseBoxRewardInfo(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    int i = 0;
    // The third argument caps the entries at kBaseBoxes, which keeps i inside m_boxes and
    // m_boxRewards; slot i of both belongs to the same entry.
    for (auto boxes = r.entries(count, kBoxInfoBytes, kBaseBoxes); boxes.next(); ++i) {
        BaseBox box;
        r.u8(box.pos);
        if (!r.u32(box.threshold)) break;
        if (!m_boxRewards[i]) m_boxRewards[i] = new QZ_RewardData();
        m_boxRewards[i]->reset(r);
        if (r.failed()) break;
        // Stored last, once the reward block has been read too; an entry that breaks off leaves
        // the slot's former number and threshold.
        m_boxes[i] = box;
    }
}
