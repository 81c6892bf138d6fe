// The guild's force practice: level, progress, the costs of one practice, the practice log, and
// the gain effect after each practice.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class ProgressTimer;
class Sprite;
}

// Layout "ccbfiles/gui_station_practice.ccbi" (timeline "run"). Redrawn on the store's delegates
// 18 and 20; 19 (a level-up) asks for the force again.
class QZ_LayerGuildPractice : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_practice.ccbi";
    static constexpr int kEffects = 12;
    // Button states.
    static constexpr int kStateNone = -1;
    static constexpr int kStatePractice = 0;
    static constexpr int kStateLevelUp = 1;

    static QZ_LayerGuildPractice* create();
    QZ_LayerGuildPractice();
    ~QZ_LayerGuildPractice() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onPracticeClick(engine::Ref* sender, unsigned int event);
    void onLevelUpConfirm(engine::Ref* sender);

    // The effect node (0-based) a gain lights, or -1 for none.
    static int effectIndexOfGain(int64_t gain);
    // "消耗银两：…" / "声望：…" of a cost: from 100,000,000 in 亿, below 100,000 whole, else in 万
    // (single precision).
    static std::string costText(const char* head, uint32_t cost);

    int getState() const { return m_state; }
    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::Node* getEffect(int i) const { return i >= 0 && i < kEffects ? m_n[i] : nullptr; }

private:
    void playGain();
    void onEffectDone();

    int m_state = kStateNone;
    int64_t m_remembered = 65535;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::ProgressTimer* m_bar = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::ControlButton* m_pBtnPractice = nullptr;
    engine::LabelTTF* m_pForceValue = nullptr;
    engine::LabelTTF* m_pForceCost = nullptr;
    engine::LabelTTF* m_pForce = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pCoinCost = nullptr;
    engine::LabelTTF* m_pRepCost = nullptr;
    engine::LabelTTF* m_pPractice1Cost = nullptr;
    engine::LabelTTF* m_pPractice2Cost = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_n[kEffects] = {};
};
