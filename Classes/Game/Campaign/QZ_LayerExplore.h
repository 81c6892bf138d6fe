// The buy-back list: the rewards missed while offline, each bought back with gold.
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

// Layout "ccbfiles/gui_main_explore.ccbi"; one QZ_NodeExploreUnit per buyable entry of
// ExploreManager. Listens to 15502 (redraw), 15506 (the bought entry's rewards, then the
// information again) and 15508 (the offline reward's popup) while it lives.
class QZ_LayerExplore : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_explore.ccbi";
    static constexpr uint8_t kRewardStyle = 3;
    static constexpr uint8_t kOfflineStyle = 2;
    static constexpr unsigned kOfflineListMax = 4;

    static QZ_LayerExplore* create();
    QZ_LayerExplore();
    ~QZ_LayerExplore() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void onDetailClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    TableView* getTable() const { return m_table; }
    engine::Node* getNodeRoot() const { return m_pNodeRoot; }
    engine::Node* getNoExplore() const { return m_pNoExplore; }

private:
    void onBuyBackReply(SerBuffer* buffer);
    void onOfflineReward();

    TableView* m_table = nullptr;
    engine::Size m_cellSize;
    unsigned m_rowCount = 0;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pNodeRoot = nullptr;
    engine::Node* m_pNoExplore = nullptr;
    engine::Node* m_pDetailBtn = nullptr;
};
