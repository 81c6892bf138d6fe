// The guild's resource storage: the own station's resources, the guild's rice and its resource
// records, one rich-text line each.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;
namespace engine {
class LabelTTF;
class MenuItemImage;
}

// Layout "ccbfiles/gui_coalitionlist_storage.ccbi". Redrawn on the store's delegate 4 (the
// records); sends nothing.
class QZ_LayerGuildResStorage : public QZ_LayerWindow,
                                public engine::SelectorResolver,
                                public TableViewDataSource,
                                public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_storage.ccbi";

    // With flag false the resource button is hidden (the hub passes false).
    static QZ_LayerGuildResStorage* create(bool flag);
    QZ_LayerGuildResStorage();
    ~QZ_LayerGuildResStorage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(bool flag);
    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onResClick(engine::Ref*) {}
    TableView* getTable() const { return m_table; }

private:
    bool m_flag = false;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScrollBack = nullptr;
    engine::LabelTTF* m_pResources = nullptr;
    engine::LabelTTF* m_pCurRes = nullptr;
    engine::MenuItemImage* m_pResBtn = nullptr;
};
