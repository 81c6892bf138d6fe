// The feeding choice list: up to eight generals picked to feed one general on the level-up screen.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/Geometry.h"

class TableView;

// Built from "ccbfiles/gui_enhance_gerlist.ccbi": a table in "m_pListSize" of every owned general
// outside the line-up other than the target, in the reverse of the display order, fixed at
// opening. The rows (unit type 5) write the marks straight into the caller's chosen list (GerData;
// shared, held by one reference while the list is open); "onSoldClick" asks the level-up screen
// the list stands for to redraw from it and closes the list, "onListCloseClick" only closes it.
class QZ_NodeUpdateGerList : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static QZ_NodeUpdateGerList* create(engine::Array* chosen, unsigned long long targetUid);
    ~QZ_NodeUpdateGerList() override;

    // --- the list's own operations, in their slot order
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    using QZ_LayerWindow::init;  // the window base's, beside this one
    virtual bool init(engine::Array* chosen, unsigned long long targetUid);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::Array* getSoldList() const { return m_chosen; }
    engine::Array* getCandidates() const { return m_candidates; }
    TableView* getTable() const { return m_table; }
    uint64_t getTargetUid() const { return m_targetUid; }

    // Whether the list holds a general of that uid, and taking it out.
    static bool holds(const engine::Array* list, uint64_t uid);
    static void removeFromChosen(engine::Array* list, uint64_t uid);

    void onSoldClick(engine::Ref* sender, unsigned int controlEvent);
    void onListCloseClick(engine::Ref* sender, unsigned int controlEvent);

private:
    QZ_NodeUpdateGerList() = default;

    uint64_t m_targetUid = 0;
    engine::Array* m_candidates = nullptr;  // retained
    engine::Array* m_chosen = nullptr;      // retained: the caller's
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of the list area
    engine::Node* m_pListSize = nullptr;
};
