// The one row of every item list: icon, name, stars, attributes, experience, holder, description
// and, by its mode, one group of buttons.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_item_unit.ccbi", read with the row as owner. The modes (ItemView::RowMode,
// 0 to 22) decide which button group shows. A row built from a record keeps it (retained); one
// built from a uid looks the item up in the bag at each redraw. A row whose item or template is
// gone draws empty: no name, an empty icon, no buttons. The buttons act through the enclosing
// screen of the class each one names (the nearest ancestor of that class); with none, nothing.
// It registers no message; its lists reload it after the replies.
class QZ_NodeItemUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_unit.ccbi";

    // Button groups, markers and marks bound by name (kSlotNames gives the names).
    enum Slot {
        kNormal1, kNormal2, kChange, kSale, kChoose, kChoose2, kOpen,
        kForgeNode, kEnhanceNode, kNodeLvup, kNodeUse, kNodeRecast, kNodePreciousInlay, kNodeRune,
        kNodeRuneChange, kTreasureForgeNode,
        kMarkForge, kMarkUpgrade, kMarkEnhance, kMarkTreasureForge,
        kIsChecked, kIsTreChecked, kOverTime, kPositionSign,
        kSlotCount
    };
    static const char* const kSlotNames[kSlotCount];

    static QZ_NodeItemUnit* create(int32_t mode, ItemData* item);
    static QZ_NodeItemUnit* create(int32_t mode, uint64_t itemUID, ItemView::QZ_NodeItemType type);
    ~QZ_NodeItemUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getSubType() const { return m_subType; }
    virtual void setSubType(int32_t v) { m_subType = v; }
    virtual uint64_t getItemUID() const { return m_itemUID; }
    virtual void setItemUID(uint64_t v) { m_itemUID = v; }
    virtual uint8_t getFormPos() const { return m_formPos; }
    virtual void setFormPos(uint8_t v) { m_formPos = v; }

    // Hides everything, shows the mode's group, draws the content.
    void onResetWnd() override;
    // Rebinds a reused row (the sale list) to another record and mode.
    void onResetData(int32_t mode, ItemData* item);
    // "isTreChecked" shown or hidden (rows chosen before in the multi-select lists).
    void onInitSelect(bool selected);
    // The upgrade markers by kind; -1 takes them from the node item type.
    void setNodeNotice(int32_t kind);
    // Called by the count chooser: the wait mask " " for 99 s, then the shop's request.
    void onOpenManyBox(int32_t count);
    void useRebornPill(int32_t count);

    // --- buttons
    void onDetailClicked(engine::Ref* sender);
    void onEnhanceClicked(engine::Ref* sender);
    void onEnhance2Clicked(engine::Ref* sender);
    void onLevelUpClicked(engine::Ref* sender);
    void onSaleClicked(engine::Ref* sender);
    void onChangeClicked(engine::Ref* sender);
    void onChooseClicked(engine::Ref* sender);
    void onOpenClicked(engine::Ref* sender);
    void onTreChooseClicked(engine::Ref* sender);
    void onForgeClicked(engine::Ref* sender);
    void onTreasureForgeClicked(engine::Ref* sender);
    void onPreciousInlayClicked(engine::Ref* sender);
    void onRecastClicked(engine::Ref* sender);
    void onUseClicked(engine::Ref* sender);
    // The full-bag box's button: the treasure bag or the equipment bag of the main scene.
    void goTreasureBag(engine::Ref* sender);
    void goEquipBag(engine::Ref* sender);

    // For tests: what is bound (none when the layout lacks it).
    engine::Node* getSlot(Slot slot) const { return m_slots[slot]; }
    bool isShown(Slot slot) const;
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getExpLabel() const { return m_pExp; }
    engine::LabelTTF* getHolderLabel() const { return m_pBeEquip; }
    engine::LabelTTF* getDescriptionLabel() const { return m_pDescription; }
    engine::LabelTTF* getAttributeLabel(int i) const;  // 1 to 4
    engine::Sprite* getAttributeIcon(int i) const;     // 1 to 4
    engine::Sprite* getStar(int i) const;              // 1 to 6
    // The number of stars shown.
    int shownStars() const;
    ItemView::QZ_NodeItemType getNodeItemType() const { return m_nodeItemType; }

private:
    QZ_NodeItemUnit() = default;
    bool initRow(int32_t mode, ItemData* item, uint64_t uid, ItemView::QZ_NodeItemType type);
    // The kept record, else the bag's record of the uid.
    ItemData* currentItem() const;
    void keepItem(ItemData* item);
    void show(Slot slot, bool shown = true);
    void hideAll();
    // The holder and description labels, the attribute slots and the stars.
    void hideContent();
    void showDescription(const ItemTemplete* t);
    void showMode(const ItemData* item, const ItemTemplete* t);
    void drawContent(ItemData* item, const ItemTemplete* t);
    void drawAttributes(ItemData* item, const ItemTemplete* t);
    bool putAttribute(int& slot, uint16_t type, const std::string& text);
    void drawStars(const ItemData* item, const ItemTemplete* t);
    void drawHolder(const ItemData* item, const ItemTemplete* t);
    void drawGemHolder();
    void drawExp(const ItemData* item, const ItemTemplete* t);
    void setHolderText(const std::string& text);
    // The count chooser for this row, pushed as a child of the enclosing other-items bag.
    void openChooser(int count, bool pills);

    int32_t m_subType = 0;
    uint64_t m_itemUID = 0;
    uint8_t m_formPos = 0;
    ItemData* m_item = nullptr;  // retained; none for a row built from a uid
    ItemView::QZ_NodeItemType m_nodeItemType = ItemView::kNodeItemPlain;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::Node* m_slots[kSlotCount] = {};
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pBeEquip = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::LabelTTF* m_pChoose2Label = nullptr;
    engine::MenuItem* m_pChoose2MenuItem = nullptr;
    engine::Sprite* m_pEffetType[ItemView::kAttributeSlots] = {};
    engine::LabelTTF* m_pEffetTypeDes[ItemView::kAttributeSlots] = {};
    engine::Sprite* m_pStar[ItemView::kStars] = {};
};
