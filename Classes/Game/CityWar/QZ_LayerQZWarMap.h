// The kingdom war's map (PvP screen 43): one node per city or boss camp, the marches as running
// horses, the arrows of the player's moves in preparation, and the head-up display of the mode.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_NodeQZWarArrow;
class QZ_NodeQZWarBoss;
class QZ_NodeQZWarCity;
class QZ_NodeQZWarHorse;
class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
class MenuItem;
}

// Layouts "ccbfiles/obj_worldmap6.ccbi" (the content: "worldMap" and one "m_pCityPos" per city,
// tagged with its id) and "ccbfiles/gui_tripartite_war.ccbi" (the head-up display). The screen is
// a targeted touch delegate at priority 0 that does not swallow; the display's buttons take
// touches before it (-1), the map's node buttons after it (1); while a popup stands over the map
// the display's buttons go behind everything (2), so the popup's own buttons take its touches. The scale is kept across openings
// under kScaleKey.
class QZ_LayerQZWarMap : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kMapLayout = "ccbfiles/obj_worldmap6.ccbi";
    static constexpr const char* kHudLayout = "ccbfiles/gui_tripartite_war.ccbi";
    static constexpr const char* kScaleKey = "KEY_QZWAR_LAST_SCALE";
    static constexpr float kDefaultScale = 0.75f;
    static constexpr double kScaleStep = 0.1;
    static constexpr double kMaxScale = 1.55;
    static constexpr double kMinScale = 0.55;
    static constexpr float kZoomTime = 0.3f;

    static QZ_LayerQZWarMap* create();
    ~QZ_LayerQZWarMap() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Also moves the display's buttons behind everything while a popup stands over the map.
    void tickDirty(float dt) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onServerMsgRecv(engine::Node* node, void* data);
    void updateTime(float dt);

    // --- what the map's nodes and the other screens call
    void willEnterCamp(uint32_t city);
    void willTeleport(uint32_t city);
    void willShowBossInfo(uint32_t city);
    void onArrowClick(uint32_t city);
    void centerCity(uint32_t city);
    void gotoAllResultView();

    void createArrows();
    void removeArrows();
    void onStateChange();
    void checkAutoPlayMyRecord();
    void onEnterMap();
    // Moves the content to the point clamped so that the world map covers the visible area.
    void moveMapTo(const engine::Point& p);
    void clearOffset();
    // Asks for the balance (stage 4); its non-empty reply opens the sign-up screen.
    void delayGotoBalanceView(float dt = 0);

    // --- buttons
    void onMessageClick(engine::Ref* sender);
    void onUserGuideClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onKingdomInfoClick(engine::Ref* sender);
    void onBuyRebornClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void onCenterMyCityClick(engine::Ref* sender);
    void onGatherClick(engine::Ref* sender);
    void onTeamRankClick(engine::Ref* sender);
    void onTeleportClick(engine::Ref* sender);
    void onFuncHideClick(engine::Ref* sender);
    void onFuncShowClick(engine::Ref* sender);
    void onBigerClicked(engine::Ref* sender, unsigned int event);
    void onLowerClicked(engine::Ref* sender, unsigned int event);

    // --- what tests read
    engine::Node* getContent() const { return m_content; }
    engine::Node* getHud() const { return m_hud; }
    engine::Node* getCityPos(uint32_t city) const;
    QZ_NodeQZWarCity* getCityNode(uint32_t city) const;
    QZ_NodeQZWarBoss* getBossNode(uint32_t city) const;
    const std::vector<QZ_NodeQZWarHorse*>& getHorses() const { return m_horses; }
    const std::vector<QZ_NodeQZWarArrow*>& getArrows() const { return m_arrows; }
    const engine::Size& getClampSize() const { return m_clampSize; }
    bool getAutoPlay() const { return m_autoPlay; }
    bool isZooming() const { return m_zoomingIn || m_zoomingOut; }

protected:
    QZ_LayerQZWarMap();

private:
    void drawHorses();
    void resetNodes();
    void zoom(bool in);
    void zoomDone();
    // A city's position node's place in the content's space; false without a position node.
    bool cityPoint(uint32_t city, engine::Point& out) const;
    void enterCampReply(SerBuffer* buffer);
    void teleportReply(SerBuffer* buffer);
    void stageChange();
    void openOver(QZ_LayerWindow* window);
    void coverHud();
    void openInPlace(QZ_LayerWindow* window);

    engine::Node* m_content = nullptr;
    engine::Node* m_hud = nullptr;
    std::map<int, engine::Node*> m_cityPos;  // retained, by city id
    std::map<uint32_t, QZ_NodeQZWarCity*> m_cities;
    std::map<uint32_t, QZ_NodeQZWarBoss*> m_bosses;
    std::vector<QZ_NodeQZWarHorse*> m_horses;
    std::vector<QZ_NodeQZWarArrow*> m_arrows;
    engine::Point m_touchStartPos;
    engine::Point m_lastPos;
    engine::Size m_clampSize;
    bool m_zoomingIn = false;
    bool m_zoomingOut = false;
    bool m_autoPlay = false;
    bool m_awaitingCamp = false;
    bool m_hudCovered = false;

    engine::Node* worldMap = nullptr;
    engine::Node* m_pNodeDisPlay = nullptr;
    engine::LabelTTF* m_pKingdom = nullptr;
    engine::LabelTTF* m_pPlayerScore = nullptr;
    engine::LabelTTF* m_pEndTime = nullptr;
    engine::LabelTTF* m_pTextEndTime = nullptr;
    engine::LabelTTF* m_pBattleEndTime = nullptr;
    engine::LabelTTF* m_pGroupID = nullptr;
    engine::Node* m_pNodeAlive = nullptr;
    engine::LabelTTF* m_pCity = nullptr;
    engine::Node* m_pNodeDead = nullptr;
    engine::LabelTTF* m_pRebornTime = nullptr;
    engine::LabelTTF* m_pRebornCost = nullptr;
    engine::Node* m_pNodeFuncHide = nullptr;
    engine::Node* m_pNodeFuncShow = nullptr;
    engine::MenuItem* m_pMenuItemReport = nullptr;
    engine::MenuItem* m_pMenuItemGather = nullptr;
    engine::MenuItem* m_pMenuItemTeamRank = nullptr;
    engine::MenuItem* m_pMenuItemTeleport = nullptr;
    engine::LabelTTF* m_pGatherTime = nullptr;
    engine::LabelTTF* m_pMessage = nullptr;
    engine::Node* m_pMsgNotify = nullptr;
    engine::ControlButton* m_pButtonBigger = nullptr;
    engine::ControlButton* m_pButtonLower = nullptr;
};
