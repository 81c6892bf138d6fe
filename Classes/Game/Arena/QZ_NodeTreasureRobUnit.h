// One raid of a one-key rob series as a row.
#pragma once

#include "Game/Arena/TreasureRecords.h"
#include "engine/Geometry.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_onceduobao_unit": the raid's number, won or lost, and up to three reward slots
// filled from the first: the reputation, then the piece (its icon, "name*1", its quality's colour).
// Without a record it only loads the layout (to measure a row). Anchored at its centre.
class QZ_NodeTreasureRobUnit : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 3;

    static QZ_NodeTreasureRobUnit* create(const sOneKeyTreasureRobResult* raid, int index);
    ~QZ_NodeTreasureRobUnit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Size getUnitSize() const;
    engine::LabelTTF* getName(int slot) const { return slot >= 0 && slot < kSlots ? m_pName[slot] : nullptr; }
    engine::LabelTTF* getTitle() const { return m_pTTFTitle; }
    engine::Node* getWinNode() const { return m_pNodeWin; }
    engine::Node* getLoseNode() const { return m_pNodeLose; }

private:
    QZ_NodeTreasureRobUnit() = default;
    using engine::Node::init;
    bool init(const sOneKeyTreasureRobResult* raid, int index);
    void hideSlot(int slot);

    engine::Node* m_pSize = nullptr;
    engine::LabelTTF* m_pTTFTitle = nullptr;
    engine::Sprite* m_pIconFrame[kSlots] = {};
    engine::Sprite* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
    engine::Node* m_pNodeWin = nullptr;
    engine::Node* m_pNodeLose = nullptr;
};
