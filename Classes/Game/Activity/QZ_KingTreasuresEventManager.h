// The king treasure-house event: the board of 16 cards, free explorations, the score and its five
// base boxes, the rank lists and the queued exploration results; its requests.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/KingTreasuresIds.h"
#include "Game/Activity/PropInfo.h"
#include "Game/Activity/p_treaHouse_card.h"
#include "Game/Activity/p_treaHouse_card_oneTime.h"
#include "Game/Activity/p_treaHouse_ranker.h"

class QZ_MessageTitleWithDetail;
class QZ_RewardData;
class ReplyReader;

class QZ_KingTreasuresEventManager : public QZ_ManagerSingleton<QZ_KingTreasuresEventManager> {
public:
    static QZ_KingTreasuresEventManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint32_t, StopTime)  // exploring stops; the reward stage runs to the end time
    QZ_PROPERTY(uint16_t, OneTimeNeedGold)
    QZ_PROPERTY(uint16_t, RefreshNeedCoin)
    QZ_PROPERTY(bool, IsOpen)

public:
    // Requests without fields but the base box's u8 number; each logs "Send proto:%d".
    void cs_treaHouse_get_list();
    void cs_treaHouse_is_open();
    void cs_treaHouse_explore_one();
    // Free times -10 when above 10, else 0; the exploration estimate (cap 10) is kept for the reply.
    void cs_treaHouse_explore_ten();
    void cs_treaHouse_refresh();
    void cs_treaHouse_open_base_box(uint8_t box);
    void cs_treaHouse_get_rankInfo();
    void cs_treaHouse_get_rank_Reward();
    void cs_treaHouse_get_baseBoxRewardInfo();
    // Free times -100 when above 100, else 0; the estimate with cap 100.
    void cs_treaHouse_explore_hundred();
    // What the loading sends: the is-open request.
    void cs_onLoading_Scene() { cs_treaHouse_is_open(); }

    // Explorations the role's gold and bonus gold pay at the one-time price, capped; 0 while the
    // price is 0.
    int exploreEstimate(int cap) const;

    uint8_t getFreeTimes() const { return m_freeTimes; }
    uint8_t getBoxProgress() const { return m_boxProgress; }
    uint32_t getEndTime() const { return m_endTime; }
    uint16_t getRank() const { return m_rank; }
    bool getRankRewardTaken() const { return m_rankRewardTaken; }
    QZ_RewardData* getRankReward() const { return m_rankReward; }
    // StopTime < server time < end time.
    bool getRewardStage() const;
    // The board card of position 1 to 16; false for another.
    bool queryCardByPos(uint8_t pos, p_treaHouse_card& out) const;
    // Stores the card at its position; a position outside 1 to 16 is ignored.
    void replaceNewCard(const p_treaHouse_card& card);
    // The card's detail text "%s*%d" (its name and amount x multiplier) and colour; false for a
    // card without a detail (an unknown kind).
    bool getSampleInfo(const p_treaHouse_card& card, QZ_MessageTitleWithDetail* detail, int multiplier) const;
    bool getSampleInfo(uint8_t pos, QZ_MessageTitleWithDetail* detail, int multiplier) const;
    bool querySelfRankInfo(p_treaHouse_ranker& out) const;
    bool queryTop20RankInfoByIndex(int index, p_treaHouse_ranker& out) const;
    // Box number 1 to 5 from the flags; a number above 5 counts as opened.
    bool getIsBoxOpened(int box) const;
    // The threshold of that box number among the five base boxes; false when none has it.
    bool getBoxDetailByPos(uint8_t box, uint32_t& threshold) const;
    QZ_RewardData* getRewardDataByIndex(int index) const;
    bool getBoxRewardInfoByIndex(int index, std::vector<PropInfo>& out) const;
    uint32_t getMark() const { return m_self.mark; }
    void plusMark(uint32_t add) { m_self.mark += add; }
    // Moves the oldest result's reached cards to the vector and its replacements onto the board;
    // false when nothing is queued.
    bool getFrontOneTimeExplore(std::vector<p_treaHouse_card>& reached);
    size_t getQueuedExploreCount() const { return m_results.size(); }
    void releaseAllTurnInfo() { m_results.clear(); }
    // Every queued result's replacements onto the board, unplayed, and the queue emptied: what a
    // page did not play (it was left before or while the results came) is never shown later.
    void settleQueuedExplores();

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_KingTreasuresEventManager>;
    QZ_KingTreasuresEventManager();
    ~QZ_KingTreasuresEventManager() override;

    void sc_treaHouse_get_list(ReplyReader& r);
    void sc_treaHouse_is_open(ReplyReader& r);
    void sc_treaHouse_explore(ReplyReader& r, uint16_t number);
    void sc_treaHouse_refresh(ReplyReader& r);
    void sc_treaHouse_open_base_box(ReplyReader& r);
    void sc_treaHouse_get_rankInfo(ReplyReader& r);
    void sc_treaHouse_get_rank_Reward(ReplyReader& r);
    void sc_treaHouse_get_baseBoxRewardInfo(ReplyReader& r);
    // u16 n, n x (u8 box number, u8 not used): the flags cleared, then the listed boxes set.
    void readOpenedBoxes(ReplyReader& r);
    // u16 k, k results, appended to the queue.
    void readResults(ReplyReader& r);
    static bool readCard(ReplyReader& r, p_treaHouse_card& card);
    static bool readRanker(ReplyReader& r, p_treaHouse_ranker& row);

    uint8_t m_freeTimes = 0;
    uint8_t m_boxProgress = 0;
    uint32_t m_endTime = 0;
    uint16_t m_rank = 0;
    bool m_boxOpened[KingTreasuresSize::kBaseBoxes + 1] = {};
    bool m_rankRewardTaken = false;
    std::deque<p_treaHouse_card_oneTime> m_results;
    p_treaHouse_ranker m_self;
    p_treaHouse_ranker m_top[KingTreasuresSize::kTopRows];
    QZ_RewardData* m_rankReward = nullptr;
    p_treaHouse_card m_board[KingTreasuresSize::kBoardCards];
    struct BaseBox {
        uint8_t pos = 0;
        uint32_t threshold = 0;
    } m_boxes[KingTreasuresSize::kBaseBoxes];
    QZ_RewardData* m_boxRewards[KingTreasuresSize::kBaseBoxes] = {};
    // The estimates taken when the ten and hundred requests were sent.
    int m_tenEstimate = 0;
    int m_hundredEstimate = 0;
};
