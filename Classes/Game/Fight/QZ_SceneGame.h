// The fight scene: replays one fight record on the battle field, card by card and action by
// action, with speed-up and skip, assistants and peris, and ends in the mode's result screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Arena/ArenaFightRecords.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_ActionTimeTable.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
class Menu;
class Scene;
}  // namespace engine
class CB_Replay;
class QZ_NodeShow;
struct p_result_pillage;

// Owns the record (and the reward and result records it is given) and frees them when it goes.
// Lifecycle: init → tickInEnter (cards enter) → "ready" → showStart (opening actions, skip
// button) → "start" → startAnimation → tickAniamtion (paused while a card's special effect or
// walk runs) → onMainOver → 1 s → delayOver (result screen or next fight) → 2 s → IsDelayOver.
// The end runs once: its own flag is armed by onMainOver and nothing re-arms it.
class QZ_SceneGame : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battle_main.ccbi";
    static constexpr int kSides = 2;
    static constexpr int kCardsPerSide = 9;
    // Assistant slot states.
    enum AssistState { kAssistWaiting = 0, kAssistStanding = 1, kAssistDead = 2, kAssistNone = 3 };

    // --- creation
    static QZ_SceneGame* create(sc_fight* fight);
    static engine::Scene* scene(sc_fight* fight);
    static engine::Scene* scene(sc_fight* fight, p_reward* reward, uint16_t dungeon);
    static engine::Scene* scene(sc_fight* fight, int value1, int value2);
    static engine::Scene* scene(sc_fight* fight, const char* attackName, const char* defenceName);
    static engine::Scene* scene(sc_fight* fight, const char* attackName, const char* defenceName, int value);
    static engine::Scene* scene(sc_fight* fight, const char* attackName, const char* defenceName, uint64_t replayId,
                                uint8_t table, uint8_t replayType);
    static engine::Scene* scene(sc_fight* fight, const char* attackName, const char* defenceName, uint64_t replayId,
                                uint8_t table, uint8_t replayType, CB_Replay* replay);
    static engine::Scene* scene(sc_fight* fight, const char* attackName, const char* defenceName, uint64_t replayId,
                                uint8_t table, uint8_t replayType, uint16_t islandId);
    static engine::Scene* scene(sc_fight* fight, p_team_member* first, p_team_member* second);
    static engine::Scene* scene(sc_fight* fight, p_result_pillage* pillage);
    static engine::Scene* scene(sc_fight* fight, p_result_ranking* ranking);
    static engine::Scene* scene(sc_fight* fight, sTreasureRobResult* rob);
    ~QZ_SceneGame() override;

    // --- virtual operations in their slot order
    virtual uint64_t getReplayID() const { return m_replayID; }
    virtual void setReplayID(uint64_t id) { m_replayID = id; }
    virtual uint8_t getTable() const { return m_table; }
    virtual void setTable(uint8_t table) { m_table = table; }
    virtual uint8_t getReplayType() const { return m_replayType; }
    virtual void setReplayType(uint8_t type) { m_replayType = type; }
    virtual uint16_t getIslandId() const { return m_islandId; }
    virtual void setIslandId(uint16_t id) { m_islandId = id; }
    using engine::Layer::init;
    virtual bool init(sc_fight* fight);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    virtual bool getIsDelayOver() const { return m_isDelayOver; }
    virtual void setIsDelayOver(bool over) { m_isDelayOver = over; }

    // --- header setters
    void setResult(const char* attackName, const char* defenceName);
    void setResult(p_result_ranking* ranking);
    void setResult(p_team_member* first, p_team_member* second);
    void setResult(p_result_pillage* pillage);
    p_result_pillage* getPillageResult() const { return m_pPillageResult; }
    void setResult(sTreasureRobResult* rob);
    void setDoungeon(uint16_t dungeon);
    void setReward(p_reward* reward);
    void setReward(int value1, int value2);
    void setReplay(CB_Replay* replay);
    std::string getAttackName() const;
    std::string getDefenceName() const;
    bool getBattleResult() const;

    // --- for the action players
    QZ_NodeShow* getActorByindexAndType(int index, int side) const;
    QZ_NodeShow* getActorByTotalIndexAndType(int index, int side) const;
    engine::Point getCenterByType(int type) const;
    void setTouch(bool on);
    virtual void adjustCardsZOrder(QZ_NodeShow* card);
    virtual void onGerAssistantStandUp(QZ_NodeShow* card, int pos);
    void setAssisState(int pos, int state);
    int getAssisState(int pos) const;
    void ProhibitEffect(engine::Node* node, int pos);
    void ProhibitAssistant(int pos) { (void)pos; }
    virtual void onGerIsDead(QZ_NodeShow* card) { (void)card; }
    virtual void LoadOneFight(p_action* action);
    virtual void rePlay();
    // The playback loop, stopped and restarted by the action players around a walk or a special
    // effect.
    void stopPlaybackLoop();
    void restartPlaybackLoop();
    // The field the effects go on (the layout's root; the layer itself without a layout).
    engine::Node* getField() const;
    // True once the end has run.
    bool isFightEnded() const { return m_ended; }
    // The hit points a general of that type had at the end, first side (true) or second; 0 when
    // not found.
    int64_t getGerEndHP(uint16_t gerTypeID, bool firstSide) const;
    void checkAndShowPeri();

    // --- steps (selectors of timers, timelines and buttons)
    virtual void tickInEnter(float dt);
    void showStart();
    virtual void startAnimation();
    void tickAniamtion(float dt);
    void update(float dt) override;
    virtual void onMainOver();
    virtual void delayOver(float dt);
    void whenDelayOver(float dt);
    virtual void onAllover();
    virtual void onMainMenuClick(engine::Ref* sender);
    void onSpeedUpClick(engine::Ref* sender, unsigned int events);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- state, for the result screens, the runner and tests
    sc_fight* getFightData() const { return m_pFight; }
    p_reward* getReward() const { return m_pReward; }
    p_result_ranking* getRankingResult() const { return m_pRankingResult; }
    p_action* getCurAction() const { return m_pCurAction; }
    float getActionPause() const { return m_fActionPause; }
    int64_t getPreHp() const { return m_nPreHp; }
    bool isOver() const { return m_isOver; }
    bool isSkipPending() const { return m_skipPending; }
    bool isTouchOn() const { return m_touchOn; }
    bool isReplayStarted() const { return m_replayStarted; }
    int getRewardValue1() const { return m_rewardValue1; }
    int getRewardValue2() const { return m_rewardValue2; }
    uint16_t getDungeon() const { return m_dungeon; }
    int getPeriFlags() const { return m_periFlags; }
    CB_Replay* getReplay() const { return m_pReplay; }
    const sTreasureRobResult& getTreasureRobResult() const { return m_treasureRob; }
    const QZ_ActionTimeTable& getActionTimeTable() const { return m_actionTimeTable; }
    engine::LayoutAnimationManager* getLayoutAnimationManager() const { return m_pAnimationManager; }
    // A bound layout member by its name, or none.
    engine::Node* getMember(const std::string& name) const;
    // The result screen or scene change the end made ("" before), e.g. "QZ_LayerResultPve".
    const std::string& getOpenedResult() const { return m_openedResult; }
    // The action id the scene goes by: the template's, else the wire's.
    static int actionIdOf(const p_action* action);

