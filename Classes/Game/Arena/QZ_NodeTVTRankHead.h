// One of the first three of the three-versus-three ranking, as the closed event shows them.
#pragma once

#include <cstdint>

#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}
struct p_teampvp_rank;

// Layout "obj_3v3_unit": name, fight power in full, rank, score and the title's face. Compare
// shows another player's line-up; on the player's own head it does nothing.
class QZ_NodeTVTRankHead : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeTVTRankHead* create(const p_teampvp_rank& entry);
    ~QZ_NodeTVTRankHead() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onCompareClick(engine::Ref* sender);
    uint32_t getRoleID() const { return m_roleID; }

private:
    QZ_NodeTVTRankHead() = default;
    bool initWithEntry(const p_teampvp_rank& entry);

    uint32_t m_roleID = 0;
    engine::LabelTTF* m_pRoleName = nullptr;    // retained
    engine::LabelTTF* m_pFightPower = nullptr;  // retained
    engine::LabelTTF* m_pRank = nullptr;        // retained
    engine::LabelTTF* m_pScore = nullptr;       // retained
    engine::Sprite* m_pRoleIcon = nullptr;      // retained
};
