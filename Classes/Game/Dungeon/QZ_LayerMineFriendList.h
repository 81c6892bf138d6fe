// The mining partner list: friends and guild members the player can invite to guard the own mine.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Dungeon/QZ_MineFriendData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Reads the row size from "obj_mining_unit" ("cellSize"), then "ccbfiles/gui_mining_friend.ccbi"
// with the table's container "PositionSign", stretched to the screen. One QZ_NodeMineFriendInvite
// (tag 10001) per partner; an invite closes the list (the own mine comes back).
class QZ_LayerMineFriendList : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public TableViewDataSource,
                               public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_mining_friend.ccbi";
    static constexpr int kCellTag = 10001;

    static QZ_LayerMineFriendList* create();
    ~QZ_LayerMineFriendList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void OnClose(engine::Ref* sender);
    void CloseCallBack();
    void ButtonCallBack();
    TableView* getTable() const { return m_table; }

protected:
    // Mode 0 lists the partners, mode 1 the invitations received, on that list layout.
    QZ_LayerMineFriendList(int mode, const char* layout) : m_mode(mode), m_layout(layout) {}
    const std::vector<QZ_MineFriendData>& records() const;

private:
    int m_mode;
    const char* m_layout;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pPositionSign = nullptr;
};
