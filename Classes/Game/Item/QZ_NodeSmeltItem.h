// One cell of the smelter and workshop grids: an item type's icon, quality frame and name.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_smelt_item.ccbi". Modes: 0 the smelting list (a number-0 cell is the
// placeholder of a type not owned: "piece" shown, taps ignored), 1 display only, 2 the workshop's
// recipes. A tap calls the enclosing smelting screen's clickOneItem or workshop screen's setIndex.
// "ItemLevel", "ItemNum", "ItemRank", "moreinfo" and "time" keep the layout's look.
class QZ_NodeSmeltItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_smelt_item.ccbi";
    enum Mode : uint8_t { kSmelting = 0, kDisplay = 1, kRecipe = 2 };

    static QZ_NodeSmeltItem* create(uint16_t itemTypeID, uint32_t number, uint16_t index, uint8_t mode);
    ~QZ_NodeSmeltItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Mode 0: "m_pLock" shows its selected image; other modes show or hide "m_pActive".
    void setIsSelect(bool selected);
    void onDetailClicked(engine::Ref* sender);

    uint16_t getItemTypeID() const { return m_itemTypeID; }
    uint32_t getNumber() const { return m_number; }
    uint16_t getIndex() const { return m_index; }
    uint8_t getMode() const { return m_mode; }
    engine::Node* getMember(const char* name) const;

private:
    QZ_NodeSmeltItem() = default;
    bool initCell(uint16_t itemTypeID, uint32_t number, uint16_t index, uint8_t mode);

    uint16_t m_itemTypeID = 0;
    uint32_t m_number = 0;
    uint16_t m_index = 0;
    uint8_t m_mode = 0;

    engine::Node* m_cellSize = nullptr;
    engine::Sprite* m_ItemIcon = nullptr;
    engine::Node* m_piece = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::Sprite* m_IconFrame = nullptr;
    engine::LabelTTF* m_ItemLevel = nullptr;
    engine::LabelTTF* m_ItemNum = nullptr;
    engine::LabelTTF* m_ItemRank = nullptr;
    engine::Node* m_moreinfo = nullptr;
    engine::Sprite* m_time = nullptr;
    engine::Node* m_pActive = nullptr;
    engine::MenuItemImage* m_pLock = nullptr;
    engine::Menu* m_scrollMenu = nullptr;
};
