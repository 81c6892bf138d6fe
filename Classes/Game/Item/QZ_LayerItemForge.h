// The item forge screen: a top-rank piece of equipment turned into the item its template names.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
class QZ_ItemCard;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_enhance_itemforge.ccbi". Shows the piece, the new item's attributes and up
// to four materials of the forge recipe (the template's breakThroughID), covered and red where
// short; the forge is a rank-up without material (10625). Gems must come out first: the screen
// offers the one-key removal (16216) and forges on its success (16217). A worn piece leaves its
// holder's slot in the line-up copy for the forge and goes back to it when the forge is refused.
// The reinforcement item 26001 ranks up here by the reinforcement rank table instead. A shortage
// found by a refresh blocks the forge for the life of the window (canForge is never set back).
class QZ_LayerItemForge : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemforge.ccbi";
    static constexpr const char* kSequence = "forge";
    static constexpr const char* kFallbackIcon = "ico_itm/ico_itm_11001.pvr.ccz";
    static constexpr const char* kShortTitle = "材料不足,还需要:\n";
    static constexpr int kSlots = 4;
    static constexpr int kStars = 7;
    static constexpr float kWaitSeconds = 5.0f;

    static QZ_LayerItemForge* create(unsigned long long uid);
    ~QZ_LayerItemForge() override;
    using QZ_LayerWindow::init;
    virtual bool init(uint64_t itemUID);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint64_t getItemUID() const { return m_itemUID; }
    virtual void setItemUID(uint64_t v) { m_itemUID = v; }
    virtual uint64_t getItemGerUID() const { return m_itemGerUID; }
    virtual void setItemGerUID(uint64_t v) { m_itemGerUID = v; }
    bool canForge() const { return m_canForge; }
    bool isForging() const { return m_isForging; }
    bool isSpecialItem() const { return m_isSpecialItem; }
    // The shortage lines ("name*n \n", empty for a slot that has enough) and the message's rows.
    const std::string& getNeedLine(int slot) const { return m_needLines[slot]; }
    float getNeedRows() const { return m_needRows; }

    void onResetWnd() override;
    void onExit() override;
    void onRefreshCost();

    void onForgeClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);
    // The gem box's first button: the one-key removal, when the player holds enough removal items.
    void downPrecious(engine::Ref* sender);
    // 10626, 10627 and 16217 after their stores.
    void onServerMsgRecv(engine::Node* sender, void* data);
    void onAnimationComplette();

    // Removal items the piece's gems cost, and the removal item's template id.
    int64_t removalCost() const;
    static int32_t removalItemID();

    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getNameLabel() const { return m_pTextName; }
    engine::LabelTTF* getLevelLabel() const { return m_pTextLevel; }
    engine::ControlButton* getForgeButton() const { return m_pButtonForge; }
    engine::LabelTTF* getAttributeLabel(int i) const;  // 1 to 4
    engine::LabelTTF* getCostLabel(int slot) const;    // 1 to 4
    engine::Node* getCover(int slot) const;            // 1 to 4
    engine::Node* getCostIcon(int slot) const;         // 1 to 4
    engine::Sprite* getStar(int i) const;              // 1 to 7

private:
    QZ_LayerItemForge() = default;
    void showNameAndLevel(const ItemData* piece, const ItemTemplete* t);
    void showAttributes(const ItemData* piece, const ItemTemplete* t);
    // One material in its slot; one the player has too few of blocks the forge.
    void showMaterial(int slot, uint16_t typeID, uint64_t number, int64_t have, bool wide);
    void forge();
    // A worn piece taken off for a forge the server refused is put on again.
    void restoreHolder();

    uint64_t m_itemUID = 0;
    uint64_t m_itemGerUID = 0;
    bool m_canForge = true;
    bool m_isForging = false;
    bool m_isSpecialItem = false;
    std::string m_needLines[kSlots];
    float m_needRows = 1;
    // The line-up position (0 to 8) the piece was taken off for the forge, else -1.
    int m_takenOffPos = -1;
    QZ_ItemCard* m_card = nullptr;                                 // a child of "m_pCardPosition"
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTextName = nullptr;
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::Node* m_pCardPosition = nullptr;
    engine::Node* m_pNodeForge = nullptr;
    engine::Node* m_pNodeForgeNo = nullptr;
    engine::ControlButton* m_pButtonForge = nullptr;
    engine::Node* m_pEffect1 = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::LabelTTF* m_pTextAttr[4] = {};
    engine::Sprite* m_pStar[kStars] = {};
    engine::Node* m_pCostIcon[kSlots] = {};
    engine::LabelTTF* m_pTextCostName[kSlots] = {};
    engine::Node* m_pNodeCover[kSlots] = {};
};
