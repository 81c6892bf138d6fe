// The extreme challenge's main screen (PvP screen 47): score, division, the mode's end, the free
// and star boxes, the four win-box slots and the mode's buttons.
#pragma once

#include <cstdint>

#include "Game/Arena/ExtremeIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ReplyReader;
namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "gui_main_legionbattle". While it lives the main scene's command bar and role-info header
// are hidden (again 0.01 s after opening). Its own reply handler runs after the manager's.
//
// The end-time and free-box count-downs ask for the info (16801) when they end, at most once per
// 5 s of server time between them while the answers still carry a past time; meanwhile they show
// "00:00:00". The star box's count-down asks nothing.
//
// A division index outside 1 to 6 shows no division picture; a box outside positions 1 to 4 gets
// no cell.
class QZ_LayerExtremeMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerExtremeMain* create();
    ~QZ_LayerExtremeMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    bool getHaveWinRewardNode() const { return m_haveWinRewardNode; }
    void setHaveWinRewardNode(bool open) { m_haveWinRewardNode = open; }

    void refreshFreeBoxInfo();
    void refreshStarBoxInfo();
    void refreshWinBoxInfo();
    void refreshTitleAndPic();

    // The nearest main screen at the node or above it, or none.
    static QZ_LayerExtremeMain* findAbove(engine::Node* node);
    // A reward block as reward values: the non-zero amounts (21100, 21103, 21104, 21101, 21102),
    // the items and the generals (one each); autoreleased.
    static engine::Array* readRewardValues(ReplyReader& reader);
    // Shows the rewards in the list popup, a child overlay of this screen.
    void showRewards(engine::Array* values);

    void onFreeBoxClick(engine::Ref* sender, unsigned int event);
    void onStarBoxClick(engine::Ref* sender, unsigned int event);
    void onMatchClick(engine::Ref* sender, unsigned int event);
    void onRankTemInfoClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);
    void onHelpClick(engine::Ref* sender);
    void onReplayClick(engine::Ref* sender);
    void onStrongClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);

private:
    QZ_LayerExtremeMain() = default;
    void onServerMsgRecv(engine::Node* node, void* data);
    void hideMainMenu(float dt);
    void tickEndTime(float dt);
    void tickFreeBox(float dt);
    void tickStarBox(float dt);
    // Shows the seconds left to the target in the label; true while some are left. At the end
    // the count-down shows zero, and when `ask` asks for the info (throttled).
    bool countDown(uint32_t target, engine::LabelTTF* label, bool ask);

    bool m_haveWinRewardNode = false;
    bool m_asked = false;
    uint32_t m_lastAsk = 0;

    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::LabelTTF* m_pLabelEndTime = nullptr;
    engine::Node* m_pNodeFreeBoxGet = nullptr;
    engine::Node* m_pNodeFreeBoxWait = nullptr;
    engine::LabelTTF* m_pLabelFreeBoxTime = nullptr;
    engine::Node* m_pNodeStarBoxChallenge = nullptr;
    engine::LabelTTF* m_pLabelStarBoxOpenNeed = nullptr;
    engine::Node* m_pNodeStarBoxGet = nullptr;
    engine::Node* m_pNodeStarBoxWait = nullptr;
    engine::LabelTTF* m_pLabelStarBoxTime = nullptr;
    engine::Node* m_pNodeBox[ExtremeIds::kBoxSlots] = {};
    engine::Sprite* m_pSpriteDivisionIcon[ExtremeIds::kDivisionPictures] = {};
    engine::Sprite* m_pSpriteDivisionName[ExtremeIds::kDivisionPictures] = {};
};
