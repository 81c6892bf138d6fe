// The guild war's map in the fighting phase: up to fifteen members of each guild.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeUnionFightUnite;
namespace engine {
class LabelTTF;
class MenuItem;
class ScrollView;
}

// Layout "ccbfiles/gui_coalitionlist_warfare02.ccbi" and the map "ccbfiles/obj_warfare_map.ccbi"
// (its "worldMap" and the slot nodes "m_pSelf1".."15", "m_pOther1".."15", bound to this screen)
// in a vertical scroll view over "m_pNode". Opened by the hub on a fighter list; registered for
// 13516, 13522 and 13523. The first redraw after battleTime closes it and asks for the war info
// once (the hub routes again).
class QZ_LayerUnionWarMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_warfare02.ccbi";
    static constexpr const char* kMapLayout = "ccbfiles/obj_warfare_map.ccbi";
    static constexpr int kSlots = 15;

    static QZ_LayerUnionWarMain* create();
    QZ_LayerUnionWarMain();
    ~QZ_LayerUnionWarMain() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    void onReportClick(engine::Ref* sender);
    void onBattleClick(engine::Ref* sender);
    void onDetailClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    // The slot shown for fighter i of a side (own side when ours), or none.
    QZ_NodeUnionFightUnite* getSlot(bool ours, int i) const { return (ours ? m_own : m_enemy)[i]; }
    engine::ScrollView* getScroll() const { return m_scroll; }

private:
    void fillSlots(bool ours);

    bool m_left = false;
    engine::ScrollView* m_scroll = nullptr;
    QZ_NodeUnionFightUnite* m_own[kSlots] = {};    // children of the slot nodes
    QZ_NodeUnionFightUnite* m_enemy[kSlots] = {};
    engine::LabelTTF* m_pUnionName1 = nullptr;
    engine::LabelTTF* m_pStar1 = nullptr;
    engine::LabelTTF* m_pUnionName2 = nullptr;
    engine::LabelTTF* m_pStar2 = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
    engine::LabelTTF* m_pServerName1 = nullptr;
    engine::LabelTTF* m_pServerName2 = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::MenuItem* m_pItemReport = nullptr;
    engine::MenuItem* m_pItemBattle = nullptr;
    engine::MenuItem* m_pItemDetail = nullptr;
    engine::Node* worldMap = nullptr;
    engine::Node* m_pSelf[kSlots] = {};
    engine::Node* m_pOther[kSlots] = {};
};
