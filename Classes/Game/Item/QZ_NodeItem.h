// The item icon of every list, reward popup and shop: picture, quality frame, level, count, "+n",
// fragment mark and gem markers.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Item/ItemViewIds.h"
#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

class ItemData;
class ItemTemplete;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Built from "ccbfiles/obj_item_icon.ccbi" in one of four forms: an owned item's uid (0 or a uid
// not in the bag: an empty frame), an item record (one the bag may not hold), a template id, or a
// picture file with a quality index. Everything comes from the item manager and the description
// tables; it sends nothing. The menu "itemMenu" does not swallow, so a touch on the icon also
// reaches the list under it.
class QZ_NodeItem : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_icon.ccbi";

    static QZ_NodeItem* create(uint16_t tid);
    static QZ_NodeItem* create(uint64_t uid);
    static QZ_NodeItem* create(ItemData* item);
    static QZ_NodeItem* create(const char* picture, uint8_t quality);
    ~QZ_NodeItem() override;

    using engine::Layer::init;
    // --- its own operations, in slot order
    virtual uint64_t getItemId() const { return m_itemId; }
    virtual void setItemId(uint64_t uid) { m_itemId = uid; }
    virtual uint16_t getItemType() const { return m_itemType; }
    virtual void setItemType(uint16_t tid) { m_itemType = tid; }
    virtual bool init(uint64_t uid);
    virtual bool init(uint16_t tid);
    virtual bool init(ItemData* item);
    virtual bool init(const char* picture, uint8_t quality);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // "ItemNum" shows n; with show the label is made visible.
    void setNum(int n, bool show);
    void setNumColor(const engine::Color3B& colour);
    // The colour of "IconFrame" (white without one).
    engine::Color3B getNodeColor() const;
    // "m_pLabelNameAndCost" shows the text; "m_pNodeNotEnough" is visible exactly when not enough.
    void showNameAndCost(std::string text, bool enough);

    // For tests and callers that look: the members (none when the layout lacks them).
    engine::Sprite* getIcon() const { return m_pItemIcon; }
    engine::Sprite* getFrame() const { return m_pIconFrame; }
    engine::LabelTTF* getLevelLabel() const { return m_pItemLevel; }
    engine::LabelTTF* getNumLabel() const { return m_pItemNum; }
    engine::LabelTTF* getRankLabel() const { return m_pItemRank; }
    engine::Node* getPiece() const { return m_pPiece; }
    engine::Node* getPreciousHolder(int i) const;  // 1 to 5
    std::string getNameAndCost() const;
    bool isNotEnoughShown() const;
    // The number last given to setNum, and whether the count label is shown.
    int getNum() const { return m_num; }
    bool isNumShown() const;

private:
    QZ_NodeItem() = default;
    bool loadLayout();
    void hideAllButFrame();
    // Steps 2 to 8 of the owned-item form; hideRuneCount for the uid form.
    void drawOwned(ItemData* item, const ItemTemplete* t, bool hideRuneCount);
    void drawFrame(const char* frameName, int qualityIndex);
    // Gem markers packed from holder 1, in hole order.
    void placeGemMarkers(ItemData* item);

    uint64_t m_itemId = 0;
    uint16_t m_itemType = 0;
    int m_num = 0;
    engine::Sprite* m_pItemIcon = nullptr;
    engine::LabelTTF* m_pItemLevel = nullptr;
    engine::LabelTTF* m_pItemNum = nullptr;
    engine::LabelTTF* m_pItemRank = nullptr;
    engine::Sprite* m_pIconFrame = nullptr;
    engine::Node* m_pPiece = nullptr;
    engine::Node* m_pNodePrecious[ItemView::kPreciousHolders] = {};
    engine::LabelTTF* m_pLabelNameAndCost = nullptr;
    engine::Node* m_pNodeNotEnough = nullptr;
};
