// One rob target of the target list.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_role_unit2": row i of the manager's targets by treasure (nothing past its end):
// name, level, power, title card, rebirth tag, friend (before enemy), emperor and guild marks and
// the piece held. "onClickItem" starts the rob fight. Its menu lets drags through to the list.
class QZ_TreasureRobEnemySubItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_TreasureRobEnemySubItem* create();
    ~QZ_TreasureRobEnemySubItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    virtual uint32_t getIndex() const { return m_index; }
    virtual void setIndex(uint32_t index);
    void onClickItem(engine::Ref* sender);
    engine::Node* getCellSize() const { return m_pCellSize; }

private:
    QZ_TreasureRobEnemySubItem() = default;
    bool init() override;

    uint32_t m_index = 0;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::LabelTTF* m_pRoleLevel = nullptr;
    engine::Sprite* m_pRoleIcon = nullptr;
    engine::Node* m_pCannotFight = nullptr;
    engine::Node* m_pCellSize = nullptr;
    engine::Node* m_pNodeFight = nullptr;
    engine::Node* m_pNodeFriend = nullptr;
    engine::Node* m_pNodeEnemy = nullptr;
    engine::Node* m_pIsEmper = nullptr;
    engine::LabelTTF* m_pUnion = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
};
