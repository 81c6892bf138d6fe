// The grid popup the climb's quick pass and automatic pass share: the floor reached, the morale
// and the merged rewards in rows of four.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
class Node;
class ScrollView;
}

// Rewards are RewardTempleteValue entries. The grid's rows count the rewards before merging.
class QZ_LayerHuarongRewardList : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kColumns = 4;
    static constexpr const char* kLayout = "ccbfiles/gui_huarong_quclyreward.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_item_icon.ccbi";

    struct Grid {
        float hGap = 0;
        float vGap = 0;
        int rows = 0;
        float contentHeight = 0;
    };
    static Grid grid(const engine::Size& view, const engine::Size& cell, int count);
    static engine::Point cellCentre(const Grid& g, const engine::Size& cell, int index);
    // A new autoreleased list: the first reward as it is, each later one added to an earlier one
    // of the same value id (whatever its type), any other appended.
    static engine::Array* merge(engine::Array* rewards);

    ~QZ_LayerHuarongRewardList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender);
    void onConfirmClick(engine::Ref* sender);

    engine::Array* getMerged() const { return m_merged; }
    engine::ScrollView* getScrollView() const { return m_view; }

protected:
    QZ_LayerHuarongRewardList() = default;
    bool initList(engine::Array* rewards);
    void setDungeonText(uint32_t floor);
    void setMoraleText(uint32_t morale);
    // The popup's way back (close or confirm), before it pops itself.
    virtual void leave(bool confirmed) = 0;

private:
    engine::Array* m_merged = nullptr;  // retained
    engine::ScrollView* m_view = nullptr;
    engine::LabelTTF* m_pMorale = nullptr;
    engine::LabelTTF* m_pDungeon = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::Node* cellSize = nullptr;
};
