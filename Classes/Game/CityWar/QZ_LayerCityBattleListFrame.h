// The frame the city battle's list popups share ("gui_citybattle_main01"): a title, three sections
// the list popups hide, and a list area holding a top-down table of one row layout.
#pragma once

#include <string>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// The row layout is read for its "nodeSize" only. Touching a row does nothing; "onCloseClicked"
// calls onCloseClick, which each popup defines.
class QZ_LayerCityBattleListFrame : public QZ_LayerWindow,
                                    public engine::SelectorResolver,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
public:
    static constexpr const char* kFrameLayout = "ccbfiles/gui_citybattle_main01.ccbi";

    ~QZ_LayerCityBattleListFrame() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    virtual void onCloseClick(engine::Ref* sender) = 0;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getTitleLabel() const { return m_pScrollTitle; }

protected:
    QZ_LayerCityBattleListFrame() = default;
    // Reads the frame and the row layout, makes the table of that many rows, titles it with the
    // text of titleKey and redraws.
    bool initFrame(const char* rowLayout, unsigned rows, const char* titleKey);
    // The row for index idx (called only inside the row count), or none.
    virtual engine::Node* makeRow(unsigned idx) = 0;
    unsigned m_rows = 0;

private:
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of the list area
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pScrollTitle = nullptr;
    engine::Node* m_pNodePrepare = nullptr;
    engine::Node* m_pNodeRecord = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::Node* m_pAllContainer = nullptr;
};
