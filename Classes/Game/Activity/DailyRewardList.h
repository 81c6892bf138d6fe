// What the daily reward popups share: a window over a touch-blocking backdrop whose table, of rows
// of one size, fills a container, and the 11006 claim reply.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

class DailyRewardList : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    ~DailyRewardList() override;
    // "cellSize", the row layout's size node; the screen binds its container under its own name.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::Size cellSizeForTable(TableView* table) override;
    // A touched row does nothing.
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    TableView* getTable() const { return m_table; }

protected:
    DailyRewardList() = default;
    // After the backdrop and the screen's own layout: the row layout's members read (its size),
    // the 11006 handler registered, a redraw, then the table in the container, loaded.
    void showList(const char* rowLayout, engine::SEL_CallFuncND onReply);

    engine::Node* m_container = nullptr;  // retained
    engine::Node* cellSize = nullptr;     // retained
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
};
