// The dungeon row of a dungeon popup (or of the guild pillage list).
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_DungeonData;
namespace engine {
class LabelTTF;
class MenuItem;
class Menu;
}

// One dungeon: its name, fights left, energy cost, drops, rewards, boss picture and stars, and the
// fight and sweep buttons, which hand the dungeon to the first popup of the row type among the
// row's parents (12 elite, 13 hard, 15 guild pillage, others the normal and encounter popup).
// The row does not own its dungeon.
class QZ_NodeDungeonUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeDungeonUnit* create(QZ_DungeonData* dungeon, uint8_t type);
    ~QZ_NodeDungeonUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t gettype() const { return m_type; }
    virtual void settype(uint8_t type) { m_type = type; }
    QZ_DungeonData* getDungeon() const { return m_dungeon; }
    // The size of "sprite_back".
    engine::Size getCellSize() const { return m_cellSize; }
    // Shows "m_pPass" and hides the first star and the buttons.
    void setPass();
    void onResetWnd() override;

    void onBattleClick(engine::Ref* sender);
    void onSweepClick(engine::Ref* sender);
    // The sweep box's confirm.
    void goSweep(engine::Ref* sender);

    engine::MenuItem* getFightButton() const { return m_MenuItem; }

protected:
    QZ_NodeDungeonUnit() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_DungeonData* dungeon, uint8_t type);
    void showDrop(uint16_t itemID, engine::Node* holder, engine::Node* label);

    QZ_DungeonData* m_dungeon = nullptr;
    uint8_t m_type = 0;
    engine::Size m_cellSize;

    engine::Node* m_pLevelName = nullptr;
    engine::Node* m_pLeftTimes = nullptr;
    engine::Node* m_pCostEnergy = nullptr;
    engine::Node* m_pStar[3] = {};
    engine::Node* m_pSpriteBack = nullptr;
    engine::Node* m_pPass = nullptr;
    engine::Node* m_pItem0 = nullptr;
    engine::Node* m_pItem1 = nullptr;
    engine::Node* m_pItem0Name = nullptr;
    engine::Node* m_pItem1Name = nullptr;
    engine::Node* m_pNodeGer = nullptr;
    engine::MenuItem* m_MenuItem = nullptr;
    engine::Node* m_pExp = nullptr;
    engine::Node* m_pMoney = nullptr;
    engine::Node* m_pNodeButton = nullptr;
    engine::Node* m_pNodeBattleWarn = nullptr;
    engine::Node* m_pNodeStar = nullptr;
    engine::Node* m_pNodeHpBar = nullptr;
    engine::Node* m_pSpritePercent = nullptr;
    engine::Node* m_pLabelPercent = nullptr;
    engine::Node* m_pNodeSweep = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
