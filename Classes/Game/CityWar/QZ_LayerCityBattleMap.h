// The guild city battle's map (PvP screen 40): a draggable, zoomable world map with one button per
// city and an overlay with the guild, its food, its cities, the phase and the phase's count-down.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
class CB_CityInfo;
namespace engine {
class ControlButton;
class LabelTTF;
}

// The map layout holds the slots "city1".."city47": the i-th id of the city table shows in slot
// i + 1. The overlay (tag 101) is read again at every redraw, which makes its members anew; the
// zoom buttons then get touch priority -128 again. The screen is a targeted touch delegate at 0
// that does not swallow: a drag moves the map within its limits. Registered for 15206 and 15233.
class QZ_LayerCityBattleMap : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kMapLayout = "ccbfiles/obj_worldmap4.ccbi";
    static constexpr const char* kOverlayLayout = "ccbfiles/gui_citybattle_map.ccbi";
    static constexpr int kOverlayTag = 101;
    static constexpr int kSlots = 47;
    static constexpr int kButtonPriority = -128;
    static constexpr double kZoomStep = 0.1, kMaxZoom = 1.5, kMinZoom = 0.6;
    static constexpr float kZoomTime = 0.3f;
    static constexpr float kBottomBar = 96;

    static QZ_LayerCityBattleMap* create();
    QZ_LayerCityBattleMap();
    ~QZ_LayerCityBattleMap() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void onServerMsgRecv(engine::Node* node, void* data);

    // --- what the city buttons and the rank lists ask
    void goMain(CB_CityDetail* detail, CB_CityInfo* city, const std::string& cityName);
    void goResult(CB_CityDetail* detail);
    void goFight(CB_CityDetail* detail);
    void refreshMapPosition(uint32_t cityID);
    // The cities of the manager's list held by the player's guild; remembers the last one.
    unsigned getCapcturedCity();

    void onMyCityClicked(engine::Ref* sender, unsigned int event);
    void onBigerClicked(engine::Ref* sender, unsigned int event);
    void onLowerClicked(engine::Ref* sender, unsigned int event);
    void onHelpClicked(engine::Ref* sender, unsigned int event);
    void TimeTick(float dt);

    // --- for tests and the runner
    engine::Node* getMapNode() const { return m_map; }
    engine::Node* getSlot(int i) const { return i >= 1 && i <= kSlots ? m_pCity[i - 1] : nullptr; }
    engine::ControlButton* getBiggerButton() const { return m_pButtonBigger; }
    engine::ControlButton* getLowerButton() const { return m_pButtonLower; }
    engine::LabelTTF* getCountDownLabel() const { return m_pCountDown; }
    engine::LabelTTF* getTimeTypeLabel() const { return m_pTimeType; }
    engine::LabelTTF* getGuildNameLabel() const { return m_pGuildName; }
    engine::LabelTTF* getGuildRiceLabel() const { return m_pGuildRice; }
    engine::LabelTTF* getCityNumLabel() const { return m_pCityNum; }
    const engine::Size& getMapSize() const { return m_mapSize; }
    uint32_t getLastCapturedCity() const { return m_lastCaptured; }
    bool isZoomingIn() const { return m_zoomingIn; }
    bool isZoomingOut() const { return m_zoomingOut; }

private:
    void readOverlay();
    void setZoomButtons();
    // Target clamped so the map covers the window: x in [w - W, 0], y in [h - H, 0].
    engine::Point clampToWindow(engine::Point target) const;
    void clearOffset();
    void zoom(bool in);
    void zoomDone(bool in);
    void showCountdown(int64_t remaining);

    engine::Node* m_map = nullptr;      // child: the map layout's root
    engine::Node* m_overlay = nullptr;  // child tagged 101
    std::map<uint32_t, int> m_slotOf;   // city id -> slot (1-based)
    engine::Point m_mapPos, m_lastTouch;
    engine::Size m_mapSize, m_nodeSize;
    float m_headerHeight = 0;
    bool m_zoomingIn = false, m_zoomingOut = false;
    uint32_t m_lastCaptured = 0;

    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pCity[kSlots] = {};
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pGuildFighter = nullptr;
    engine::LabelTTF* m_pGuildRice = nullptr;
    engine::LabelTTF* m_pCityNum = nullptr;
    engine::LabelTTF* m_pCountDown = nullptr;
    engine::LabelTTF* m_pTimeType = nullptr;
    engine::Node* m_pNodeMap = nullptr;
    engine::Node* m_pWorldMap = nullptr;
    engine::ControlButton* m_pButtonBigger = nullptr;
    engine::ControlButton* m_pButtonLower = nullptr;
};
