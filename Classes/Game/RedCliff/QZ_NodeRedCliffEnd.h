// The red cliff battle's end screen: both result lists of the battle end, the player's reward, the
// score line and the win, lose or draw animation; its close button leaves the battle.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class RewardTempleteValue;
namespace engine {
class Array;
class LabelTTF;
class LayoutAnimationManager;
class Node;
class ScrollView;
}  // namespace engine

// Reads the manager's end lists (16441); a second redraw replaces both views.
class QZ_NodeRedCliffEnd : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kHeroLayout = "ccbfiles/obj_battleship_hero.ccbi";
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_end.ccbi";
    static constexpr const char* kTimelineDraw = "Default Timeline  DRAW";
    static constexpr const char* kTimelineWin = "Default Timeline  WIN";
    static constexpr const char* kTimelineLose = "Default Timeline  LOSE";
    static constexpr int kDraw = 3;

    static QZ_NodeRedCliffEnd* create();
    ~QZ_NodeRedCliffEnd() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);
    // The player's role id stands in the first end list.
    bool checkIsWinner() const;
    // Entry i of the end rewards, or null ("search error").
    RewardTempleteValue* getRewardInfoByPos(unsigned i) const;

    engine::ScrollView* getWinnerView() const { return m_winnerView; }
    engine::ScrollView* getLoserView() const { return m_loserView; }
    engine::LayoutAnimationManager* getAnimation() const { return m_animation; }

private:
    QZ_NodeRedCliffEnd() = default;
    void initScroll();
    engine::ScrollView* makeList(engine::Node* holder, engine::Array* entries, engine::ScrollView* old);
    void initReward();
    void onEffectDone();

    engine::LabelTTF* m_pLabelReward = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::Node* m_pNodeWinner = nullptr;
    engine::Node* m_pNodeLoser = nullptr;
    engine::Node* m_pNodeNormal = nullptr;
    engine::Node* m_pNodeDraw = nullptr;
    engine::Node* m_pNodeEffectWin = nullptr;
    engine::Node* m_pNodeEffectLose = nullptr;
    engine::Node* m_pNodeEffectDraw = nullptr;
    engine::Node* m_nodeSize = nullptr;
    engine::ScrollView* m_winnerView = nullptr;  // children of their holders
    engine::ScrollView* m_loserView = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;
};
