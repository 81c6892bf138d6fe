// The extreme challenge's data: the player's score and boxes, the ranking and replay lists, the
// division and win-box tables, and the mode's messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/ExtremeRecords.h"

class ReplyReader;

class QZ_DataExtreme : public QZ_ManagerSingleton<QZ_DataExtreme> {
public:
    static QZ_DataExtreme* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Requests; each shows the wait mask for 5 s first.
    void cs_extreme_info();                          // 16801
    void cs_extreme_match();                         // 16806
    void cs_extreme_matchCancel();                   // 16808
    void cs_extreme_rank();                          // 16810
    void cs_extreme_replay();                        // 16813
    void cs_extreme_replayView(uint64_t replayId);   // 16816: u64 replay id
    void cs_extreme_boxOpen(uint8_t kind, uint8_t position);  // 16818: u8 kind, u8 position
    void cs_extreme_forceNeed(uint8_t position);     // 16820: u8 position
    void cs_extreme_boxForce(uint8_t position);      // 16822: u8 position
    // Remembers the position for the unlock reply, then sends 16826 (u8 position).
    void cs_extreme_boxWin_unLock(uint8_t position);

    void setReplayInfo(const std::string& attackName, const std::string& defenceName, uint64_t replayId);
    const std::string& getReplayAtkName() const { return m_replayAtkName; }
    const std::string& getReplayDefName() const { return m_replayDefName; }
    uint64_t getReplayReplayId() const { return m_replayReplayId; }

    // True while the mode cannot be entered (the info's first byte is non-zero).
    bool getIsOpen() const { return m_isOpen; }
    uint16_t getScore() const { return m_score; }
    void setScore(uint16_t score) { m_score = score; }
    uint8_t getDivision() const { return m_division; }
    uint32_t getEndTime() const { return m_endTime; }
    int32_t getPendingUnlockPos() const { return m_pendingUnlockPos; }

    const std::vector<BoxWinInfo>& getBoxWinInfos() const { return m_winBoxes; }
    const BoxFreeInfo& getBoxFreeInfo() const { return m_freeBox; }
    const BoxStarInfo& getBoxStarInfo() const { return m_starBox; }
    const std::vector<ExtremeRankInfo>& getRankInfos() const { return m_rankList; }
    const ExtremeRankInfo& getOwnRankInfo() const { return m_ownRank; }
    const std::vector<ExtremeReplayInfo>& getReplayInfos() const { return m_replayList; }
    const std::vector<ExtremeInfoTemplete>& getExtremeInfoTempletes() const { return m_divisions; }
    const std::vector<WinBoxTemplete>& getWinBoxTempletes() const { return m_winBoxRows; }

    // Look-ups; none (logged) when nothing matches. The pointers live until the next reply.
    const BoxWinInfo* getBoxWinInfoByPos(int32_t position) const;
    const WinBoxTemplete* getWinBoxById(int32_t id) const;
    // The position of the first held box still unlocking at the server time, else -1.
    int32_t checkPosWinBoxOpening() const;
    // The number of division rows whose needScore is at most the score.
    int32_t divisionIndex(int32_t score) const;
    // The last division row reached by the score (file order), or none.
    const ExtremeInfoTemplete* divisionByScore(int32_t score) const;
    std::string getTitleByScore(int32_t score) const;
    std::string getTitlePicByScore(int32_t score) const;
    std::string getHuiZhangByScore(uint16_t score) const;

    // The two tables' rows under a root element, as the constructor reads them.
    static std::vector<ExtremeInfoTemplete> readExtremeInfo(const xmlNode* root);
    static std::vector<WinBoxTemplete> readWinBoxInfo(const xmlNode* root);
    // Reads both tables again from the files (tests that ship their own).
    void reloadTables();

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DataExtreme>;
    QZ_DataExtreme();

    void sc_extreme_info(ReplyReader& r);
    void sc_extreme_rank(ReplyReader& r);
    void sc_extreme_replay(ReplyReader& r);
    void sc_extreme_replayView(ReplyReader& r);
    void sc_extreme_fight(ReplyReader& r);
    void sc_extreme_boxWin(ReplyReader& r);
    void sc_extreme_unlock(ReplyReader& r);
    void sc_extreme_boxRemoved(ReplyReader& r);
    void playFight(ReplyReader& r);

    bool m_isOpen = false;
    uint16_t m_score = 0;
    uint8_t m_division = 0;
    uint32_t m_endTime = 0;
    std::vector<BoxWinInfo> m_winBoxes;
    BoxFreeInfo m_freeBox;
    BoxStarInfo m_starBox;
    std::vector<ExtremeRankInfo> m_rankList;
    ExtremeRankInfo m_ownRank;
    std::vector<ExtremeReplayInfo> m_replayList;
    std::vector<ExtremeInfoTemplete> m_divisions;
    std::vector<WinBoxTemplete> m_winBoxRows;
    int32_t m_pendingUnlockPos = -1;
    std::string m_replayAtkName;
    std::string m_replayDefName;
    uint64_t m_replayReplayId = 0;
};
