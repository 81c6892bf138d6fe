// The applicants for one guild storage entry, each with the officer's give button.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionStorageTemplete;
class TableView;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/gui_coalitionlist_wareapply.ccbi". Opened by a storage item in the storage
// screen's place; registered for 13262 and 13263. Every redraw looks its entry up by uid and
// closes the list once the entry has left the storage. "m_pItemIcon" is emptied before the icon
// is added; a description shows only what follows its last carriage return.
class QZ_LayerUnionStorageReqestList : public QZ_LayerWindow,
                                       public engine::SelectorResolver,
                                       public TableViewDataSource,
                                       public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_wareapply.ccbi";

    static QZ_LayerUnionStorageReqestList* create(QZ_UnionStorageTemplete* entry);
    QZ_LayerUnionStorageReqestList();
    ~QZ_LayerUnionStorageReqestList() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* response);
    // The part of a description after its last carriage return (the whole text without one).
    static std::string afterLastReturn(const std::string& text);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_UnionStorageTemplete* entry);

    uint64_t m_uid = 0;
    QZ_UnionStorageTemplete* m_entry = nullptr;  // retained; the storage's entry of m_uid when drawn
    unsigned m_count = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemDesc = nullptr;
    engine::Node* m_pItemIcon = nullptr;
    engine::Node* m_pRequestList = nullptr;
    engine::Sprite* m_pStar[5] = {};
};
