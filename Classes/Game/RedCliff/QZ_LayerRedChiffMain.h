// The red cliff battle map (the PvP container's screen 46): the sea map with both camps' bases,
// three islands and every ship, and the head-up display of resources, owners, count-downs,
// team-mates and move buttons. The camera follows the own ship.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffPopupListener.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class IslandTemplete;
class Qz_NodeShipUnit;
class ServerIslandInfo;
class ServerShipInfo;
namespace engine {
class ControlButton;
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// All state comes from QZ_DataRedCliff, which has stored each message before this screen's
// handler runs. Ships sail by actions computed once per redraw of a ship; only the camera runs per
// frame. Touches: a held team-mate portrait locks the camera on that ship until the touch ends.
class QZ_LayerRedChiffMain : public QZ_LayerWindow, public engine::SelectorResolver, public RedCliffPopupListener {
public:
    static constexpr const char* kMapLayout = "ccbfiles/obj_worldmap7.ccbi";
    static constexpr const char* kHudLayout = "ccbfiles/gui_battleship_main.ccbi";
    static constexpr int kMates = 4;

    static QZ_LayerRedChiffMain* create();
    ~QZ_LayerRedChiffMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onEndSureClick() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled hold lets the map go as an ended one does; else no portrait took a touch again.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override { ccTouchEnded(touch, event); }

    // --- look-ups for other screens
    ServerShipInfo* getServerShipInfoByRoleId(uint32_t roleId) const;
    IslandTemplete* getIslandTemplateById(uint16_t id) const;
    ServerIslandInfo* getIslandInfoById(uint16_t id) const;
    ServerShipInfo* getMyInfo() const;
    engine::Point getMiniMapPosById(uint32_t roleId) const;

    // --- head-up display
    void resetTitleInfo();
    void resetMyAndTeamState();
    void checkMoveButton();
    void updateWindState();
    void tickBattleTime(float dt);
    void tickFixTime(float dt);
    void tickMyShipMove(float dt);
    void moveMapFromOneByOne(const engine::Point& world, bool atOnce);

    // --- buttons
    void onClickShuBase(engine::Ref*, unsigned int);
    void onClickWeiBase(engine::Ref*, unsigned int);
    void onClickLeftIsland(engine::Ref*, unsigned int);
    void onClickMiddleIsland(engine::Ref*, unsigned int);
    void onClickRightIsland(engine::Ref*, unsigned int);
    void onKilllistClick(engine::Ref*, unsigned int);
    void onGoLeftClick(engine::Ref*, unsigned int);
    void onGoRightClick(engine::Ref*, unsigned int);
    void onGoUpClick(engine::Ref*, unsigned int);
    void onGoDownClick(engine::Ref*, unsigned int);
    void onMiniMapClick(engine::Ref*, unsigned int);
    void onMiniChatClick(engine::Ref*, unsigned int);
    void onWindClick(engine::Ref*, unsigned int);
    void onGoBackClick(engine::Ref*);

    // --- placement and sailing (QZ_LayerRedChiffMainShips.cpp)
    void resetMapAndShipInfo();
    void resetAllShip();
    void addShipByShipInfo(ServerShipInfo* ship);
    engine::Point checkShipPos(ServerShipInfo* ship, Qz_NodeShipUnit* node);
    void runShip(ServerShipInfo* ship);
    void shipRunByLine(Qz_NodeShipUnit* node, const engine::Point points[4], int leg, float elapsed, float duration,
                       bool heading);
    static int checkPosInLine(float fraction);
    static float countDegree(float theta, bool heading, const engine::Point& from, const engine::Point& to);
    static bool checkIsInHome(const ServerShipInfo* ship);
    static bool isShuCamp(const ServerShipInfo* ship);
    // Sailing time of the ship's type, shortened by a strong wind (single precision, truncated).
    static int sailingTime(const ServerShipInfo* ship);
    // Server time minus the low 32 bits of the start, in [0, duration].
    static int elapsedTime(const ServerShipInfo* ship, int duration);
    // The ship's node on the map (the tag-99 child of its home point), or null.
    Qz_NodeShipUnit* shipNodeOf(const ServerShipInfo* ship) const;
    engine::Node* homePointOf(uint16_t location) const;

