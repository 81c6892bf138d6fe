// The homeland map: seven buildings, their lock tips, red dots and entry requests.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Sprite;
}
class QZ_LayerHome;

// The map the home screen scrolls ("ccbfiles/obj_homeland_map.ccbi"). Each building has a button,
// a tip label and its background (shown while the building is locked, with "10000468" and the
// unlock level) and a red dot. A click sends the building's entry request (or shows its unlock
// message) and the reply opens the building's screen over the home screen that holds the map. The
// map reads nothing of the replies but the mine result: the features' managers store the data.
class QZ_NodeHome : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_homeland_map.ccbi";
    static constexpr uint16_t kMineInfoReply = 13702;

    enum Building : int { kGerLetter, kMining, kTerrace, kAchievement, kBounty, kBarrack, kFurnace, kBuildings };
    struct BuildingNodes {
        engine::MenuItemImage* button = nullptr;
        engine::LabelTTF* tip = nullptr;
        engine::Sprite* tipBack = nullptr;
        engine::Node* dot = nullptr;
    };

    ENGINE_CREATE_FUNC(QZ_NodeHome)
    QZ_NodeHome();
    ~QZ_NodeHome() override;
    bool init() override;
    void onResetWnd() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The map's size (the content size of "m_pNodeSize").
    engine::Size getNodeSize() const;
    const BuildingNodes& getBuilding(Building b) const { return m_buildings[b]; }
    static const std::vector<uint16_t>& registeredNumbers();

    void onGerLetterClick(engine::Ref* sender);
    void onMiningClick(engine::Ref* sender);
    void onTerraceClick(engine::Ref* sender);
    void onAchievementClick(engine::Ref* sender);
    void onBountyClick(engine::Ref* sender);
    void onBarrackClick(engine::Ref* sender);
    void onFurnaceClick(engine::Ref* sender);

    // The mining step of the redraw: the dot at one dig or more from the mining level, the tip
    // below it.
    void checkMining();
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    // The first QZ_LayerHome among the map's node parents, or none.
    QZ_LayerHome* findHome() const;
    void pushOverHome(QZ_LayerWindow* screen);
    void hideRoleHeader() const;
    // The lock tip: "10000468" with the level and its background when locked; true when locked.
    bool showLock(Building b, int limit, bool hideUnlockedLabel);
    void setDot(Building b, bool shown);
    void checkBounty();
    void checkBarrack();

    BuildingNodes m_buildings[kBuildings];
    engine::Node* m_pNodeSize = nullptr;
    bool m_mineRegistered = false;
};
