// The emperor contest's bet record: the player's past bets with outcome and payout.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class Array;
}

// Layout "gui_guess_answer", rows QZ_NodeEmperorGuess over the records it was made with.
class QZ_LayerEmperorGuess : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static QZ_LayerEmperorGuess* create(engine::Array* records);
    // Reads 12811 (u8 result; 1: u16 n, n x (string first, string second, string bet on, u32
    // stake, u8 outcome)): the records (autoreleased), or none when the result is not 1.
    static engine::Array* readRecords(SerBuffer* buffer);
    ~QZ_LayerEmperorGuess() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    QZ_LayerEmperorGuess() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Array* records);

    engine::Array* m_records = nullptr;  // retained
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pNode = nullptr;
};
