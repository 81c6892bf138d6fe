// The treasure bag: the owned treasures as item rows, and the fragment tab that leads to robbing.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Item/ItemViewIds.h"
#include "Game/Item/QZ_LayerItemRowList.h"
#include "Game/UI/NodeNotice.h"

namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/gui_main_itemlist2.ccbi" (added as child), sub-screen 4 of the main layer. The
// treasure tab's table over "SubItemPositionSign": the reset row first, then one row per treasure,
// the forge marker on worn treasures that can be forged; a fresh cell per index. The fragment tab
// shows the panel "nodePiece", whose button opens treasure robbing from the plunder level on. It
// registers no message and refreshes when the window system marks it.
class QZ_LayerListTreasure : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemlist2.ccbi";
    static constexpr int kBagLimit = 800;

    static QZ_LayerListTreasure* create(int32_t mode);
    ~QZ_LayerListTreasure() override;
    using QZ_LayerWindow::init;
    virtual bool init(int32_t mode);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getSubType() const { return m_subType; }
    virtual void setSubType(int32_t v) { m_subType = v; }

    void onResetWnd() override;
    void onTreasureClicked(engine::Ref* sender);
    void onPieceClicked(engine::Ref* sender);
    void onPVPTreasureClicked(engine::Ref* sender);
    // The reset row's button: the treasure reset screen with the bag hidden.
    void onRecastClicked();

    unsigned numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    // The treasure-forge marker (4) of a worn treasure whose notice record says it can be forged
    // (kind 6); else 0.
    static int forgeMarker(const std::vector<NoticeVecType>& notices, const ItemData* item);

    engine::LabelTTF* getCountLabel() const { return m_pItemCount; }
    engine::Node* getPiecePanel() const { return m_pNodePiece; }

private:
    QZ_LayerListTreasure();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;
    void selectTab(bool treasures);

    int32_t m_subType = ItemView::kRowTreasureBag;
    std::vector<NoticeVecType> m_notices;
    engine::LabelTTF* m_pItemCount = nullptr;
    engine::MenuItem* m_pBtTreasure = nullptr;
    engine::MenuItem* m_pBtPiece = nullptr;
    engine::Node* m_pNodePiece = nullptr;
};
