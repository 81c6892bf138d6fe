// The level-up popup of the smelter and of the workshop.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class Array;
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_main_smelt_lvup.ccbi", mode 0 smelter, 1 workshop. Drawn once: levels L and
// L + 1, the cost of leaving L and a grid (gap divisor 6) of what L + 1 unlocks. Closes itself on
// 17708 or 17716, whatever their result (the data manager shows a failure first).
class QZ_LayerSmeltUpgradeLevel : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_smelt_lvup.ccbi";
    enum Mode : uint8_t { kSmelter = 0, kWorkshop = 1 };

    static QZ_LayerSmeltUpgradeLevel* create(uint8_t mode);
    // Whether the level may still go up (below the number of level rows of that kind).
    static bool canLevelUp(uint8_t mode);
    ~QZ_LayerSmeltUpgradeLevel() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onUpgradeClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);

    uint8_t getMode() const { return m_mode; }
    engine::Array* getPreview() const { return m_preview; }
    engine::ScrollView* getScroll() const { return m_scroll; }

private:
    QZ_LayerSmeltUpgradeLevel();
    bool initPopup(uint8_t mode);
    void drawPopup();

    uint8_t m_mode = 0;
    engine::Array* m_preview;         // retained: SmeltItem or FactoryItem rows
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pItemNode
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pCurLevel = nullptr;
    engine::LabelTTF* m_pNeedTime = nullptr;
    engine::LabelTTF* m_pNeedMineral = nullptr;
    engine::LabelTTF* m_pNeedWood = nullptr;
    engine::LabelTTF* m_pNeedAdhesive = nullptr;
    engine::LabelTTF* m_pNextLevel = nullptr;
    engine::Node* m_pMaxLevel1 = nullptr;
    engine::Node* m_pMaxLevel2 = nullptr;
    engine::Node* m_pItemNode = nullptr;
};
