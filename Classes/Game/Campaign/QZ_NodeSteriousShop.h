// The mysterious shop panel of the adventure map: eight slots, each an item, and the owned soul
// and piece counts.
#pragma once

#include "Game/Campaign/QZ_NodeShopSlots.h"

// Layout "gui_main_mysteriousshop"; its kind's shop is the explorer manager's mysterious shop.
// Currency icons are tinted by coin type; the detail selectors do nothing.
class QZ_NodeSteriousShop : public QZ_NodeShopSlots {
public:
    static QZ_NodeSteriousShop* create(QZ_ExplorerShop* shop);
    ~QZ_NodeSteriousShop() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    QZ_NodeSteriousShop() = default;
    void fillSlot(int slot, int rewardValue) override;
    void beforeSlots() override;
    bool iconTint(int coinType, engine::Color3B& colour) const override;

    engine::LabelTTF* m_labelSoul[3] = {};   // items 21141 to 21143
    engine::LabelTTF* m_labelPiece[3] = {};  // items 21144 to 21146
};
