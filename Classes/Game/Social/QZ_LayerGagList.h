// The gag list: the names whose chat the chat window hides, each with a button that ungags it.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Menu;
}

// Layout "ccbfiles/gui_chat_prohibitchat.ccbi" over a blocker at -80 that takes every touch nothing
// before it takes; "m_pMenu" at -81. Holds no copy of the list: each refresh and row reads the
// chat manager's gag list.
class QZ_LayerGagList : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_chat_prohibitchat.ccbi";
    static constexpr int kBlockerPriority = -80;
    static constexpr int kMenuPriority = -81;

    static QZ_LayerGagList* create();
    ~QZ_LayerGagList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    TableView* getTable() const { return m_table; }

private:
    QZ_LayerGagList() = default;

    engine::Size m_cellSize;
    unsigned m_count = 0;
    TableView* m_table = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Node* m_pNodeList = nullptr;
};
