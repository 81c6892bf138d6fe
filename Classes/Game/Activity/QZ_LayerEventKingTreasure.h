// The king treasure-house page of the all-events hub: the board of 16 cards and its runner light,
// the explorations played one by one, the score bar with its five base boxes, rank and refresh.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Game/Activity/KingTreasuresIds.h"
#include "Game/Activity/p_treaHouse_card.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MsgListDelegate.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CPropBox;
class QZ_KingTreasuresEventManager;
class CStatusButton;
namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_storehouse.ccbi". The runner takes (pos - 1) - last stop + 32 + 16r
// steps (r 0 or 1 at random, no last stop = -1). The multiplier starts at 1 for each new result.
// A hundred explorations' reply stops every action as the skip does. The score bar counts a
// segment of a zero or missing span empty; its width stays within the bar.
class QZ_LayerEventKingTreasure : public QZ_LayerWindow, public engine::SelectorResolver, public QZ_MsgListDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_storehouse.ccbi";
    static constexpr const char* kLightLayout = "ccbfiles/obj_treasurehouse_effect2.ccbi";
    static constexpr int kCards = KingTreasuresSize::kBoardCards;
    static constexpr int kBoxes = KingTreasuresSize::kBaseBoxes;

    static QZ_LayerEventKingTreasure* create();
    ~QZ_LayerEventKingTreasure() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onListRemoved() override { onResetWnd(); }
    void onServerMsgRecv(engine::Node* node, void* data);

    // The runner's random source (r of each turn): seeded, or scripted values first.
    static void seedRandom(uint32_t seed);
    static void scriptRounds(std::initializer_list<int> rounds);
    // A step's delay for counter c of total steps.
    static float stepDelay(int mode, int counter, int total);
    // The score bar's width: segment a plus the part of the next span reached, within [0, full].
    static float barWidth(float full, int progress, uint32_t score, bool hasFrom, uint32_t from, bool hasTo, uint32_t to);

    void onFreeTimesClicked(engine::Ref* sender);
    void onSearchOneTimeClicked(engine::Ref* sender);
    void onSearchTenTimesClicked(engine::Ref* sender);
    void onSearchHundredTimesClicked(engine::Ref* sender);
    void onRefreshCliecked(engine::Ref* sender);
    void onGetRewardClicked(engine::Ref* sender);
    void onRankBarClicked(engine::Ref* sender);
    void onPassAnimationClick(engine::Ref* sender);
    void onTreasureBox1Clicked(engine::Ref*) { onTreasureBox(0); }
    void onTreasureBox2Clicked(engine::Ref*) { onTreasureBox(1); }
    void onTreasureBox3Clicked(engine::Ref*) { onTreasureBox(2); }
    void onTreasureBox4Clicked(engine::Ref*) { onTreasureBox(3); }
    void onTreasureBox5Clicked(engine::Ref*) { onTreasureBox(4); }

    void exploreOneTime();
    void passAll();
    void show_hundred_reward();
    void updateEndTime(float dt);

    // For tests and the runner.
    bool isAnimating() const { return m_animating; }
    int getLastStop() const { return m_lastStop; }
    int getStepTotal() const { return m_stepTotal; }
    int getStepCounter() const { return m_stepCounter; }
    int getStepMode() const { return m_stepMode; }
    int getMultiplier() const { return m_multiplier; }
    int getShownLight() const;
    bool isLightShown(int index) const;
    CPropBox* getCard(int index) const { return index >= 0 && index < kCards ? m_cards[index] : nullptr; }
    float getBarWidth() const;
    // The lines of the last list shown (title and detail joined).
    const std::vector<std::string>& getLastLines() const { return m_lastLines; }

private:
    QZ_LayerEventKingTreasure() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void updateUINode();
    void updateLabels();
    void updateProgressNodes();
    void updateOpenedBoxes();
    void updateMenuItem();
    void goStart(const p_treaHouse_card& card);
    void step();
    void onTurnStop();
    void onOneRoundFinished();
    void onBeginRefresh();
    void fly();
    // A detail line of the card with the current multiplier, its widget refreshed; the multiplier
    // then follows the card.
    void addLine(engine::Array* lines, const p_treaHouse_card& card);
    void refreshCard(uint8_t pos);
    void refreshAllCards();
    void settleAt(const std::vector<p_treaHouse_card>& last);
    void showLines(engine::Array* lines);
    void showLight(int index, bool shown);
    void onTreasureBox(int index);
    void request(void (QZ_KingTreasuresEventManager::*send)());
    void pushOnHub(QZ_LayerWindow* popup, const char* what);
    static int nextRound();

    std::vector<p_treaHouse_card> m_reached;
    size_t m_stopIndex = 0;
    int m_lastStop = -1;
    int m_light = 0;
    int m_stepCounter = 0;
    int m_stepTotal = 0;
    int m_stepMode = 1;
    bool m_animating = false;
    int m_multiplier = 1;
    bool m_linesShown = false;  // the playing result's lines are out (the pause before the next)
    int m_lastBox = 0;
    bool m_stopMark[kCards] = {};
    engine::Rect m_barFull;
    bool m_barTaken = false;
    std::vector<std::string> m_lastLines;

    CPropBox* m_cards[kCards] = {};             // children of the placeholders
    engine::Node* m_lights[kCards] = {};        // retained
    CStatusButton* m_progress[KingTreasuresPage::kProgressNodes] = {};  // retained
    CStatusButton* m_boxButtons[kBoxes] = {};   // retained

    engine::Node* box_[kCards] = {};
    engine::Node* opennode_[KingTreasuresPage::kProgressNodes] = {};
    engine::Node* closenode_[KingTreasuresPage::kProgressNodes] = {};
    engine::Node* openbox_[kBoxes] = {};
    engine::Node* closebox_[kBoxes] = {};
    engine::Node* openedbox_[kBoxes] = {};
    engine::LabelTTF* boxvalue_[kBoxes] = {};
    engine::Node* FreeNode = nullptr;
    engine::Node* HonoreeNode = nullptr;
    engine::Node* ExpendNode = nullptr;
    engine::Node* pass_node = nullptr;
    engine::LabelTTF* currentRank = nullptr;
    engine::LabelTTF* SearchValue = nullptr;
    engine::LabelTTF* stopTime = nullptr;
    engine::LabelTTF* free_times = nullptr;
    engine::LabelTTF* refresh_needCoin = nullptr;
    engine::LabelTTF* oneTime_needGold = nullptr;
    engine::LabelTTF* tenTimes_needGold = nullptr;
    engine::LabelTTF* hundredTime_needGold = nullptr;
    engine::Sprite* prograss_bar = nullptr;
    engine::Node* m_pParticle = nullptr;
    engine::Node* explore_free = nullptr;
    engine::Node* explore_one = nullptr;
    engine::Node* explore_ten = nullptr;
    engine::Node* reward_get = nullptr;
    engine::Node* rank_bar = nullptr;
    engine::Node* refresh_menu = nullptr;
};
