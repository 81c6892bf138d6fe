// The seven-day consumption event: open state, current day, time left and per day three task
// lists and a sale; its open, buy and task-reward requests.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/SevenConsumeData.h"

class QZ_LayerRewardMore;
class QZ_RewardData;
class ReplyReader;

class QZ_SevenConsumeManager : public QZ_ManagerSingleton<QZ_SevenConsumeManager> {
public:
    static QZ_SevenConsumeManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    static constexpr int kRewardLayerTag = 10317;

    QZ_PROPERTY(int32_t, TimeStart)      // server time at which the last open reply came
    QZ_PROPERTY(int32_t, TimeCountDown)  // seconds the event still ran then
    QZ_PROPERTY(int32_t, CurDayIndex)    // 0-based
    QZ_PROPERTY(int32_t, IsOpen)         // 1 open, 0 closed
    QZ_PROPERTY(std::vector<SevenConsumeData>, RewardDataVector)
    QZ_PROPERTY(std::vector<int32_t>, vecFakeItemCount)  // shown stock per day index, never rising

public:
    // The days without a copy.
    const std::vector<SevenConsumeData>& days() const { return m_RewardDataVector; }
    // 14801, no fields (reply 14802).
    void cs_sevenConsume_open();
    // 14806: u32 day number (index + 1), u32 sale id (reply 14807).
    void cs_sevenConsume_buy(int32_t dayIndex, int32_t saleID);
    // 14808: u32 day number (index + 1), u32 task id (reply 14809).
    void cs_sevenConsume_reward(int32_t dayIndex, int32_t taskID);

    // The task of that id in lists 1, 2, 3 of that day; null outside 0 .. days - 1.
    RandomTaskData* getTaskDataByID(int32_t dayIndex, int32_t taskID);
    // That day's sale when its id matches; else null.
    SevenConsumeData* getSellDataByID(int32_t dayIndex, int32_t saleID);

    // Empties the vector, then the block's non-zero amounts (coin, role experience, general
    // experience, gold, reputation), its generals (number 1), its items.
    static void convert_rewardData_to_rewardValue(const QZ_RewardData* reward, std::vector<RewardValue>& values);
    // The multi-reward popup of the values, tagged 10317, not shown.
    static QZ_LayerRewardMore* createLayerRewardMore(const std::vector<RewardValue>& values);
    // True when a layer of the main scene holds a layer tagged 10317.
    static bool isRewardLayerShow();
    // The shown stock for a count-down: int(seconds x 7000 / 604800 + 2000), in double.
    static int32_t stockFor(int32_t secondsLeft);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_SevenConsumeManager>;
    QZ_SevenConsumeManager();

    void sc_sevenConsume_open(ReplyReader& r);
    void sc_sevenConsume_buy(ReplyReader& r);
    void sc_sevenConsume_reward(ReplyReader& r);
    bool readTask(ReplyReader& r, SevenConsumeData& day);
    bool readSale(ReplyReader& r, SevenConsumeData& day, size_t dayIndex);
    SevenConsumeData* day(int32_t dayIndex);
};
