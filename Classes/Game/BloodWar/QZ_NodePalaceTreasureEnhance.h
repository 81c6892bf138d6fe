// One owned proficiency of the proficiency grid.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_palace_enhance", centred on its own origin. Level, name, icon and effect: level x
// value with "%d" for percentage 1, else level x value / 100 with "%.1f%%". A tap selects it on
// the proficiency screen above it.
class QZ_NodePalaceTreasureEnhance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodePalaceTreasureEnhance* create(uint32_t proficientID);
    ~QZ_NodePalaceTreasureEnhance() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onIconClick(engine::Ref* sender);

    // The effect text of a level of a proficiency.
    static std::string effectText(int level, int value, int percentage);
    engine::Size getCellSize() const;
    uint32_t getProficientID() const { return m_id; }
    engine::Node* getSelectMark() const { return m_selectMark; }
    engine::LabelTTF* getDescLabel() const { return m_descLab; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLab; }

private:
    explicit QZ_NodePalaceTreasureEnhance(uint32_t id) : m_id(id) {}
    bool init() override;

    uint32_t m_id;
    engine::Sprite* m_face = nullptr;
    engine::Node* m_selectMark = nullptr;
    engine::LabelTTF* m_nameLab = nullptr;
    engine::LabelTTF* m_levelLab = nullptr;
    engine::LabelTTF* m_descLab = nullptr;
    engine::Node* m_cellSize = nullptr;
};
