// One fight report row of a red cliff island: winner, attacker, defender, and its replay.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Its button names the replay to the data manager and asks for it (the manager plays it).
class QZ_NodeViewUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_report.ccbi";

    static QZ_NodeViewUnit* create();
    ~QZ_NodeViewUnit() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(uint32_t replayId, const std::string& attacker, const std::string& defender, const std::string& winner,
                 uint16_t islandId);
    engine::Size getNodeSize() const;
    void onShowClicked(engine::Ref*, unsigned int);
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    QZ_NodeViewUnit() = default;

    uint32_t m_replayId = 0;
    uint16_t m_islandId = 0;
    engine::Node* m_nodeSize = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAttackName = nullptr;
    engine::LabelTTF* m_pDefenceName = nullptr;
};
