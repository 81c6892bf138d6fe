// An item's large card: card picture, quality colour, type icon and an optional count.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_item_card.ccbi". Shows the bag item of itemUID, or else the template
// itemID; one of the two is set at a time. A card whose template is not found keeps what it
// showed, so a card made by uid and then given setItemID(0) still shows the owned item.
class QZ_ItemCard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_card.ccbi";

    // uid 0 for none (then setItemID names the template).
    static QZ_ItemCard* create(uint64_t uid);
    ~QZ_ItemCard() override;

    // --- its own operations, in slot order
    void onResetWnd() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    using QZ_LayerWindow::init;
    virtual bool init(uint64_t uid);
    virtual uint16_t getItemID() const { return m_itemID; }
    // Sets the template id, clears the uid and refreshes.
    virtual void setItemID(uint16_t tid);
    virtual uint64_t getItemUID() const { return m_itemUID; }
    // Sets the uid, clears the template id and refreshes.
    virtual void setItemUID(uint64_t uid);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // show: "m_pNumNode" visible with text on "m_pNumLable"; else "m_pNumNode" hidden.
    void setShowNum(bool show, const char* text);
    // The content size of "nodesize", zero without it.
    engine::Size getSize() const;
    void animateComplete();

    engine::Sprite* getCardFace() const { return m_pCardFace; }
    engine::Sprite* getQualitySprite() const { return m_pQuallity; }
    engine::Sprite* getTypeIcon() const { return m_pTypeIcon; }
    engine::Node* getNumNode() const { return m_pNumNode; }
    engine::LabelTTF* getNumLabel() const { return m_pNumLable; }

private:
    QZ_ItemCard() = default;

    uint16_t m_itemID = 0;
    uint64_t m_itemUID = 0;
    engine::Node* m_pCardBg = nullptr;
    engine::Sprite* m_pCardFace = nullptr;
    engine::Sprite* m_pQuallity = nullptr;
    engine::Sprite* m_pTypeIcon = nullptr;
    engine::Node* m_pMoreInfo = nullptr;
    engine::Node* m_pTime = nullptr;
    engine::Node* m_pNumNode = nullptr;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pNumLable = nullptr;
};
