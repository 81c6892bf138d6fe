// One fight of a sweep as a row: number, experience, coins, won or lost, up to six drops.
#pragma once

#include "engine/Geometry.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

struct p_reward;

// Reads "ccbfiles/obj_sweep_crusadelist.ccbi"; without a fight it only loads the layout (to
// measure a row). The node is as large as "m_pNodeSize" and anchored at its centre. It does not
// own the fight.
class QZ_NodeSweepUnit : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr int kDrops = 6;

    static QZ_NodeSweepUnit* create(p_reward* fight, int index);
    ~QZ_NodeSweepUnit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Size getUnitSize() const;
    engine::Node* getDropLabel(int i) const { return i >= 0 && i < kDrops ? m_pItem[i] : nullptr; }
    engine::Node* getWinNode() const { return m_pNodeWin; }
    engine::Node* getFailNode() const { return m_pNodeFail; }

protected:
    QZ_NodeSweepUnit() = default;
    using engine::Node::init;
    bool init(p_reward* fight, int index);
    // The row's layout file; subclasses bind more members of their own.
    virtual const char* layoutFile() const;

    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pExp = nullptr;
    engine::Node* m_pCoin = nullptr;
    engine::Node* m_pFightNum = nullptr;
    engine::Node* m_pItem[kDrops] = {};
    engine::Node* m_pNodeWin = nullptr;
    engine::Node* m_pNodeFail = nullptr;
};
