// The ranking charts: ranked players, own ranks, goal tasks, reward tiers and the end time, as
// the server reports them, and the requests of block 151.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/ChartsData.h"
#include "Game/Social/ChartsReward.h"
#include "Game/Social/ChartsTask.h"
#include "Game/Social/ChartsTaskTemplate.h"

class ReplyReader;
class QZ_LayerWindow;

// Chart types on the wire.
enum ChartsType : uint32_t { kChartsLevel = 101, kChartsPower = 102, kChartsCampaign = 103 };

class QZ_ChartsManager : public QZ_ManagerSingleton<QZ_ChartsManager> {
public:
    static constexpr int kCharts = 3;  // task slots: campaign (103), power (102), level (101)
    // A task block: u32 id, u8 type, u32 day, u32 goal, u32 ext, u32 done, u8 state, then a reward
    // block of 24 bytes at least.
    static constexpr uint32_t kTaskBlockBytes = 4 + 1 + 4 + 4 + 4 + 4 + 1 + 24;

    static QZ_ChartsManager* getInstance() { return instance(); }
    static void DestroyInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 15110, no fields, expecting 15111; fetch: ask for every chart when it says open.
    bool cs_ranking_open(bool fetch);
    // Request 15102: u32 chart type (reply 15103).
    bool cs_ranking_info(uint32_t chartType);
    // Request 15105: u32 task id (reply 15106).
    bool cs_ranking_reward(uint32_t taskId);
    // Request 15107: u32 chart type (reply 15108).
    bool cs_ranking_reward_config(uint32_t chartType);
    // The screen that waits for a claim's result.
    void showReward(QZ_LayerWindow* window) { m_claimScreen = window; }
    QZ_LayerWindow* getClaimScreen() const { return m_claimScreen; }

    bool getRankingOpen() const { return m_open; }
    bool getFetchWhenOpen() const { return m_fetchWhenOpen; }
    // Server seconds at which the charts end.
    int64_t getEndTime() const { return m_endTime; }
    // The own rank in a chart (0 for another type; 0 or above 1000: not ranked).
    uint32_t getOwnRank(uint32_t chartType) const;
    // The task of slot 0 to 2, or none.
    ChartsTask* getChartsTask(int index) const { return index >= 0 && index < kCharts ? m_tasks[index] : nullptr; }

    // The chart's ranked players (empty for another type); an entry by 0-based index or none.
    std::vector<ChartsData*> getChartsListByType(uint32_t chartType) const;
    ChartsData* getChartsDataByIndex(int32_t index, uint32_t chartType) const;
    std::vector<ChartsReward*> getRewardListByType(uint32_t chartType) const;
    ChartsReward* getChartsRewardByIndex(int32_t index, uint32_t chartType) const;
    // The task table's row of that charts id, or none.
    ChartsTaskTemplate* getChartsTaskTemplateByTaskId(uint32_t id) const;
    // A new task (one reference, the caller's) read from a task block; a cut block leaves zeros.
    static ChartsTask* readTask(ReplyReader& r);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ChartsManager>;
    QZ_ChartsManager();
    ~QZ_ChartsManager() override;

    using Players = std::vector<std::unique_ptr<ChartsData>>;
    using Tiers = std::vector<std::unique_ptr<ChartsReward>>;
    static int chartIndex(uint32_t chartType);  // 0..2 for 101..103, else -1
    void setSlot(int slot, ChartsTask* task);
    bool initTaskTemplates();
    void sc_ranking_info(SerBuffer* buffer);
    void sc_ranking_reward(SerBuffer* buffer);
    void sc_ranking_reward_config(SerBuffer* buffer);
    void sc_ranking_open(SerBuffer* buffer);

    Players m_players[kCharts];
    Tiers m_tiers[kCharts];
    std::map<uint32_t, std::unique_ptr<ChartsTaskTemplate>> m_templates;
    uint32_t m_ownRank[kCharts] = {};
    ChartsTask* m_tasks[kCharts] = {};  // retained
    QZ_LayerWindow* m_claimScreen = nullptr;
    int64_t m_endTime = 0;
    bool m_open = false;
    bool m_fetchWhenOpen = false;
};
