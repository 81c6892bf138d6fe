// The equipment screen of one general, by line-up or lieutenant position.
#pragma once

#include <cstdint>

#include "Game/General/EquipGerPage.h"
#include "Game/General/EquipView.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class GerData;
class GerTemplete;
class ItemData;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Type 0: the line-up general at a position ("gui_equip_gerneral": items, treasures, bonus);
// type 2: the lieutenant at a lieutenant position ("gui_equip_gerneral2": items and box block).
// Another type reads no layout. Position -1 shows no general. The same buttons as the equipment
// page, on this screen's general; nothing in the game opens it.
class QZ_LayerEquipment : public EquipGerPage, public engine::SelectorResolver {
public:
    static constexpr uint8_t kMain = 0, kLieutenant = 2;

    static QZ_LayerEquipment* create(long long gerID, int position, uint8_t type);
    ~QZ_LayerEquipment() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    virtual bool init(long long gerID, int position);

    void onResetMain();
    void onResetAid();

    void onCardClick(engine::Ref* sender);
    void onWeapon1Click(engine::Ref* sender);
    void onWeapon2Click(engine::Ref* sender);
    void onWeapon3Click(engine::Ref* sender);
    void onBao1Click(engine::Ref* sender);
    void onBao2Click(engine::Ref* sender);
    void onBao3Click(engine::Ref* sender);
    void onLevelUpClick(engine::Ref* sender);
    void onQualityUpClick(engine::Ref* sender);
    void onChangeClick(engine::Ref* sender);
    void onResetClick(engine::Ref* sender);
    void onAddHpClick(engine::Ref* sender);
    void onSuperStarClick(engine::Ref* sender);
    void onTeamClicked(engine::Ref* sender);
    void onEquipClicked(engine::Ref* sender);

    uint64_t getGerID() const { return m_gerID; }
    int getPosition() const { return m_position; }
    engine::Node* getCardHolder() const { return m_pGerCard; }
    const equip_view::LieuBoxes& getBoxes() const { return m_boxes; }

private:
    QZ_LayerEquipment() = default;
    using QZ_LayerWindow::init;
    ItemData* itemAt(int slot) const;
    // Name in its colour, card and level; the general's template.
    GerTemplete* showHeader(GerData* ger);

    uint64_t m_gerID = 0;
    int m_position = -1;
    uint8_t m_type = kMain;

    engine::Node* m_pNodeLibox = nullptr;
    engine::Node* m_pGerCard = nullptr;
    engine::Node* m_pMainGerCmd = nullptr;
    engine::Node* m_pNodeLiCmd = nullptr;
    engine::LabelTTF* m_pLabelFigterCovert = nullptr;
    equip_view::LieuBoxes m_boxes;
};
