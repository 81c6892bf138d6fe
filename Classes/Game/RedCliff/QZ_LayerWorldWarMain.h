// The world war's main screen (PvP screen 39): the own card, three opponents, the counters and the
// tab buttons.
#pragma once

#include <cstdint>

#include "Game/RedCliff/QZ_WorldWarTab.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Node;
}  // namespace engine

// Layout "gui_main_killsger02". Draws on entry and when dirty; a 1 s tick rewrites the two
// countdowns. In first-five mode the slots show the group's first five and do not fight.
class QZ_LayerWorldWarMain : public QZ_WorldWarTab {
public:
    static constexpr int kSlots = 3;

    static QZ_LayerWorldWarMain* create();
    ~QZ_LayerWorldWarMain() override;
    bool init() override;
    void onEnter() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    void timeTick(float dt);

    bool isFirstFiveMode() const { return m_bFirstFiveMode; }
    engine::Node* getSlot(int i) const { return m_pList[i]; }
    // Set by the PvP container when it enters a running war; nothing reads it.
    uint8_t getEntryFlag() const { return m_entryFlag; }
    void setEntryFlag(uint8_t flag) { m_entryFlag = flag; }

    void onBtnResetClick(engine::Ref* sender, unsigned event);
    void onBtnGuessClick(engine::Ref* sender, unsigned event);
    void onBtnBuyClick(engine::Ref* sender, unsigned event);
    void onMainClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onComboRankClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void onBtnDetailClick(engine::Ref* sender);
    void onBtnRankClick(engine::Ref* sender);

protected:
    QZ_LayerWorldWarMain();

private:
    bool m_bFirstFiveMode = false;
    uint8_t m_entryFlag = 0;
    engine::MenuItemImage* m_pBtnMain = nullptr;
    engine::LabelTTF* m_pChangeCost = nullptr;
    engine::LabelTTF* m_pNextGetTime = nullptr;
    engine::LabelTTF* m_pLeftTime = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pSelfContainer = nullptr;
    engine::Node* m_pList[kSlots] = {};
    engine::LabelTTF* m_pNodeFirst = nullptr;
};
