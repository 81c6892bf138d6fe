// The challenge-god board: sixteen cells, four rows of four, filled from the board table.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

// As large as "m_pScrollLayer". Fails when the board table cannot be read; entries whose cell
// cannot be made or placed are left out (logged), the rest show.
class QZ_LayerGodList : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr int kCells = 16;

    static QZ_LayerGodList* create();
    ~QZ_LayerGodList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool installDataByConfig(const std::string& path);
    // Empties the cell of pos (row * 10 + column) and puts the unit there; false (logged) when pos
    // names no cell.
    bool replaceUnitNode(engine::Node* unit, uint16_t pos);
    // Slot 1 to 16 is (column - 1) * 4 + row.
    engine::Node* getCell(int slot) const { return slot >= 1 && slot <= kCells ? m_pDungeoUint[slot - 1] : nullptr; }

private:
    QZ_LayerGodList() = default;

    engine::Node* m_pDungeoUint[kCells] = {};
    engine::Node* m_pScrollLayer = nullptr;
};
