// The red cliff preparation screen (PvP screen 45): the two matched member lists, the islands
// each player chose, the island buttons and the seconds to the battle's start.
#pragma once

#include <cstdint>

#include "Game/RedCliff/RedCliffIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ScrollViewEX;
namespace engine {
class Array;
class LabelTTF;
class Node;
}  // namespace engine

// The left view shows the second member list, the right view the first. When the count-down ends
// the screen replaces itself by the battle map; an end reached before it has a parent (a begin
// time already past) replaces it on its first frame on the scene. A second reset replaces the
// member views.
class QZ_LayerEntry : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_prepare.ccbi";
    static constexpr const char* kMemberLayout = "ccbfiles/obj_battleship_member.ccbi";
    static constexpr int kLocations = 5;

    static QZ_LayerEntry* create();
    ~QZ_LayerEntry() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void initScroll();
    void checkTeamChose();
    void enterBattle();
    void tickTime(float dt);
    static void hideMainMenu();

    void onCloseClicked(engine::Ref*);
    void onLeftClick(engine::Ref*);
    void onMidClick(engine::Ref*);
    void onRightClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);

    engine::Size getCellSize() const { return m_cellSize; }
    int getCount() const { return m_count; }
    ScrollViewEX* getView(bool left) const { return left ? m_leftView : m_rightView; }
    // Location k (0-4) of island 0 left, 1 middle, 2 right.
    engine::Node* getLocation(int island, int k) const { return locations(island)[k]; }

private:
    QZ_LayerEntry() = default;
    void enterBattleLater(float dt);
    ScrollViewEX* fillView(engine::Node* holder, engine::Array* members, ScrollViewEX* old);

    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Node* m_pNodeLetfSide = nullptr;
    engine::Node* m_pNodeRightSide = nullptr;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* const* locations(int island) const {
        return island == 0 ? m_pLocationLeft : island == 1 ? m_pLocationMid : m_pLocationRight;
    }
    engine::Node* m_pLocationLeft[kLocations] = {};
    engine::Node* m_pLocationMid[kLocations] = {};
    engine::Node* m_pLocationRight[kLocations] = {};
    ScrollViewEX* m_leftView = nullptr;
    ScrollViewEX* m_rightView = nullptr;
    engine::Size m_cellSize;
    int m_count = 0;
    bool m_entered = false;
};
