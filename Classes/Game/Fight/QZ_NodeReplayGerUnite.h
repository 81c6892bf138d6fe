// One general head of the replay result screen: face, quality frame, elite frame, name and the
// dead mark.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Fight/FightNodes.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/obj_general_unit3.ccbi".
class QZ_NodeReplayGerUnite : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_general_unit3.ccbi";

    // The constructor is private, so outside code gets its heads here and never places one on the
    // stack, which reference counting would not allow.
    static QZ_NodeReplayGerUnite* create(uint16_t gerTypeID, uint16_t rank, uint16_t level, bool dead);
    ~QZ_NodeReplayGerUnite() override;
    using engine::Layer::init;
    // The using line above keeps the parameterless init of the base visible; this overload would
    // otherwise hide it.
    bool init(uint16_t gerTypeID, uint16_t rank, uint16_t level, bool dead);

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    // Both resolvers answer null because the head offers no handlers for buttons or controls in
    // its layout.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return nullptr; }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }

    uint16_t getGerTypeID() const { return m_typeID; }
    bool isDead() const { return m_dead; }
    engine::Node* getMember(const std::string& name) const;

private:
    QZ_NodeReplayGerUnite() = default;
    struct MemberTable;
    friend struct MemberTable;

    // Set once in init and not changed afterwards by this class.
    uint16_t m_typeID = 0;
    bool m_dead = false;
    // These fields stay null when the layout lacks the node, so code that uses one directly must
    // test it first. The destructor releases them through the table.
    engine::Node* m_pFace = nullptr;
    engine::Node* m_pQuality = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Node* m_pName = nullptr;
    engine::Node* m_pLevel = nullptr;
    engine::Node* m_pIsDead = nullptr;
    engine::Node* m_pSkillInactive = nullptr;
    engine::Node* m_pSkillActive = nullptr;
};
