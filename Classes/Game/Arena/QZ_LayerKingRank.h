// The king contest's ranking, 64 rows a page, paged by pulling the list beyond its ends.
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
class LabelTTF;
}

// Layout "gui_king_rank", rows QZ_LayerKingRankUnit filled from the top. The main screen reads
// every page's reply and calls resetData, which keeps the list where it was.
class QZ_LayerKingRank : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static QZ_LayerKingRank* create(QZ_LayerKing* opener = nullptr);
    ~QZ_LayerKingRank() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void resetData(uint8_t kind, engine::Array* rows, uint16_t start);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    uint16_t getStart() const { return m_start; }
    const engine::Size& getRowSize() const { return m_rowSize; }

private:
    QZ_LayerKingRank() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_LayerKing* opener);
    void ask(uint16_t start, const engine::Point& to);

    engine::WeakRef<QZ_LayerKing> m_opener;
    uint8_t m_kind = 0;
    uint16_t m_start = 0;
    engine::Array* m_rows = nullptr;  // retained
    unsigned m_shownRows = 0;
    bool m_paging = false;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pChapterTitle = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
