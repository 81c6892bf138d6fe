// One player of the cross-server contest's support list.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesSupport;
namespace engine {
class LabelTTF;
}

// Layout "obj_role_unit6": name, server, level, the support placed ("30000608" with hundreds of
// millions above 100000000), power, the champion mark (state 0 or 3, a round-1 match won by him)
// and the support button (state 5 while this player supports nobody).
class QZ_NodeOnesSupport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeOnesSupport* create();
    ~QZ_NodeOnesSupport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;

    void setData(QZ_OnesSupport* record, bool supported);
    engine::Size getNodeSize() const;
    void onBetClicked(engine::Ref* sender);

private:
    QZ_NodeOnesSupport() = default;
    QZ_OnesSupport* m_record = nullptr;  // retained
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pServerName = nullptr;
    engine::LabelTTF* m_pRoleLevel = nullptr;
    engine::LabelTTF* m_pMoney = nullptr;
    engine::LabelTTF* m_fightPower = nullptr;
    engine::Node* m_roleIcon = nullptr;
    engine::Node* m_pNodeBet = nullptr;
    engine::Node* m_pNodeChampion = nullptr;
};
