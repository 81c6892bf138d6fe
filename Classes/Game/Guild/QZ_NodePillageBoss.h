// The garrison boss: its card, level, hit points, count-down and the player's attacks; the attack
// and the damage ranking.
#pragma once

#include "Game/Guild/QZ_LayerUnionBossBattle.h"

class SerBuffer;

// Layout "ccbfiles/gui_station_chapter2.ccbi". Built on the guild boss battle screen, of which it
// takes only the close and leaderboard handlers (the leaderboard shows the guild boss ranks) and
// none of its messages. Registers delegates 8, 9 and 16 and, for the damage ranking, 16133.
class QZ_NodePillageBoss : public QZ_LayerUnionBossBattle {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_chapter2.ccbi";
    static constexpr uint8_t kBossFight = 13;

    static QZ_NodePillageBoss* create();
    QZ_NodePillageBoss();
    ~QZ_NodePillageBoss() override;

    bool init() override;
    void onResetWnd() override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                             const std::string& selectorName) override;
    void TimeTick(float dt);
    void refresh(int type, SerBuffer* buffer);
    void onBtnBattle(engine::Ref* sender, unsigned int event);
    void onReportClick(engine::Ref* sender, unsigned int event);
    void onRecount(engine::Node* node, void* response);
};
