// The red cliff phrase picker: one row per phrase of the chat table; a row sends its phrase to the
// whole battle and the picker closes 0.2 s later.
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
class Node;
}

class QZ_LayerRedCliffChatSend : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public TableViewDataSource,
                                 public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_send.ccbi";
    static constexpr float kCloseDelay = 0.2f;

    static QZ_LayerRedCliffChatSend* create();
    ~QZ_LayerRedCliffChatSend() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Sends the phrase and closes 0.2 s later (a second call keeps the first close time).
    void onSendClick(uint32_t chatId);
    void onCloseClick(engine::Ref*);
    void delayClose(float dt);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    // Row i shows phrase id i + 1; a row past the table's current end is empty.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerRedCliffChatSend() = default;
    void closeLater();

    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_pNodeList
    engine::Node* m_pNodeList = nullptr;
};
