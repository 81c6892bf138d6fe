// The anniversary screen's red-packet page: the count-down and one cell per packet level.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_red2.ccbi"; a top-down table of QZ_NodeAnniversaryRedPacketUnit
// cells in "m_pNodeScroll", reloaded by 17504. The count-down to the packets' end ticks every
// second and stops at zero.
class QZ_NodeAnniversaryRedPacket : public QZ_LayerWindow,
                                    public engine::SelectorResolver,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_red2.ccbi";

    static QZ_NodeAnniversaryRedPacket* create();
    ~QZ_NodeAnniversaryRedPacket() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void tickTime(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_NodeAnniversaryRedPacket();
    using QZ_LayerWindow::init;
    bool init() override;

    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
};
