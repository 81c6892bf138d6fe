// The smelting screen: the grid of smeltable items, the selection and its energy, the smelt.
#pragma once

#include <cstdint>
#include <map>

#include "Game/Item/SmeltEnergyPanel.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

class ItemData;
class QZ_NodeSmeltItem;
namespace engine {
class Array;
class LabelTTF;
class Menu;
class ScrollView;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_main_smelt2.ccbi"; the cell size from "cellSize" of the cell layout. The list
// is the manager's items of the smelter level (owned ones, then placeholders); a selection maps
// uids to counts and holds either only energy items or none (a tap that would mix them is refused
// silently). Every relevant reply (17702, 17725, 17727, 17710 result 1) rebuilds the list and
// clears the selection; 17730 rewrites the energy; 17708 is ignored.
class QZ_LayerSmeltItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_smelt2.ccbi";
    static constexpr float kGridDivisor = 5;

    static QZ_LayerSmeltItem* create();
    ~QZ_LayerSmeltItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // A cell's tap: select or deselect the entry, then draw the detail area.
    void clickOneItem(uint16_t index);
    void setIndex(uint16_t index);
    void setSmeltItemInfo();
    void updateNeedEnergy();
    // The accelerate cost of an upgrade with that time left: 0.2 yuanbao a second, at least 1.
    static int32_t accelerateCost(int64_t secondsLeft);

    void onCloseClick(engine::Ref* sender);
    void onHelpClick(engine::Ref* sender);
    void onCancelUpgradeClick(engine::Ref* sender);
    void onQuickenUpgradeClick(engine::Ref* sender);
    void onMaxClick(engine::Ref* sender);
    void onSmeltClick(engine::Ref* sender);
    void onAddOneClick(engine::Ref* sender);
    void onSubOneClick(engine::Ref* sender);
    void onUpgradeClick(engine::Ref* sender);
    void onSureCancelUpgrade(engine::Ref* sender);
    void onSureQuicken(engine::Ref* sender);
    void tickEnergy(float dt);
    void onServerMsgRecv(engine::Node* sender, void* data);

    engine::Array* getList() const { return m_list; }
    const std::map<uint64_t, uint64_t>& getSelection() const { return m_select; }
    uint16_t getIndex() const { return m_index; }
    uint16_t getCount() const { return m_count; }
    int32_t getNeedEnergy() const { return m_needEnergy; }
    QZ_NodeSmeltItem* cellAt(uint16_t index) const;
    engine::Sprite* getMarker(int material) const { return material >= 0 && material < 3 ? m_markers[material] : nullptr; }
    engine::Point getSlot(int slot) const { return slot >= 0 && slot < 3 ? m_slots[slot] : engine::Point(); }
    const SmeltEnergyPanel& getPanel() const { return m_panel; }

private:
    QZ_LayerSmeltItem();
    bool initScreen();
    void showCount();
    ItemData* entryAt(uint16_t index) const;
    ItemData* listedByUID(uint64_t uid) const;
    bool selectionHoldsEnergyItem() const;

    engine::Array* m_list;  // retained, ItemData in grid order
    std::map<uint64_t, uint64_t> m_select;
    std::map<uint64_t, uint64_t> m_stack;
    uint16_t m_index = 0;
    uint16_t m_count = 1;
    int32_t m_needEnergy = 0;
    engine::Point m_slots[3];
    SmeltEnergyPanel m_panel;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pScrollNode

    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pCurItemName = nullptr;
    engine::LabelTTF* m_pItemNum = nullptr;
    engine::LabelTTF* m_pNeedEnergy = nullptr;
    engine::LabelTTF* m_pSmeltLevel = nullptr;
    engine::Sprite* m_markers[3] = {};  // mineral, wood, adhesive
    engine::Node* m_pScrollNode = nullptr;
    engine::Menu* m_pUpgradeMenu = nullptr;
    engine::Node* m_pEquipIcon = nullptr;
};
