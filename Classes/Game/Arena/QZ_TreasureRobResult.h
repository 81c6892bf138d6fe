// The result of a single rob fight.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Arena/ArenaFightRecords.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "gui_result_pvp2" ("win" or "lose"): against whom, the piece at stake, whether it was
// won and the reputation. A piece won shows its reward popup and disables fighting again. Leave
// and fight again act once: both pop the fight scene; fight again then asks for the same fight.
class QZ_TreasureRobResult : public QZ_LayerWindowEx {
public:
    static constexpr int kWonReputation = 20, kLostReputation = 16;

    static QZ_TreasureRobResult* create();
    ~QZ_TreasureRobResult() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setTreasureRobData(sTreasureRobResult* data);
    const sTreasureRobResult& getTreasureRobData() const { return m_data; }
    bool isLeaving() const { return m_leaving; }

    void clickfight(engine::Ref* sender, unsigned int event);
    void gameBack(engine::Ref* sender, unsigned int event);
    void compare(engine::Ref* sender, unsigned int event);

private:
    QZ_TreasureRobResult();
    void leave();

    sTreasureRobResult m_data;
    bool m_leaving = false;
    engine::LabelTTF* m_pResultDes = nullptr;
    engine::LabelTTF* m_pGoods = nullptr;
    engine::LabelTTF* m_pDes = nullptr;
    engine::LabelTTF* m_pRepute = nullptr;
    engine::ControlButton* m_pFight = nullptr;
};
