// The achievement screen: the unfinished and finished achievements in two tabs.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Array;
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_main_achievement.ccbi" with a table of QZ_NodeAchievementUnit rows. A
// claim (14903 from a row) answered by 14904 asks for the records again; their 14902 makes the
// claimed achievement the last claimed one, pushes its reward when it has exactly one, and
// rebuilds the list, which toasts the successor of the same type once when it is already
// complete. One claim is in flight for all instances.
class QZ_LayerAchievement : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_achievement.ccbi";

    static QZ_LayerAchievement* create();
    ~QZ_LayerAchievement() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    void onCloseClick(engine::Ref* sender);
    void OnClickUnfinished(engine::Ref* sender);
    void OnClickFinished(engine::Ref* sender);

    int getTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }
    engine::Array* getRecords() const { return m_records; }
    int getLastClaimedType() const { return m_lastType; }
    uint32_t getLastClaimedId() const { return m_lastId; }
    bool isToastArmed() const { return m_toastArmed; }
    static uint32_t getClaimInFlight() { return s_claimInFlight; }

private:
    QZ_LayerAchievement();
    using QZ_LayerWindow::init;
    bool init() override;
    void switchTab(int tab);
    void ResetButtonShow();
    void showAchievementCompleteMessage();
    void pushReward(engine::Ref* popup);

    static uint32_t s_claimInFlight;

    engine::Array* m_records;  // retained
    unsigned m_count = 0;
    int m_tab = 0;
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
    engine::SpriteFrame* m_unfinishedFrames[2] = {};  // normal, selected; retained
    engine::SpriteFrame* m_finishedFrames[2] = {};
    int m_lastType;
    uint32_t m_lastId = 0;
    bool m_toastArmed = true;

    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScroBg = nullptr;
    engine::MenuItemImage* m_pImageUnfinished = nullptr;
    engine::MenuItemImage* m_pImageFinished = nullptr;
    engine::Node* m_pButton = nullptr;
    engine::LabelTTF* m_pCompleteRate = nullptr;
};
