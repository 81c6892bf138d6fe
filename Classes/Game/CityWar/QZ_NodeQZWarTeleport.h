// One city of the teleport list: its name, teleports used and allowed, the price and the
// teleport cool-down.
#pragma once

#include <cstdint>

#include "Game/CityWar/QZWarRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItem;
}

// Layout "ccbfiles/obj_tripartite_send.ccbi"; ticks every second. A full city stays enabled: the
// server's reply decides.
class QZ_NodeQZWarTeleport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_send.ccbi";
    static QZ_NodeQZWarTeleport* create(const p_tp_info& info);
    ~QZ_NodeQZWarTeleport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void updateTime(float dt);
    void onTeleportClick(engine::Ref* sender);
    uint32_t getCityId() const { return m_info.camp_id; }

private:
    QZ_NodeQZWarTeleport() = default;
    bool init(const p_tp_info& info);

    p_tp_info m_info;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pNumber = nullptr;
    engine::Node* m_pNodeCost = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pNodeInCD = nullptr;
    engine::LabelTTF* m_pCDTime = nullptr;
    engine::MenuItem* m_pMenuItemTeleport = nullptr;
};
