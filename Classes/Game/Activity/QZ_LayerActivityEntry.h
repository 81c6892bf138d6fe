// The activity screen of router group 6: one cell per activity group with its buttons; a button
// opens the all-events hub on its activity.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_main_eventnew.ccbi" (scrollsize holds the list). The type given to create
// opens one activity on the next frame (64-70, see goActivity); 0 only shows the list. Every reset
// builds the registry and the group list again.
class QZ_LayerActivityEntry : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static QZ_LayerActivityEntry* create(int type);
    ~QZ_LayerActivityEntry() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Opens the hub: group 0 nothing, below 0 a money event by index, 1 to 4 the group's pages on
    // the activity at the position.
    void changeSubLayer(int index, int group);
    void goActivity();
    // The activity a type code opens (64-70); none for another code.
    static const char* keyOfType(int type);
    void getNewList();
    void refreshActivityMap();
    void onResetWnd() override;
    int getType() const { return m_type; }
    const std::vector<int>& getGroups() const { return m_groups; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    QZ_LayerActivityEntry();
    using QZ_LayerWindow::init;
    bool init(int type);

    int32_t m_type = 0;
    std::vector<int> m_groups;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* scrollsize = nullptr;
};
