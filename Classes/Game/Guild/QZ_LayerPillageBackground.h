// The garrison's main screen: the draggable station map, the own station's rank and resources,
// the stage and its count-down, and a folding menu with the ranks, the guild page and the reports.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_NodePillageMap;
class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
class MenuItem;
}

// Layout "ccbfiles/gui_station_main1.ccbi". Opened by the guild hub after the store's clear();
// registers delegates 5, 7, 8, 12 and 15 (10 while a report list is awaited). Its drag touch is
// targeted at priority 0 and swallows, so the map's non-swallowing station menus (above it at
// their own priority) still take their presses. The tick runs every 0.5 s while the stage end
// lies ahead.
class QZ_LayerPillageBackground : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_main1.ccbi";
    static constexpr const char* kHelpTable = "xml/coalition_station/station_introduction.xml";
    // Function menu states; bit 0 set while it moves.
    enum MenuState { kFolded = 0, kFolding = 1, kOpen = 2, kOpening = 3 };
    static constexpr float kTick = 0.5f;
    static constexpr float kInfoPeriod = 60;
    static constexpr float kChapterPeriod = 360;
    static constexpr float kMenuMove = 0.45f;
    static constexpr float kMapMove = 0.25f;
    static constexpr double kCentringGapMs = 330;

    static QZ_LayerPillageBackground* create();
    // The main screen a node stands in, or none.
    static QZ_LayerPillageBackground* of(engine::Node* node);
    QZ_LayerPillageBackground();
    ~QZ_LayerPillageBackground() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void tick(float dt);
    void refresh(int type, SerBuffer* buffer);

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onDetailClick(engine::Ref* sender, unsigned int event);
    void onReplayClick(engine::Ref* sender, unsigned int event);
    void onRankClick(engine::Ref* sender, unsigned int event);
    void onGuildInfoClick(engine::Ref* sender, unsigned int event);
    void onBossClick(engine::Ref* sender, unsigned int event);
    void onBaseClick(engine::Ref* sender, unsigned int event);
    void onChapterClick(engine::Ref* sender, unsigned int event);
    void onFuncClick(engine::Ref* sender);
    void onStageOverClose(engine::Ref* sender);

    int getMenuState() const { return m_menuState; }
    QZ_NodePillageMap* getMap() const { return m_map; }
    engine::Node* getMapHolder() const { return m_pMap; }
    // The rob fight's end on the own member row: attacks left drop by one (never below 0).
    static void countRob(uint32_t amount);

private:
    bool moving() const { return (m_menuState & 1) != 0; }
    // The last centring is far enough behind (the click is then the last one).
    bool takeCentringClick();
    void showStage(bool withBox);
    void playRob(SerBuffer* buffer);
    void menuMoved();

    QZ_NodePillageMap* m_map = nullptr;
    int m_menuState = kFolded;
    engine::Point m_openPos, m_foldedPos;
    engine::Rect m_clip, m_touchRect;
    float m_infoTimer = 0, m_chapterTimer = 0;
    double m_lastCentringMs = 0;
    bool m_initialised = false;
    bool m_replayArrived = false;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pResources = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pStage = nullptr;
    engine::Node* m_pMap = nullptr;
    engine::ControlButton* m_pReplayBtn = nullptr;
    engine::ControlButton* m_pGuildInfoBtn = nullptr;
    engine::ControlButton* m_pRankBtn = nullptr;
    engine::ControlButton* m_pChapter = nullptr;
    engine::ControlButton* m_pBase = nullptr;
    engine::ControlButton* m_pBoss = nullptr;
    engine::MenuItem* m_pFuncMenu = nullptr;
    engine::Node* m_pNodeFuncBtn = nullptr;
    engine::Node* m_pTouchRect = nullptr;
};
