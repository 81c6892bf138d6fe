// The wanted task's general chooser: the player's generals of one kind, outside the line-up.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class GerData;
namespace engine {
class LabelTTF;
}

// Layout "gui_enhance_preciouslist", rows QZ_NodeGerUnit of unit type 10 (row size from
// "obj_general_unit"'s "size"). Generals on running tasks are listed too. Pushed on the start
// popup, hiding it; a row's choice goes to the popup's afterChooseGer.
class QZ_NodeWantedGerList : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static QZ_NodeWantedGerList* create(uint64_t currentGerId, uint16_t typeId);
    ~QZ_NodeWantedGerList() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    // A row's choice: to the start popup, then the list closes.
    void chooseCallback(unsigned long long uid);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<GerData*>& getCandidates() const { return m_candidates; }

private:
    QZ_NodeWantedGerList() = default;
    bool build(uint64_t currentGerId, uint16_t typeId);

    std::vector<GerData*> m_candidates;  // each retained
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* size = nullptr;  // of the row layout, for its size
    engine::Node* m_pListSize = nullptr;
    engine::LabelTTF* m_pLabelPre = nullptr;
    engine::LabelTTF* m_pLabelEq = nullptr;
};