    bool isMapLocked() const { return m_mapLocked; }
    bool isTurnBackShown() const { return m_turnBackShown; }
    bool isWinRewardPending() const { return m_winRewardPending; }
    engine::Node* getMapRoot() const { return m_pMapRoot; }
    engine::ProgressTimer* getBar(bool shu) const { return shu ? m_barShu : m_barWei; }

private:
    QZ_LayerRedChiffMain() = default;
    void initCamp();
    void registerReplies();
    void stopAllTimers();
    void openIsland(uint16_t island);
    void redrawShip(uint32_t roleId);
    void moveTo(uint16_t destination, uint8_t kind);
    // The ship's route in world space in outbound order (home point, waypoints, arrival point) and
    // its island; false when neither end is an island or a point is missing.
    bool routeOf(const ServerShipInfo* ship, std::vector<engine::Point>& points, bool& outbound) const;
    engine::Node* arrivalOf(uint16_t island, bool shu) const;
    static engine::Point worldOf(const engine::Node* node);

    bool m_mapLocked = false;
    uint8_t m_myCamp = 0;
    uint16_t m_detailIslandId = 0;
    bool m_openDetailPending = false;
    bool m_turnBackShown = false;
    bool m_winRewardPending = false;
    bool m_myShipMissing = false;
    engine::Size m_screenSize;
    engine::Size m_mapSize;
    engine::Size m_miniMapSize;
    engine::ProgressTimer* m_barWei = nullptr;  // retained
    engine::ProgressTimer* m_barShu = nullptr;  // retained
    engine::Node* m_pMapRoot = nullptr;         // retained

    engine::Node* worldMap = nullptr;
    engine::ControlButton* m_pButtonBaseShu = nullptr;
    engine::ControlButton* m_pButtonBaseWei = nullptr;
    engine::ControlButton* m_pButtonIsland[3] = {};  // left, middle, right
    engine::ControlButton* m_windBtn = nullptr;
    engine::Sprite* m_pBloodBarWei = nullptr;
    engine::Sprite* m_pBloodBarShu = nullptr;
    engine::LabelTTF* m_pResourcesWei = nullptr;
    engine::LabelTTF* m_pResourcesShu = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Sprite* m_pIslandFlag[3][3] = {};  // island (left, middle, right) x owner (neutral, Wei, Shu)
    engine::LabelTTF* m_pLabelProduct[3] = {};
    engine::LabelTTF* m_pLabelFixIntro = nullptr;
    engine::LabelTTF* m_pLabelFixTime = nullptr;
    engine::Node* m_pNodeGoLeft = nullptr;
    engine::Node* m_pNodeGoRight = nullptr;
    engine::Node* m_pNodeGoDown = nullptr;
    engine::Node* m_pNodeGoUp = nullptr;
    engine::Node* m_pNodeGoBack = nullptr;
    engine::Node* m_pNodeShuBorn[RedCliff::kHomePoints] = {};
    engine::Node* m_pNodeWeiBorn[RedCliff::kHomePoints] = {};
    engine::Node* m_pNodeLineWeiLeft[3] = {};
    engine::Node* m_pNodeLineWeiRight[3] = {};
    engine::Node* m_pNodeLineShuLeft[3] = {};
    engine::Node* m_pNodeLineShuRight[3] = {};
    engine::Node* m_pDestination[6] = {};
    engine::Sprite* m_pSpritePlayer[kMates] = {};
    engine::LabelTTF* m_pLabelPlayerName[kMates] = {};
    engine::Node* m_pNodeTouchPlayer[kMates] = {};
    engine::Node* m_pNodeDeadPlayer[kMates] = {};
};
