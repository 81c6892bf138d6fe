// One group cell of the activity screen: up to four activity buttons of one group.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layouts "ccbfiles/obj_main_eventnew01.ccbi" .. "04" by group (another group uses the first):
// icon slots itemIcon0 .. itemIcon16 and m_pSize. Group g fills from slot 4g - 3.
class QZ_NodeActivityEntry : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 17;
    static constexpr int kButtonsPerGroup = 4;

    static QZ_NodeActivityEntry* create(int group);
    ~QZ_NodeActivityEntry() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getCellSize() const;
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    int getPlacedCount() const { return m_placed; }
    engine::Node* getSlot(int i) const { return i >= 0 && i < kSlots ? m_icons[i] : nullptr; }

    void refreshOneNode();
    void refreshTwoNode();
    void refreshThirdNode();
    void refreshFourNode();

private:
    QZ_NodeActivityEntry() = default;
    using QZ_LayerWindow::init;
    bool init(int group);
    // Puts the button in the next slot from the group's first; false when four are placed.
    bool place(int position, int32_t staticCount, int firstSlot);

    unsigned m_level = 100;
    int m_placed = 0;
    engine::Node* m_icons[kSlots] = {};
    engine::Node* m_pSize = nullptr;
};
