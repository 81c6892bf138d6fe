// A win-box slot cell of the extreme challenge's main screen.
#pragma once

#include <cstdint>

#include "Game/Arena/ExtremeRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

struct WinBoxTemplete;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_legionbattle_box": the held box at its slot as locked (its unlock hours and name),
// unlocking (a count-down) or ready. "onBoxClick" opens a ready box at once, else the box's popup
// over the main screen; nothing while a popup is open there. A position without a box, or a box
// without a row, shows no state, no grade and an empty name, and its click does nothing.
class QZ_NodeExtremeBox : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeExtremeBox* create();
    ~QZ_NodeExtremeBox() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setBoxPos(int position);
    int getBoxPos() const { return m_pos; }
    kBoxState getState() const { return m_state; }
    void onBoxClick(engine::Ref* sender);

    // The grade picture of a row: 0 low, 1 middle, 2 high, -1 none (types below the first).
    static int gradeOf(int32_t type);

private:
    QZ_NodeExtremeBox() = default;
    void tick(float dt);
    void showState(engine::Node* shown);

    int m_pos = -1;
    kBoxState m_state = kBoxLocked;
    bool m_hasBox = false;
    engine::Node* m_pNodeLock = nullptr;
    engine::Node* m_pNodeTime = nullptr;
    engine::Node* m_pNodeGet = nullptr;
    engine::LabelTTF* m_pLabelUnlockTime = nullptr;
    engine::LabelTTF* m_pLabelBoxName = nullptr;
    engine::LabelTTF* m_pLabelTickTime = nullptr;
    engine::LabelTTF* m_pLabelNeedGold = nullptr;
    engine::Sprite* m_pSpriteGrade[3] = {};  // low, middle, high
};
