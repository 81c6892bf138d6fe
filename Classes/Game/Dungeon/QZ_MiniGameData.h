// The horse-run mini game's data: its settings table, the plays left, the scores and the rewards of
// the last finished play.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

class ReplyReader;
class RewardTempleteValue;
struct _xmlNode;

// The table's root record; stage durations in seconds, in attribute order.
struct stHorseRunSetting {
    uint32_t maxHp = 0;
    uint32_t baseSpeed = 0;
    uint32_t incSpeed = 0;  // percent per stage
    uint32_t gapLow = 0;    // hundredths of a second
    uint32_t gapHigh = 0;
    std::vector<int> stageTimes;
};

struct stHorseRunObstacle {
    int id = 0;
    int damage = 0;
    std::string icon;  // sprite-frame name in "pic_32.plist"
};

// One handler for 17102, 17104 and 17106 (the screens register for them themselves and run after
// the manager). Main thread only.
class QZ_MiniGameData : public QZ_ManagerSingleton<QZ_MiniGameData> {
public:
    static QZ_MiniGameData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint8_t, HorseRunLeftCount)
    QZ_PROPERTY(uint16_t, HorseRunBestScore)
    QZ_PROPERTY(uint16_t, HorseRunLastScore)

public:
    void cs_killGer_info();  // 17101
    void cs_killGer_run();   // 17103
    // 17105: u16 score (distance reached), u8 boxes, u8 plays left as held here.
    void cs_killGer_draw(uint16_t score, uint8_t boxes, uint8_t leftCount);

    // The configuration of that obstacle id, or none.
    const stHorseRunObstacle* getObStacleConfig(int id) const;
    // A configured id drawn uniformly from the horse run's random source; 0 when none is configured.
    int getRandomObstacleId() const;
    // The horse-run entry screen (group 3, screen 48) and play screen (screen 49) through the
    // running main scene; nothing without one.
    void gotoHorseRunEntry();
    void gotoHorseRunGame();

    // Reads the table again (zeroed first); false when it cannot be read.
    bool initHorseRun(const std::string& path);

    const stHorseRunSetting& getSetting() const { return m_setting; }
    const std::vector<std::string>& getWords() const { return m_words; }
    const std::map<int, stHorseRunObstacle>& getObstacles() const { return m_obstacles; }
    // Retained values of the last ok draw answer, in wire order.
    const std::vector<RewardTempleteValue*>& getRewards() const { return m_rewards; }
    // Total course length: 200 per stage.
    int getTotalDistance() const;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_MiniGameData>;
    QZ_MiniGameData();
    ~QZ_MiniGameData() override;

    void readRoot(_xmlNode* root);
    void readChildren(_xmlNode* root);
    void sc_killGer_draw(ReplyReader& r);
    void clearRewards();

    stHorseRunSetting m_setting;
    std::vector<std::string> m_words;
    std::map<int, stHorseRunObstacle> m_obstacles;
    std::vector<RewardTempleteValue*> m_rewards;
};
