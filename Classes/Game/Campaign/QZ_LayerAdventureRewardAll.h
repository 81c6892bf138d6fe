// In auto mode, the rewards of every collect encounter at once, collected together.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class ScrollView;
}  // namespace engine

// One card of the summary: a collect reward merged by (type, id).
class p_adventure_reward_node : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(p_adventure_reward_node)
    bool init() { return true; }
    QZ_PROPERTY(uint16_t, RewardID)
    // 1 item, 2 general.
    QZ_PROPERTY(uint8_t, RewardType)
    QZ_PROPERTY(uint8_t, RewardStar)
    QZ_PROPERTY(uint32_t, RewardNum)
};

// True when a's star is higher than b's (the rows are sorted stably by it).
bool adventure_reward_compare(const p_adventure_reward_node* a, const p_adventure_reward_node* b);

// Layout "ccbfiles/gui_reward_chapter2.ccbi": a row of cards, one per merged collect reward,
// highest star first, in a horizontal view over "m_pContainer" that slides 15 points a frame to
// its end. Commit works once it stopped: 10534 with the collect encounters' ids; on 10535 the
// next encounter to show opens, else the level-up when the level rose, else the map refreshes.
class QZ_LayerAdventureRewardAll : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kZOrder = 4;
    static constexpr float kStep = 15.0f;

    static QZ_LayerAdventureRewardAll* create(int preLevel, int preDis, int preEnergy);
    ~QZ_LayerAdventureRewardAll() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void update(float dt) override;
    void onCommitClicked(engine::Ref* sender, unsigned int event);

    const std::vector<uint16_t>& getCollectIDs() const { return m_ids; }
    const std::vector<p_adventure_reward_node*>& getRows() const { return m_rows; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    bool isScrollFinished() const { return m_scrollFinished; }

protected:
    QZ_LayerAdventureRewardAll() = default;
    using QZ_LayerWindow::init;
    bool init(int preLevel, int preDis, int preEnergy);

private:
    void onServerMsgRecv(engine::Node* sender, void* data);
    void clearRows();

    int m_preLevel = 0;
    int m_preDis = 0;
    int m_preEnergy = 0;
    bool m_scrollFinished = false;
    float m_endOffset = 0.0f;
    std::vector<uint16_t> m_ids;
    std::vector<p_adventure_reward_node*> m_rows;  // retained
    engine::ScrollView* m_scrollView = nullptr;    // a child of "m_pContainer"
    engine::LabelTTF* m_pDescription = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Node* cellSize = nullptr;
    engine::Node* ItemIcon = nullptr;
    engine::Node* IconFrame = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::Menu* scrollmenu = nullptr;
    engine::Node* invalid = nullptr;
};
