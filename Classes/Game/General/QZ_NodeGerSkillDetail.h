// One skill slot of a general on the detail popup: name, description and when it is active.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class LabelTTF;
}

// Built from "ccbfiles/obj_skill_unit.ccbi". The name is the slot's name text followed by the
// skill's name, the activity text is the slot's; all three labels are yellow while the slot is
// active at the general's rank (or its unique skill is active), grey otherwise. A skill id the
// skill table lacks leaves the layout's texts.
class QZ_NodeGerSkillDetail : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeGerSkillDetail* create(uint8_t slot, uint32_t skillID, uint8_t rank, uint16_t gerType);
    ~QZ_NodeGerSkillDetail() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The content size of "cellSize" (zero without it).
    engine::Size getUnitSize() const;
    // Whether the slot is active for that rank and general type.
    static bool isSlotActive(int slot, int rank, uint16_t gerType);

    engine::LabelTTF* getNameLabel() const { return m_skillName; }
    engine::LabelTTF* getDescriptionLabel() const { return m_skillDes; }
    engine::LabelTTF* getActivityLabel() const { return m_skillActivity; }

private:
    QZ_NodeGerSkillDetail() = default;
    bool initWith(uint8_t slot, uint32_t skillID, uint8_t rank, uint16_t gerType);

    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_skillName = nullptr;
    engine::LabelTTF* m_skillDes = nullptr;
    engine::LabelTTF* m_skillActivity = nullptr;
};
