// One area's rewards in the dragon treasure reward list.
#pragma once

#include <cstdint>

#include "Game/Campaign/DragonTreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_dragonexplore_drop", drawn around its own origin: the title "70000073" with the
// area number and up to eight rewards of the area's list (icon and "%s*%d"). Areas from 100 on
// (the size probe) show nothing.
class QZ_NodeDragonReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeDragonReward* create(uint32_t area);
    ~QZ_NodeDragonReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    uint32_t getLevel() const { return m_level; }
    void setLevel(uint32_t area) { m_level = area; }
    engine::Size getCellSize() const;
    void onResetWnd() override;

    engine::LabelTTF* getDesc(int i) const { return itemDesc[i]; }
    engine::Node* getIcon(int i) const { return itemIcon[i]; }
    engine::LabelTTF* getTitle() const { return m_pLabelTitle; }

private:
    using QZ_LayerWindow::init;
    bool init(uint32_t area);

    uint32_t m_level = 0;
    engine::Node* itemIcon[DragonTreasureIds::kRowRewards] = {};
    engine::LabelTTF* itemDesc[DragonTreasureIds::kRowRewards] = {};
    engine::Node* m_pSize = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
};
