// The charts (ranking) data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/ChartsTask.h"

// TODO: stand-in of the charts manager; its own subsystem reads 15110 (rankings, rewards, tasks and
// end time). Here: the registration, the requests, and the open flag, end time and three tasks,
// set by callers.
class QZ_ChartsManager : public QZ_ManagerSingleton<QZ_ChartsManager> {
public:
    static constexpr int kCharts = 3;  // chart types 101, 102, 103

    static QZ_ChartsManager* getInstance() { return instance(); }
    static void DestroyInstance() { drop(); }
    static void destroyInstance() { drop(); }

    // Request 15110, no fields, expecting 15110; remembers the flag.
    void cs_ranking_open(bool open);
    bool getRankingOpen() const { return m_open; }
    void setRankingOpen(bool open) { m_open = open; }
    // Request 15102: u32 chart type (reply 15103).
    void cs_ranking_info(uint32_t chartType);
    // Request 15107: u32 chart type (reply 15108).
    void cs_ranking_reward_config(uint32_t chartType);

    // Server seconds at which the charts end.
    int64_t getEndTime() const { return m_endTime; }
    void setEndTime(int64_t t) { m_endTime = t; }
    // The task of chart index 0 to 2 (types 101 to 103), or none.
    ChartsTask* getChartsTask(int index) const { return index >= 0 && index < kCharts ? m_tasks[index] : nullptr; }
    void setChartsTask(int index, ChartsTask* task);

private:
    friend class QZ_ManagerSingleton<QZ_ChartsManager>;
    QZ_ChartsManager();
    ~QZ_ChartsManager() override;
    bool m_open = false;
    int64_t m_endTime = 0;
    ChartsTask* m_tasks[kCharts] = {};  // retained
};
