// A general of the palace line-up: face, remaining HP as a bar, the fallen mask.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "obj_palace_ger_icon", for the general at an index of the manager's list. The bar fills
// from the left with HP x 100 / maximum HP (0 with a maximum of 0); every 20322 lays it out again.
// A touch during an attempt shows "90000262", else opens the generals' equipment page.
class QZ_NodePalaceTreasureGerState : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodePalaceTreasureGerState* create(uint16_t index);
    ~QZ_NodePalaceTreasureGerState() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onIconClick(engine::Ref* sender);
    void onEnterClick(engine::Ref* sender, unsigned int event);

    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::Node* getDieMask() const { return m_dieMask; }
    // HP x 100 / maximum HP in floating point; 0 for a maximum of 0.
    static float hpPercent(uint64_t hp, uint64_t maxHp);

private:
    explicit QZ_NodePalaceTreasureGerState(uint16_t index) : m_index(index) {}
    bool init() override;
    void touched();

    uint16_t m_index;
    engine::Sprite* m_gerFace = nullptr;
    engine::Node* m_dieMask = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::ProgressTimer* m_bar = nullptr;  // a child of this icon
};
