// The charts (ranking) data.
#pragma once

#include <cstdint>

#include "Game/Social/ChartsTask.h"

// TODO: stand-in of the charts manager; the open flag, end time and the three tasks are set by
// callers until the charts subsystem reads them from its replies. The requests are real.
class QZ_ChartsManager {
public:
    static constexpr int kCharts = 3;  // chart types 101, 102, 103

    static QZ_ChartsManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_ChartsManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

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
    QZ_ChartsManager() = default;
    ~QZ_ChartsManager();
    inline static QZ_ChartsManager* s_instance = nullptr;
    bool m_open = false;
    int64_t m_endTime = 0;
    ChartsTask* m_tasks[kCharts] = {};  // retained
};
