// The offline reward and the buy-back list of the missed activities.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/ExploreData.h"
#include "Game/Activity/ExploreOfflineReward.h"

class ReplyReader;

// Process-wide, made by the loading (which asks for the buy-back information) and destroyed when
// the game is left. Reads "xml/explore.xml" once, then 15502 (the buy-back information), 15506
// (a buy-back's result) and 15508 (the offline reward). Main thread only.
class ExploreManager : public QZ_ManagerSingleton<ExploreManager> {
public:
    static constexpr uint16_t kBuyBackInfo = 15501;
    static constexpr uint16_t kBuyBackInfoReply = 15502;
    static constexpr uint16_t kBuyBack = 15505;
    static constexpr uint16_t kBuyBackReply = 15506;
    static constexpr uint16_t kOfflineReward = 15507;
    static constexpr uint16_t kOfflineRewardReply = 15508;
    static constexpr const char* kTable = "xml/explore.xml";

    static ExploreManager* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // The buy-back information has arrived (the first 15502).
    virtual bool getExploreMsgRecv() const { return m_msgRecv; }
    virtual void setExploreMsgRecv(bool v) { m_msgRecv = v; }

    // Request 15501, no fields (reply 15502).
    void cs_offlineRwd_buybackinfo();
    // Request 15505: u16 inquire id (reply 15506).
    void cs_offlineRwd_buyback(uint16_t inquireID);
    // Request 15507, no fields (reply 15508).
    void cs_offlineRwd_offlineRwd();

    // Buyable entries of the last information; they come first in the order.
    uint16_t getDataLength() const { return m_buyableCount; }
    // The entry at that place of the current order, or null.
    ExploreData* getDataByIndex(uint16_t index) const;
    ExploreData* getDataByTypeId(uint16_t inquireID) const;
    // All entries of the table, in the current order.
    const std::vector<ExploreData*>& getEntries() const { return m_entries; }
    bool isTableLoaded() const { return m_loaded; }
    const ExploreOfflineReward& getOfflineReward() const { return m_offline; }

    // Buyable entries first, each group in its order.
    void sort();
    void tick(float) {}

private:
    friend class QZ_ManagerSingleton<ExploreManager>;
    ExploreManager();
    ~ExploreManager() override;

    void loadTable();
    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_offlineRwd_buybackinfo(ReplyReader& r);
    void sc_offlineRwd_offlineRwd(ReplyReader& r);

    std::vector<ExploreData*> m_entries;  // each retained
    ExploreOfflineReward m_offline;
    bool m_loaded = false;
    bool m_msgRecv = false;
    uint16_t m_buyableCount = 0;
};
