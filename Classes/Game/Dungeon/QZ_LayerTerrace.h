// The terrace screen: one peri per page, slid between by horizontal swipes, with its unlock,
// level-up, favour and battle buttons.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class levelTemplete;
class periTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
class ScrollView;
class Sprite;
}

// Layout "ccbfiles/gui_main_treeace.ccbi" (timelines "favorAnim", "ridAnim", "shengjiAnim"). Page
// n shows template n - 1 of the terrace data. Targeted touches at priority 0, swallowed, begin
// only inside "m_pNodeScroll" while clicks are allowed; a slide of 20 points or more turns the
// page over 1 s and blocks clicks for 1.2 s. Every button first checks that clicks are allowed.
// The data reads the answers first; the screen acts on result 0 only.
class QZ_LayerTerrace : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_treeace.ccbi";
    static constexpr float kSlideDistance = 20.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kGuardSeconds = 1.2f;

    static QZ_LayerTerrace* create();
    ~QZ_LayerTerrace() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClick(engine::Ref* sender);
    void OnClickHelp(engine::Ref* sender);
    void onUpdateClick(engine::Ref* sender);
    void onPlayClick(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);
    void onUnlockClick(engine::Ref* sender, unsigned event);
    void onBattleConfirm(engine::Ref* sender);
    void onBattleCancel(engine::Ref* sender);

    int getPage() const { return m_page; }
    bool getCanClick() const { return m_canClick; }
    // The prop amount as the level-up cost label shows it.
    static std::string costText(int amount);

private:
    QZ_LayerTerrace() = default;
    void buildPages();
    bool guard() const;
    void allowClicks();
    // The level-lv row of the page's peri and its level (0 for a peri without state).
    periTemplete* pageTemplate() const;
    int pageLevel() const;
    levelTemplete* pageRow() const;
    // The three costs of the row: how many fall short; the first short one's id and gap.
    int shortages(const int (&ids)[3], const int (&amounts)[3], int& id, int64_t& gap) const;
    // The same for a row's prop, first and second money.
    int rowShortages(levelTemplete* row, int& id, int64_t& gap) const;
    void playAnimation(const char* timeline, engine::Node* effect);
    void onAnimationEnd();
    void showFavourRewards();

    int m_page = 1;
    bool m_canClick = true;
    engine::Point m_touchStart;
    engine::Size m_pageSize;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pNodeScroll
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::Node* m_effect = nullptr;  // the running animation's effect node

    engine::Node* m_pNodeUnlock = nullptr;
    engine::Node* m_pNodeFunctionUnlock = nullptr;
    engine::Node* m_pNodeLock = nullptr;
    engine::Node* m_pNodeFunctionLock = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    engine::MenuItem* m_pUpdateItem = nullptr;
    engine::MenuItem* m_pPlayItem = nullptr;
    engine::MenuItem* m_pBattleItem = nullptr;
    engine::MenuItem* m_pHasBattleItem = nullptr;
    engine::LabelTTF* m_pLabelFlowNum = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelLevel = nullptr;
    engine::LabelTTF* m_pLabelSkillIntro = nullptr;
    engine::LabelTTF* m_pLabelSealSkillIntro = nullptr;
    engine::LabelTTF* m_pLabelPlayTimes = nullptr;
    engine::Sprite* m_pLabelBattle = nullptr;
    engine::Sprite* m_pLabelHasBattle = nullptr;
    engine::LabelTTF* m_pLabelUnlockIntro = nullptr;
    engine::Sprite* m_pSpriteMoney = nullptr;
    engine::Sprite* m_pSpriteFlower = nullptr;
    engine::LabelTTF* m_pLabelUnlockSay = nullptr;
    engine::LabelTTF* m_pLabelPlaySay = nullptr;
    engine::Node* m_pNodeFavor = nullptr;
    engine::Node* m_pNodeRid = nullptr;
    engine::Node* m_pNodeUp = nullptr;
    engine::Node* m_pNodeCurtain = nullptr;
    engine::Sprite* m_pSpriteFavorCost1 = nullptr;
    engine::Sprite* m_pSpriteFavorCost2 = nullptr;
    engine::LabelTTF* m_pLabelFavorCost1 = nullptr;
    engine::LabelTTF* m_pLabelFavorCost2 = nullptr;
    engine::Sprite* m_pSpriteUpCost[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::LabelTTF* m_pLabelUpCost1 = nullptr;
    engine::LabelTTF* m_pLabelUpCost2 = nullptr;
    engine::LabelTTF* m_pLabelUpdateCost3 = nullptr;
};
