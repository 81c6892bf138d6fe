// The reward cell of lists: one icon with its quality frame, piece mark and "name*count" label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/MemberAssigner.h"
#include "engine/Node.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Built from "ccbfiles/obj_item_icon.ccbi" (members "cellSize", "ItemIcon", "piece", "m_pItemName",
// "IconFrame", "ItemLevel", "ItemNum", "ItemRank", "moreinfo", "time"; no selectors).
class QZ_NodeRewardUnit : public engine::Node, public engine::MemberAssigner {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_icon.ccbi";
    static constexpr const char* kQualityFrame = "pic_bkg_item_quality.png";

    ENGINE_CREATE_FUNC(QZ_NodeRewardUnit)
    ~QZ_NodeRewardUnit() override;
    bool init() override;

    // Shows an item (type 1) or a general (type 2) with the count; false when the item or general
    // has no template (the cell then keeps what it showed) or the type is unknown.
    bool setInfo(uint8_t type, uint16_t typeID, uint32_t number);
    void setNameSize(float size);

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Node* getCellSizeNode() const { return m_pCellSize; }
    engine::Sprite* getItemIcon() const { return m_pItemIcon; }
    engine::Node* getPiece() const { return m_pPiece; }
    engine::LabelTTF* getItemName() const { return m_pItemName; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }

private:
    engine::Node* m_pCellSize = nullptr;
    engine::Sprite* m_pItemIcon = nullptr;
    engine::Node* m_pPiece = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::Sprite* m_pIconFrame = nullptr;
    engine::LabelTTF* m_pItemLevel = nullptr;
    engine::LabelTTF* m_pItemNum = nullptr;
    engine::LabelTTF* m_pItemRank = nullptr;
    engine::Node* m_pMoreInfo = nullptr;
    engine::Sprite* m_pTime = nullptr;
};
