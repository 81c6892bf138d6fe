// The floor-climbing lobby: the activity state, the countdown to the opening, the best floor, rank
// and stars, the spare line-up group for the climb, the start, the help and the ranking board.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Dungeon/QZ_HuaRongRankBoard.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_EventData2;
class ReplyReader;
namespace engine {
class LabelTTF;
class MenuItem;
class MenuItemSprite;
class Node;
class Sprite;
class SpriteFrame;
}

// Reads the climb record (event 1 of the event manager) that the manager fills before the
// lobby's own handlers run; replies mark it dirty, so the redraw runs once on the next tick.
class QZ_LayerHuaRong : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kStars = 4;
    static constexpr int kGroups = 3;
    // The countdown asks again at most once per this many seconds of server time.
    static constexpr uint32_t kAskAgainSeconds = 5;

    static QZ_LayerHuaRong* create();
    ~QZ_LayerHuaRong() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void cs_huarong_info();
    void cs_hron_info_on();
    // The automatic-pass reward popup has closed: enter the run.
    void onGetAutoPassReward();

    void onRankClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onDetailClick(engine::Ref* sender);
    void onDetailCloseClick(engine::Ref* sender);
    void onChooseGroup0Click(engine::Ref* sender);
    void onChooseGroup1Click(engine::Ref* sender);
    void onChooseGroup2Click(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);
    QZ_HUARONG_BOARD_HANDLERS();

    void tickCountdown(float dt);

    uint8_t getChosenGroup() const { return m_group; }
    bool getIsStop() const { return m_stop; }
    QZ_HuaRongRankBoard& getBoard() { return m_board; }
    engine::Node* getHelp() const { return m_help; }

private:
    QZ_LayerHuaRong();
    void chooseGroup(uint8_t group);
    void showStopBox();
    void onStartRefused(ReplyReader& r);

    QZ_EventData2* m_climb = nullptr;  // retained: the event manager may go first
    uint8_t m_group = 0;
    bool m_stop = false;
    bool m_counting = false;
    // Server time of the countdown's last ask (0: none yet).
    uint32_t m_askedAt = 0;
    engine::SpriteFrame* m_groupNormal = nullptr;    // retained
    engine::SpriteFrame* m_groupSelected = nullptr;  // retained
    engine::Node* m_help = nullptr;                  // retained while open
    QZ_HuaRongRankBoard m_board;

    engine::Node* m_pNodeActive = nullptr;
    engine::Node* m_pNotActive = nullptr;
    engine::LabelTTF* m_pTimeStart = nullptr;
    engine::LabelTTF* m_pNowRank = nullptr;
    engine::LabelTTF* m_pNowTotalDamage = nullptr;
    engine::Sprite* m_pStar[kStars] = {};
    engine::MenuItem* m_pNext = nullptr;
    engine::MenuItem* m_pNextGoOn = nullptr;
    engine::Node* m_pNormal = nullptr;
    engine::Node* m_pNodeGoOn = nullptr;
    engine::LabelTTF* m_pAutoPassNum = nullptr;
    engine::MenuItemSprite* m_pMenuItemChooseGroup[kGroups] = {};
};
