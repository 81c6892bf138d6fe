// The other-items bag: boxes, pills, materials and other consumables as item rows.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerItemRowList.h"

class SerBuffer;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_main_itemlist3.ccbi" (added as child), sub-screen 5 of the main layer: one
// row in mode 2 per stack of the store's other-items list, in reused cells over "scrollsize". The
// rows open boxes and eat pills through the shop manager; the bag shows what they gave. It reads
// the reply of several boxes (12012) itself; the shop manager, registered earlier, has read 12002
// and 17002 first. A refresh keeps the place, one cell further down when the number of stacks
// changed (a stack used up).
class QZ_LayerListOther : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemlist3.ccbi";
    static constexpr uint16_t kShareType = 10007;

    static QZ_LayerListOther* create();
    ~QZ_LayerListOther() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // 12002, 12012, 17002.
    void onServerMsgRecv(engine::Node* sender, void* data);

    unsigned numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    engine::LabelTTF* getCountLabel() const { return m_pItemCount; }

private:
    QZ_LayerListOther();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;
    void showBoxReward();
    void readBoxesOpened(SerBuffer* b);

    unsigned m_previousCount = 0;
    engine::LabelTTF* m_pItemCount = nullptr;
};
