// One general card of the compare scene, with the button that asks for the team's details.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

class GerData;

// Built from "ccbfiles/obj_general_unit2.ccbi" for one general (name, level, face, elite mark,
// quality colour, unique-skill marks). Its detail buttons ask for the owner's whole team: the
// world war's request in alien mode, else 10442 (server 0 for the player's own cards). The card
// is registered for 10443 only from that request to the reply, which it reads itself: it opens
// the equipment comparison on the nearest compare scene, starting at its own general.
class QZ_NodeTeamCompare : public QZ_LayerWindow, public engine::SelectorResolver {
    QZ_PROPERTY(int32_t, RoleID)
    QZ_PROPERTY(bool, IsAlien)

public:
    static constexpr const char* kLayout = "ccbfiles/obj_general_unit2.ccbi";

    static QZ_NodeTeamCompare* create(GerData* ger, const engine::Point& point);
    ~QZ_NodeTeamCompare() override;

    QZ_DECLARE_LAYOUT_BINDING();

    // Shows or hides the detail buttons ("nodeDel").
    void checkDetail(bool show);
    // Whether the detail buttons are there and shown.
    bool isDetailShown() const;
    void onServerMsgRecv(engine::Node* node, void* data);
    bool isWaitingForDetail() const { return m_waiting; }
    GerData* getGer() const { return m_ger; }
    // The card stands on the player's own side of a one-team scene: its details are asked from
    // server 0. Set by the scene that places it (role ids are not compared).
    void setOwnSide(bool own) { m_ownSide = own; }
    bool isOwnSide() const { return m_ownSide; }

    void onDel1Clicked(engine::Ref* sender);
    void onDel2Clicked(engine::Ref* sender);

private:
    QZ_NodeTeamCompare() = default;
    bool initWith(GerData* ger, const engine::Point& point);
    void fill();
    void requestDetail();
    void stopWaiting();

    GerData* m_ger = nullptr;  // retained
    bool m_waiting = false;
    bool m_ownSide = false;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pFace = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Sprite* m_pQuality = nullptr;
    engine::Node* m_pNodeDel = nullptr;
    engine::Node* m_pUniqueSkillInActive = nullptr;
    engine::Node* m_pUniqueSkillActive = nullptr;
};
