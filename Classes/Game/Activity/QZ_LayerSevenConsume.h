// The seven-day spending page of the all-events hub: the count-down, seven day buttons, three task
// tabs and the day's sale for the selected day.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Activity/SevenConsumeIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct RewardValue;
struct SevenConsumeData;
class TableView;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class MenuItemImage;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Layouts "ccbfiles/obj_event_sevenconsume.ccbi" and the sale panel
// "ccbfiles/obj_sevenconsume_sell.ccbi" (its "OnBuyClick"). The manager reads each reply before
// the page.
class QZ_LayerSevenConsume : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static QZ_LayerSevenConsume* create();
    ~QZ_LayerSevenConsume() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void tick(float dt);
    bool isWaitClose() const;
    void goMain(engine::Ref* sender = nullptr);
    // The recharge page (when the event has closed, the closed state instead).
    void goCharge(engine::Ref* sender = nullptr);
    static void openCharge();

    void OnMenuDayClick(engine::Ref* sender);
    void OnDownMenuClick(engine::Ref* sender);
    void OnBuyClick(engine::Ref* sender, unsigned event);

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int getSelectedDay() const { return m_day; }
    int getSelectedTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }
    // The tab label of a task list's kind: its first task's type, "30000702" when empty.
    static std::string kindText(int taskType);
    // Shows rewards: one as the single popup, more as the list popup, tagged for the event.
    static void showRewards(const std::vector<RewardValue>& rewards);

private:
    QZ_LayerSevenConsume() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    int64_t timeLeft() const;
    const SevenConsumeData* selectedDay() const;
    void fillSale(const SevenConsumeData& day);
    void failureBox(const char* firstKey, const char* otherKey, uint8_t result);

    engine::LabelTTF* m_pCountDown = nullptr;
    engine::MenuItemImage* m_pMenuItemDay[SevenConsumeIds::kDays] = {};
    engine::Node* m_pNotifyDay[SevenConsumeIds::kDays] = {};
    engine::LabelTTF* m_pNotifyDayNumber[SevenConsumeIds::kDays] = {};
    engine::Node* m_pDownNodeBg = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Menu* m_pDownMenu[SevenConsumeIds::kTabs] = {};
    engine::MenuItemImage* m_pDownMenuItem[SevenConsumeIds::kTabs] = {};
    engine::LabelTTF* m_pDownMenuLabel[SevenConsumeIds::kTabs] = {};
    engine::Node* m_pNodeSellSize = nullptr;
    engine::Sprite* m_pDisountItemIcon[SevenConsumeIds::kSaleSlots] = {};
    engine::LabelTTF* m_pDisountItemName[SevenConsumeIds::kSaleSlots] = {};
    engine::LabelTTF* m_pDisountCurPrice = nullptr;
    engine::LabelTTF* m_pDisountOriPrice = nullptr;
    engine::LabelTTF* m_pDisountInfo = nullptr;

    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::Node* m_sale = nullptr;                          // the sale panel, a child of the scroller
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
    int m_day = 0;
    int m_tab = 0;
    int64_t m_askedAt = -1;  // server time of the last ask after the end
    // Normal and selected frames of day item 1, then of day item 7 (retained).
    engine::SpriteFrame* m_frames[4] = {};
};
