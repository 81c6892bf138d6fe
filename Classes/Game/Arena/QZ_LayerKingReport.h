// The king contest's fight history: three lists, paged 64 fights at a time, all or own fights.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Ref.h"
#include "engine/SelectorResolver.h"

class QZ_LayerKing;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}

// Layout "gui_king_rp", rows QZ_LayerRpUnit. The table fills from the bottom: entry 0 is the
// lowest row. Pulling the full list beyond an end (while it moves on its own) asks for the page
// before or after; the main screen's next reply calls reSetData again.
class QZ_LayerKingReport : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    static QZ_LayerKingReport* create(QZ_LayerKing* opener = nullptr);
    ~QZ_LayerKingReport() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void reSetData(engine::Array* list, uint8_t kind, uint8_t listNumber, uint16_t start);
    int getArrayCount() const { return m_arrayCount; }
    void setArrayCount(int count) { m_arrayCount = count; }

    void onStarOneListClick(engine::Ref* sender);
    void onStarTowListClick(engine::Ref* sender);
    void onStarThreeListClick(engine::Ref* sender);
    void onRankSelfClick(engine::Ref* sender, unsigned int event);
    void onRankAllClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    engine::Array* getFullList() const { return m_full; }
    engine::Array* getOwnList() const { return m_own; }
    bool isOwnMode() const { return m_ownMode; }
    int getSelectedTab() const { return m_selectedTab; }
    uint16_t getStart() const { return m_start; }
    const engine::Size& getRowSize() const { return m_rowSize; }

private:
    QZ_LayerKingReport() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_LayerKing* opener);
    void askList(uint8_t list, uint16_t start);
    void showMode(bool own);
    engine::Array* shownList() const { return m_ownMode ? m_own : m_full; }

    engine::WeakRef<QZ_LayerKing> m_opener;
    uint8_t m_kind = 0;
    uint16_t m_start = 0;
    int m_arrayCount = 0;
    engine::Array* m_full = nullptr;  // retained
    engine::Array* m_own = nullptr;   // retained
    bool m_ownMode = false;
    bool m_paging = false;
    unsigned m_shownRows = 0;
    int m_selectedTab = -1;
    engine::SpriteFrame* m_normalFrame = nullptr;    // retained
    engine::SpriteFrame* m_selectedFrame = nullptr;  // retained
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pChapterTitle = nullptr;
    engine::MenuItemImage* m_pStarItem[3] = {};
    engine::ControlButton* m_pSelf = nullptr;
    engine::ControlButton* m_pAll = nullptr;
};
