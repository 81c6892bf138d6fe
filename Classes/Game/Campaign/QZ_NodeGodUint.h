// One god dungeon on the challenge-god board: the boss's face and the dungeon's name.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

// Fails without the layout's root (tag 0), the dungeon or its boss's general template (logged). A
// tap asks the enclosing main screen for the dungeon's ready popup.
class QZ_NodeGodUint : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeGodUint* create(uint16_t pos, uint16_t dungeonID);
    ~QZ_NodeGodUint() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool initWithGerType(uint16_t pos, uint16_t dungeonID);
    bool setGodUintType(uint16_t pos, uint16_t dungeonID);
    void OnChallengeClick(engine::Ref* sender);

    uint16_t getGerPos() const { return m_pos; }
    void setGerPos(uint16_t pos) { m_pos = pos; }
    uint16_t getDungeonID() const { return m_dungeonID; }
    void setDungeonID(uint16_t id) { m_dungeonID = id; }

private:
    QZ_NodeGodUint() = default;

    uint16_t m_pos = 0;
    uint16_t m_dungeonID = 0;
    engine::Node* m_pGodIcon = nullptr;
    engine::Node* m_pGodName = nullptr;
};
