// One entry of the evolution screen's strip: the icon of a type that can evolve.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"

// Layout "obj_evolution_icon": "m_pSize" (the cell's size), "m_pActive" (the chosen mark, hidden
// at start), "m_pIcon" (holds the item icon in item mode, the general icon otherwise).
class QZ_NodeEvolutionUnit : public QZ_LayerWindow {
public:
    // None for type id 0.
    static QZ_NodeEvolutionUnit* create(uint16_t typeID, bool isItem);
    ~QZ_NodeEvolutionUnit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Size getSize() const;
    void setActive(bool on);
    bool isActive() const;
    uint16_t getTypeID() const { return m_typeID; }

private:
    QZ_NodeEvolutionUnit() = default;
    bool initUnit(uint16_t typeID, bool isItem);

    uint16_t m_typeID = 0;
    engine::Node* m_pSize = nullptr;
    engine::Node* m_pActive = nullptr;
    engine::Node* m_pIcon = nullptr;
};