protected:
    QZ_SceneGame();
    // Steps a variant changes.
    virtual const char* layoutFile() const { return kLayout; }
    virtual QZ_NodeShow* createCard(p_fighter* fighter, int side);
    virtual void loadArmy();
    // What init does after the cards are made (assistants and peris here).
    virtual void setUpSides();
    virtual bool isOpeningAction(const p_action* action) const;
    virtual bool showsSkipButton() const;
    virtual float pauseBetween(const p_action* current, const p_action* next) const;
    // Whether the end hands a remaining action of that id to its actor's player.
    virtual bool settlesAtEnd(int actionId) const;
    virtual void recordEndState();
    // Each remaining action the end settles, before it is applied.
    virtual void onSettleAction(const p_action* action) { (void)action; }
    virtual bool usesBossTouchRule() const { return true; }
    virtual const char* leaveLogLine() const { return "QZ_SceneGame::ccTouchEnded end and remove all!"; }
    // Common pieces.
    void applySpeed(bool speedUp);
    bool speedUpAllowed() const;
    void runSequence(const std::string& name, engine::SEL_CallFunc then);
    void showStartLater(float dt);
    void leaveScene(const char* logLine);
    void popAndPurge();
    // The victory or defeat music and the achievements just finished.
    void playEndSounds();
    void opened(const std::string& what);
    void addResult(engine::Node* screen, bool touchOff);
    void revealNext(QZ_NodeShow* const* cards, int& index);
    // Every card's details follow the scene's flag, toggled.
    void toggleCardDetails();
    QZ_NodeShow* addCard(p_fighter* fighter, int& side, int& index);
    void releaseCards();
    void placeCard(QZ_NodeShow* card, engine::Node* holder);
    virtual engine::Node* positionHolder(int side, int index, bool boss) const;
    float sideCentreOf(const char* first, const char* second) const;
    QZ_NodeShow* const* cardsOf(int side) const { return side > 0 ? m_myCards : m_enemyCards; }
    QZ_NodeShow** cardsOf(int side) { return side > 0 ? m_myCards : m_enemyCards; }
    void checkIsAssistOn();
    void initAssist(bool firstSide);
    bool isAssistPos(int pos) const;
    void nextTvtFight(bool replay);
    void nextBloodWarFight(bool replay);

    sc_fight* m_pFight = nullptr;
    p_action* m_pCurAction = nullptr;
    float m_fActionElapsed = 0.0f;
    float m_fActionPause = 0.0f;
    QZ_ActionTimeTable m_actionTimeTable;
    QZ_NodeShow* m_myCards[kCardsPerSide] = {};
    QZ_NodeShow* m_enemyCards[kCardsPerSide] = {};
    float m_sideCenterY[kSides] = {};
    int64_t m_nPreHp = 0;
    p_reward* m_pReward = nullptr;
    p_result_ranking* m_pRankingResult = nullptr;
    p_result_pillage* m_pPillageResult = nullptr;
    sTreasureRobResult m_treasureRob;
    int m_rewardValue1 = 0;
    int m_rewardValue2 = 0;
    uint64_t m_replayID = 0;
    uint8_t m_table = 0;
    uint8_t m_replayType = 0;
    uint16_t m_islandId = 0;
    uint16_t m_dungeon = 0;
    CB_Replay* m_pReplay = nullptr;
    std::string m_attackName, m_defenceName;

    bool m_isOver = false;
    bool m_skipPending = false;
    bool m_isDetailShow = false;
    bool m_touchOn = true;
    bool m_startShown = false;
    bool m_replayStarted = false;
    bool m_isDelayOver = false;
    bool m_assistPolling = false;
    bool m_ended = false;
    bool m_backPressed = false;
    int m_enterOur = 0;
    int m_enterEnemy = 0;

    std::map<uint16_t, int64_t> m_endHp[kSides];
    uint16_t m_assistType[kSides][3] = {};
    int m_assistState[kSides][3] = {{kAssistNone, kAssistNone, kAssistNone}, {kAssistNone, kAssistNone, kAssistNone}};
    int m_periFlags = 0;
    int m_assistFlags = 0;
    std::string m_openedResult;

    engine::Node* m_pLayoutRoot = nullptr;  // retained; the field
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    std::map<std::string, engine::Node*> m_members;  // bound layout members (retained)
};
