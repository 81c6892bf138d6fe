// The arena's home screen (PvP screen 41): the line-up's heads and cards, the selected general's
// arena values, the fights, score, rank and count-downs, and the doors to the sub-screens.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItem;
class ScrollView;
class Sprite;
}  // namespace engine
class QZ_NodeGerAid;
class ScrollViewEX;

// Layout "gui_main_arena". Heads of line-up positions 0-5 in a strip over "m_pHeadScroller" (a
// quarter of it wide each, holder tag = head index, head tag 50), cards in a non-swallowing
// ScrollViewEX over "m_pGerScoller" that pages one card at a time. Reads QZ_ArenaManager; redrawn
// on 20106, 20116 and 20117.
class QZ_LayerArenaMain : public QZ_LayerWindow, public engine::SelectorResolver, public engine::ScrollViewDelegate {
public:
    static QZ_LayerArenaMain* create();
    ~QZ_LayerArenaMain() override;
    bool init() override;
    void onEnter() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Selects the general of that strip index, sliding the cards and the heads.
    void moveToIndex(int index);
    // The same, the cards placed at once.
    void syncToIndex(int index);
    void changeSelect(int oldIndex, int newIndex);
    void onRestMainGer();
    void resetTeamShow();
    // The strip index of the first head of that general; 0 when there is none.
    int getIndexByGerId(uint64_t gerID) const;
    void updateTime(float dt);
    void whenMoveOver(engine::Node* node);
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // The card index a released or gliding strip settles on (the paging thresholds, clamped).
    static int pageAfterScroll(float x, int current, int count, float cardWidth, bool gliding);
    // Where the head container goes for that selection.
    static float headStripX(int headCount, int index, float headWidth);

    int getSelectedIndex() const { return m_nIndex; }
    uint64_t getSelectedGerId() const { return m_nGerId; }
    int getHeadCount() const { return m_headCount; }
    float getHeadWidth() const { return m_headWidth; }
    float getCardWidth() const { return m_cardSize.width; }
    engine::ScrollView* getHeadStrip() const { return m_headStrip; }
    ScrollViewEX* getCardStrip() const { return m_cardStrip; }
    QZ_NodeGerAid* getHead(int index) const;
    bool isRefreshPending() const { return m_refreshPending; }

    void onCloseClick(engine::Ref* sender);
    void onCardClick(engine::Ref* sender);
    void onRuleClick(engine::Ref* sender);
    void onShopClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);

protected:
    QZ_LayerArenaMain();

private:
    void slideCards(int index, bool animated);
    void slideHeads(int index, bool animated);
    void showOnlyCard(int index);
    void countDown(engine::LabelTTF* label, uint32_t target);

    engine::Node* m_pNodeHeadBar = nullptr;
    engine::Node* m_pHeadScroller = nullptr;
    engine::Sprite* m_pSpLeft = nullptr;
    engine::Sprite* m_pSpRight = nullptr;
    engine::Node* m_pNodeTitle = nullptr;
    engine::Node* m_pNodeGerInfo = nullptr;
    engine::Node* m_pNodeMainInfo = nullptr;
    engine::Node* m_pGerScoller = nullptr;
    engine::LabelTTF* m_pAttack = nullptr;
    engine::LabelTTF* m_pLife = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Node* m_pNodeControl = nullptr;
    engine::Node* m_pNodeDownInfo = nullptr;
    engine::LabelTTF* m_pValidCount = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pRecoverTime = nullptr;
    engine::LabelTTF* m_pEndTime = nullptr;
    engine::LabelTTF* m_pTimePreLabel = nullptr;
    engine::MenuItem* m_pBattleMenu = nullptr;
    engine::LabelTTF* m_pBattleLabel = nullptr;
    engine::Menu* m_pMenu = nullptr;

    engine::ScrollView* m_headStrip = nullptr;  // a child of "m_pHeadScroller"
    ScrollViewEX* m_cardStrip = nullptr;        // a child of "m_pGerScoller"
    int m_cardCount = 0;
    int m_headCount = 0;
    int m_nIndex = -1;
    float m_headWidth = 0.0f;
    engine::Size m_cardSize;
    uint64_t m_nGerId = 0;
    bool m_refreshPending = false;
    // Server time of the last info request sent by the count-down (-1: none yet).
    int64_t m_lastInfoAsk = -1;
};
