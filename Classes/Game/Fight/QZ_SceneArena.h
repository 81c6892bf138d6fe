// The arena fight scene: the fight scene's variant for a duel of one figure per side with dice
// turns, a head-up display of both figures, and the arena result screens.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Fight/QZ_SceneGame.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class QZ_RewardData;
class SerBuffer;

// Works as the fight scene except for what is overridden here: its layout and cards, the entry of
// the first figure of each side only, its opening rule, the pause after an arena action, the skip
// button, the end's result screens and its replay. No assistants, peris, boss handling or end
// hit-point maps.
class QZ_SceneArena : public QZ_SceneGame {
public:
    static constexpr const char* kArenaLayout = "ccbfiles/gui_main_arena_battle.ccbi";
    static constexpr int kDice = 4;
    static constexpr int kReplayTypeArena = 11;

    static QZ_SceneArena* create(sc_fight* fight);
    static engine::Scene* scene(sc_fight* fight);
    static engine::Scene* scene(sc_fight* fight, QZ_RewardData* reward, p_arena_role_data* own, p_arena_role_data* other);
    static engine::Scene* scene(sc_fight* fight, p_arena_role_data* own, p_arena_role_data* other, uint64_t replayId,
                                uint8_t replayType);
    ~QZ_SceneArena() override;

    static bool isArenaAction(int id) { return id >= 220 && id <= 240; }

    void setResult(p_arena_role_data* own, p_arena_role_data* other);
    using QZ_SceneGame::setResult;
    // Retained.
    void setReward(QZ_RewardData* reward);
    QZ_RewardData* getArenaReward() const { return m_pArenaReward; }

    // --- for the arena action player
    void onChangeBoold();
    void onGerIsDead(QZ_NodeShow* card) override;
    void onGerAssistantStandUp(QZ_NodeShow* card, int pos) override;
    void adjustCardsZOrder(QZ_NodeShow*) override {}
    void showDiceBuff1(int n);
    void showDiceBuff2(const std::map<int, bool>& dice);
    void setDiceNumber(int index, int n);
    void setTurn(const p_action* action);
    void onServerMsgRecv(engine::Node* node, void* data);
    void setDiceList() {}
    void onDiceAnimeEnd() {}
    void setDoungeon(uint16_t) {}
    void rePlay() override;
    void LoadOneFight(p_action* action) override;
    void startAnimation() override;
    void onMainOver() override;
    void delayOver(float dt) override;
    void onAllover() override;
    void onMainMenuClick(engine::Ref* sender) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tickInEnter(float dt) override;
    engine::Sprite* getDice(int index) const { return index >= 0 && index < kDice ? m_dice[index] : nullptr; }
    // The frame name the die shows ("" before the first throw).
    const std::string& getDiceFrameName(int index) const { return m_diceFrame[index >= 0 && index < kDice ? index : 0]; }

protected:
    QZ_SceneArena() = default;
    const char* layoutFile() const override { return kArenaLayout; }
    QZ_NodeShow* createCard(p_fighter* fighter, int side) override;
    void loadArmy() override;
    void setUpSides() override;
    bool isOpeningAction(const p_action* action) const override;
    bool showsSkipButton() const override { return true; }
    float pauseBetween(const p_action* current, const p_action* next) const override;
    bool settlesAtEnd(int actionId) const override;
    void recordEndState() override {}
    void onSettleAction(const p_action* action) override;
    bool usesBossTouchRule() const override { return false; }
    const char* leaveLogLine() const override { return "QZ_SceneArena::ccTouchEnded end and remove all!"; }
    engine::Node* positionHolder(int side, int index, bool boss) const override;

private:
    void createDiceNumber();
    void replaceProgressBar(const char* name, engine::ProgressTimer*& bar);
    void refreshSide(int side);

    QZ_RewardData* m_pArenaReward = nullptr;
    engine::Sprite* m_dice[kDice] = {};
    std::string m_diceFrame[kDice];
    engine::ProgressTimer* m_pBloodBar = nullptr;
    engine::ProgressTimer* m_pSpBar = nullptr;
    engine::ProgressTimer* m_pOtherBloodBar = nullptr;
    engine::ProgressTimer* m_pOtherSpBar = nullptr;
};
