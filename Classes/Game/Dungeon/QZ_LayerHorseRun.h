// The horse-run play screen (PvP screen 49): a two-lane runner over timed stages; a tap switches
// lanes, obstacles cost hit points, boxes are collected; the distance and boxes are reported.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_NodeHorseRunObstacle;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "gui_main_killger_01" ("Default Timeline"). Registered for 17106 while it exists (after
// the data manager). The game tick runs every 0.02 s with the time since the last tick; every
// random value comes from HorseRunRandom, drawn in the order taunt, lane, obstacle id, gap.
// Settings without stages, hit points or speed keep the play finite: a maximum of 0 shows an
// empty hit-point bar, a course of 0 a full distance bar with the head at the goal, a base speed
// of 0 a factor of 0 (the background stands, the gap is not divided); a gap range that is empty
// (high not above low) uses the low gap alone; the gap's hundredths divide in floating point.
class QZ_LayerHorseRun : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    enum Phase { kCountdown = 1, kRunning = 2, kEnded = 3 };
    static constexpr float kCountdownSeconds = 3.0f;
    static constexpr float kTick = 0.02f;
    static constexpr float kTalkEvery = 5.0f;
    static constexpr float kShownFor = 2.0f;
    static constexpr float kRetryDelay = 0.2f;
    static constexpr float kFinishRun = 1.0f;
    static constexpr float kFinishBelow = 120.0f;

    static QZ_LayerHorseRun* create();
    ~QZ_LayerHorseRun() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void resetGame();
    // The way home (group 1, screen 0).
    void closeGame();
    void gameTick(float dt);
    void onGameViewClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    // --- the play's state
    Phase getPhase() const { return m_phase; }
    float getElapsed() const { return m_elapsed; }
    int getStage() const { return m_stage; }
    int getDistance() const { return m_distance; }
    int getHp() const { return m_hp; }
    int getBoxes() const { return m_boxes; }
    bool isLeftLane() const { return m_left; }
    bool isBoxPending() const { return m_boxPending; }
    float getInterval() const { return m_interval; }
    float getLastObstacleTime() const { return m_lastObstacle; }
    // The speed factor of a stage.
    float speedFactor(int stage) const;
    // Places a node on the upper background in the lane; false (and the interval grown) when it
    // does not fit. Used by the spawn step.
    bool placeNode(QZ_NodeHorseRunObstacle* node, bool left);
    engine::Sprite* getBackground(int i) const { return i == 0 ? m_pBG1 : m_pBG2; }
    engine::Node* getHorse() const { return m_pMyHorse; }
    engine::ProgressTimer* getHpBar() const { return m_hpBar; }
    engine::ProgressTimer* getDistanceBar() const { return m_distanceBar; }

private:
    QZ_LayerHorseRun();
    void step(float dt);
    void startRun();
    void spawn(float factor);
    void checkHit();
    void hit(QZ_NodeHorseRunObstacle* node);
    void refreshHead();
    void showTaunt();
    void showFor(engine::Node* node, engine::Node* partner);
    void endGame();
    void report();
    void placeHorse();

    Phase m_phase = kCountdown;
    float m_elapsed = 0;
    uint32_t m_startTime = 0;
    int m_stage = 0;
    int m_distance = 0;
    float m_lastObstacle = 0;
    float m_interval = 0;
    float m_talkTimer = 0;
    bool m_boxPending = false;
    int m_hp = 0;
    int m_boxes = 0;
    bool m_left = true;
    engine::Point m_bgStart;
    engine::Point m_myHeadStart;
    engine::Point m_enemyHeadStart;
    engine::ProgressTimer* m_hpBar = nullptr;
    engine::ProgressTimer* m_distanceBar = nullptr;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;

    engine::Sprite* m_pBG1 = nullptr;
    engine::Sprite* m_pBG2 = nullptr;
    engine::Node* m_pMyHorse = nullptr;
    engine::Node* m_pLeftPos = nullptr;
    engine::Node* m_pRightPos = nullptr;
    engine::Node* m_pEnemyHorse = nullptr;
    engine::Node* m_pMyHead = nullptr;
    engine::Sprite* m_pEnemyHead = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::Sprite* m_pDistanceBar = nullptr;
    engine::LabelTTF* m_pDistance = nullptr;
    engine::LabelTTF* m_pBoxGet = nullptr;
    engine::Node* m_pHitObstacleNode = nullptr;
    engine::LabelTTF* m_pHitBoxText = nullptr;
    engine::Node* m_pEnemyTalkBG = nullptr;
    engine::LabelTTF* m_pEnemyTalk = nullptr;
};
