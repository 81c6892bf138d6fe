// One row of the king contest's ranking.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_KingRankUnit;
namespace engine {
class LabelTTF;
}

// Layout "obj_king_rank_unit": rank, name, the three partial scores (shown only above 0) and the
// total; the player's own name turns the board green.
class QZ_LayerKingRankUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerKingRankUnit* create();
    ~QZ_LayerKingRankUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    engine::Size getUnitSize() const;
    void setData(QZ_KingRankUnit* row, int index);

private:
    QZ_LayerKingRankUnit() = default;
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pItem[4] = {};
    engine::Node* m_pBoard = nullptr;
};
