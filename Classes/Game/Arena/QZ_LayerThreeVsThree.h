// The three-versus-three event's main screen (PvP screen 33).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
}
struct p_team_member;

// Layout "gui_main_3v3"; the size nodes come from the row layouts, read for their members only.
// Four tabs: the event (open view: both squads, powers, refresh prices, rank, score and the time
// to the end; closed view: the first three, rank, score and the time to the opening), the
// ranking, the own reports and the famous reports, the last three in one table. The tabs change
// the view only through the replies, which the data manager has read before the screen marks
// itself dirty. An own unit dragged onto another own slot asks to swap the two positions.
class QZ_LayerThreeVsThree : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static constexpr int kSlots = 3;
    static constexpr uint8_t kNotDragged = 4;
    enum ViewMode { kEventView = 0, kRankView = 1, kMyReportView = 2, kFamousReportView = 3 };

    static QZ_LayerThreeVsThree* create();
    ~QZ_LayerThreeVsThree() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void OnArenaClick(engine::Ref* sender);
    void OnRankClick(engine::Ref* sender);
    void OnMyReportClick(engine::Ref* sender);
    void OnNBReportClick(engine::Ref* sender);
    void OnInstructionClick(engine::Ref* sender);
    void OnRefreshOurClick(engine::Ref* sender, unsigned int event);
    void OnRefreshEnemyClick(engine::Ref* sender, unsigned int event);
    void OnFightClick(engine::Ref* sender, unsigned int event);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int getViewMode() const { return m_viewMode; }
    uint8_t getDragged() const { return m_dragged; }
    engine::Node* getOwnSlot(int i) const { return i >= 0 && i < kSlots ? m_pTeam[i] : nullptr; }
    engine::Node* getEnemySlot(int i) const { return i >= 0 && i < kSlots ? m_pEnemy[i] : nullptr; }
    TableView* getTable() const { return m_table; }
    // The size node whose size is a squad slot's touch box.
    engine::Node* getTouchBox() const { return m_pConsionSize; }
    // The count-down's text for that many seconds left ("00:00:00" at zero or less).
    static std::string countDownText(int64_t remaining);

private:
    QZ_LayerThreeVsThree() = default;
    bool init() override;
    void selectTab(int mode);
    void showOpenView();
    void showClosedView();
    void showList();
    void placeSquad(const std::vector<p_team_member>& squad, engine::Node* const* slots, uint8_t enemyLayout);
    void startCountDown(uint32_t target);
    void stopCountDown();
    void tickCountDown(float dt);
    void dropBack();
    engine::Size rowSize() const;

    int m_viewMode = kEventView;
    uint8_t m_dragged = kNotDragged;
    TableView* m_table = nullptr;  // a child of "m_pContainer"

    engine::LabelTTF* m_pRankFX = nullptr;
    engine::LabelTTF* m_pIntegralFX = nullptr;
    engine::Node* m_pTeam[kSlots] = {};
    engine::Node* m_pEnemy[kSlots] = {};
    engine::LabelTTF* m_pOurPower = nullptr;
    engine::LabelTTF* m_pEnemyPower = nullptr;
    engine::LabelTTF* m_pRefreshOurNeed = nullptr;
    engine::LabelTTF* m_pRefreshEnemyNeed = nullptr;
    engine::LabelTTF* m_pRefreshOurfree = nullptr;
    engine::LabelTTF* m_pRefreshEnemyfree = nullptr;
    engine::LabelTTF* m_pTimeTip = nullptr;
    engine::LabelTTF* m_pOverTime = nullptr;
    engine::Node* m_pFirstRole = nullptr;
    engine::Node* m_pSecondRole = nullptr;
    engine::Node* m_pThirdRole = nullptr;
    engine::MenuItemImage* m_pArenaMenuItem = nullptr;
    engine::MenuItemImage* m_pRankMenuItem = nullptr;
    engine::MenuItemImage* m_pMyReportMenuItem = nullptr;
    engine::MenuItemImage* m_pNBReportMenuItem = nullptr;
    engine::MenuItemImage* m_pInstructionMenuItem = nullptr;
    engine::Node* m_pTeamContainer = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pNodeRefresh = nullptr;
    engine::Node* m_pNodePower = nullptr;
    engine::Node* m_pNodeEnd = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::Node* m_pConsionSize = nullptr;
    engine::Node* m_pRankViewSize = nullptr;
    engine::Node* m_pMyReportViewSize = nullptr;
    engine::Node* m_pNBViewSize = nullptr;
};
