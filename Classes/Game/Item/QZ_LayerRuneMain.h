// The rune screen: the deployed generals' strip, the six rune slots of the selected position and
// the radar of its rune totals against their caps.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"

class QZ_NodeGerAid;
class RadarView;
namespace engine {
class LabelTTF;
class Scale9Sprite;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_main_fuwen.ccbi". The strip holds one card per line-up position 1 to 9 that
// holds a general, four cells visible; a slot tap opens the equipment change list in rune mode,
// whose pick comes back as onEquipNewItem and sends 16904. Any of 16902, 16905, 16907, 16909 marks
// the screen dirty. With no deployed general the strip is empty, m_nSelPos stays 0 (slots and
// radar empty) and a slot tap only shows the "general changed" toast.
class QZ_LayerRuneMain : public QZ_LayerWindow, public engine::SelectorResolver, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_fuwen.ccbi";
    static constexpr int kSlots = 6;
    static constexpr int kCardTag = 50;
    // The radar's axes: attribute numbers in drawing order, and the label of each.
    static constexpr uint8_t kAxes[kSlots] = {4, 2, 1, 3, 6, 5};

    static QZ_LayerRuneMain* create();
    ~QZ_LayerRuneMain() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onEnter() override;
    void onExit() override;

    void setIsExtreme(bool on) { m_isExtreme = on; }
    bool getIsExtreme() const { return m_isExtreme; }

    void moveToGerId(uint64_t gerUID);
    // A strip card's tap: select and move the strip there in 0.1 s.
    void moveToIndex(int index);
    // The same at once.
    void syncToIndex(int index);
    void onEquipNewItem(uint64_t itemUID);
    int getIndexByGerPos(uint8_t pos) const;
    int getIndexByGerType(uint16_t gerTypeID) const;

    void onResetWnd() override;
    void resetCmdScroll();
    void updateRuneStone();
    void updateRadarMap();

    void onCloseClick(engine::Ref* sender);
    void onHelpClick(engine::Ref* sender);
    void onRune1Click(engine::Ref* sender);
    void onRune2Click(engine::Ref* sender);
    void onRune3Click(engine::Ref* sender);
    void onRune4Click(engine::Ref* sender);
    void onRune5Click(engine::Ref* sender);
    void onRune6Click(engine::Ref* sender);
    // Slot slotIndex + 1: the change list of its rune type for the selected position's general.
    void onRuneClick(int slotIndex);
    void onServerMsgRecv(engine::Node* sender, void* data);

    // The rune the change list picked last.
    uint64_t getNewItemUID() const { return m_newItemUID; }
    uint8_t getSelPos() const { return m_nSelPos; }
    uint8_t getSelSlot() const { return m_selSlot; }
    int getIndex() const { return m_nIndex; }
    const std::vector<uint8_t>& getPositions() const { return m_positions; }
    float getCellWidth() const { return m_cellWidth; }
    engine::ScrollView* getStrip() const { return m_strip; }
    RadarView* getRadar() const { return m_radar; }
    QZ_NodeGerAid* cardAt(int index) const;
    engine::Node* getSlotHolder(int slot) const { return slot >= 1 && slot <= kSlots ? m_pPicIcon[slot - 1] : nullptr; }
    engine::Node* getWarn(int slot) const { return slot >= 1 && slot <= kSlots ? m_pNodeWarn[slot - 1] : nullptr; }
    engine::LabelTTF* getAxisLabel(int axis) const;

private:
    QZ_LayerRuneMain();
    bool initScreen();
    void changeSelect(int oldIndex, int newIndex);
    // The strip's x for the selected index: 0 with four cells or fewer; the selected card second
    // while four cells follow it; else the strip's end.
    float stripX(int index) const;
    void showHeaderAndCommand(bool shown);

    uint8_t m_nSelPos = 0;
    uint8_t m_selSlot = 0;
    int m_nIndex = 0;
    std::vector<uint8_t> m_positions;
    int m_cellCount = 0;
    float m_cellWidth = 0;
    bool m_isExtreme = false;
    uint64_t m_newItemUID = 0;
    engine::ScrollView* m_strip = nullptr;  // retained
    RadarView* m_radar = nullptr;           // retained

    engine::Node* m_pScroll = nullptr;
    engine::Scale9Sprite* m_pRadarBG = nullptr;
    engine::LabelTTF* m_pPhyDef = nullptr;
    engine::LabelTTF* m_pHPMax = nullptr;
    engine::LabelTTF* m_pAttack = nullptr;
    engine::LabelTTF* m_pPhyDefBite = nullptr;
    engine::LabelTTF* m_pMagDefBite = nullptr;
    engine::LabelTTF* m_pMagDef = nullptr;
    engine::Node* m_pPicIcon[kSlots] = {};
    engine::Node* m_pNodeWarn[kSlots] = {};
};
