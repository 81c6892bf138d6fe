// One row of the charts list: a ranked player and the reward tier of that rank.
#pragma once

#include <cstdint>

#include "Game/Social/ChartsIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ChartsData;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout by the 1-based position (layoutOfPosition). Drawn once at creation from the charts
// manager: the player at index position - 1 of the chart and the tier of the position (1-5 the
// first, 6-50 the second, from 51 the third).
class QZ_NodeChartsUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeChartsUnit* create(int32_t position, uint32_t chartType);
    ~QZ_NodeChartsUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of "m_pUSize", or (0, 0) without it.
    engine::Size getCellSize() const;
    // The tier index (0-2) of a 1-based position.
    static int tierOfPosition(int32_t position);
    // The layout of a 1-based position.
    static const char* layoutOfPosition(int32_t position);

    void onDeatilCilck(engine::Ref* sender, unsigned int event = 0);

private:
    QZ_NodeChartsUnit(int32_t position, uint32_t chartType) : m_position(position), m_chartType(chartType) {}
    bool initUnit();
    void refresh();
    ChartsData* data() const;

    int32_t m_position;
    uint32_t m_chartType;
    engine::Size m_iconSize;  // the icon's size in the layout file
    engine::Sprite* m_pPlayerIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pType = nullptr;
    engine::LabelTTF* m_pState = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::Node* m_pUSize = nullptr;
    engine::Node* m_pItemIcon[ChartsIds::kRowSlots] = {};
    engine::LabelTTF* m_pLvreward[ChartsIds::kRowSlots] = {};
};
