// The general fragments tab of the general list screen: the player's fragment stacks, the ones
// that make a general first, the common fragment counts and the compose-all switch.
#pragma once

#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ItemData;
class SerBuffer;
class TableView;

namespace engine {
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "gui_main_generallist1" (shared with the general list, whose parts it leaves alone). The
// rows are item-union units; they ask getAutoSelectAll to compose one general or all the stack
// makes. The switch is stored under "isAutoMergeGerFragment". A reset keeps the table's place
// (clamped between the reloaded start and the area's height). Hears 10632 and 10642 (after the
// item store): the new general's popup, whose close redraws the list.
class QZ_LayerGerUnion : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_generallist1.ccbi";
    static constexpr float kNoOffset = -32768.0f;

    static QZ_LayerGerUnion* create();
    ~QZ_LayerGerUnion() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    // TableViewDataSource / TableViewDelegate
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual bool getAutoSelectAll() const { return m_autoSelectAll; }
    virtual void setAutoSelectAll(bool on) { m_autoSelectAll = on; }

    // Rebuilds the sorted list; its length.
    int getListAndSort();
    const std::vector<ItemData*>& getList() const { return m_list; }
    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getCountLabel(int star) const;  // 3 to 5
    engine::LabelTTF* getShownLabel() const { return m_pNowShow; }
    engine::Node* getMergeMark() const { return m_pNodeGer; }

    void OnClickPreson(engine::Ref* sender);
    void onSelectAllClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_item_compound(SerBuffer* b, bool all);
    void onOverClick(engine::Ref* sender);

private:
    QZ_LayerGerUnion() = default;
    void clearList();

    std::vector<ItemData*> m_list;  // retained
    engine::Size m_cellSize;
    engine::Point m_savedOffset{kNoOffset, 0};
    bool m_restoring = false;
    bool m_autoSelectAll = false;
    TableView* m_table = nullptr;  // retained

    engine::MenuItemImage* m_pPreson = nullptr;
    engine::MenuItemImage* m_pUnion = nullptr;
    engine::Node* m_pListCmd = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    engine::LabelTTF* m_pNowShow = nullptr;
    engine::LabelTTF* m_pPieceNum[3] = {};  // stars 3, 4, 5
    engine::Node* m_pNodeGer = nullptr;
    engine::Node* m_pGerNumber = nullptr;
    engine::Node* m_pNodePiece = nullptr;
    engine::MenuItemImage* m_pSelectAllMenuItem = nullptr;
};
