// The sale list of the equipment bag: unworn equipment marked for sale and sold in one request.
#pragma once

#include <cstdint>

#include "Game/Item/ItemViewIds.h"
#include "Game/Item/QZ_LayerItemRowList.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_main_itemsale.ccbi" (added as child), pushed by the equipment bag (mode 8).
// One row per unworn piece of equipment, in reused cells over "scrollsize"; a row's button flips
// the piece's ready-for-sale mark (kept in the item record). Below the decompose level the auto
// button marks the low pieces; from it on a menu offers the three-star group (the same handler)
// and the four-star group; each group button unmarks on its second press. The sale sends every
// marked item of the bag (10607); the reply's rewards (10608, read after the store removed the
// items) show in the reward popup over the list. Closing clears every mark.
class QZ_LayerListItemSale : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemsale.ccbi";
    static constexpr float kWaitSeconds = 15.0f;

    static QZ_LayerListItemSale* create(int32_t mode);
    ~QZ_LayerListItemSale() override;
    using QZ_LayerWindow::init;
    virtual bool init(int32_t mode);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getSubType() const { return m_subType; }
    virtual void setSubType(int32_t v) { m_subType = v; }

    void onResetWnd() override;
    // Counts the listed items marked for sale (the rows call it after a mark changes).
    void refreshCount();
    int getMarkedCount() const { return m_marked; }
    // The gem screen (group 11, screen 0), from the gem box.
    void goPrecious(engine::Ref* sender);

    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onAutoClicked(engine::Ref* sender);
    void onSelectFourStarClicked(engine::Ref* sender);
    void onSelectAllMenuClicked(engine::Ref* sender);
    // 10608.
    void onServerMsgRecv(engine::Node* sender, void* data);

    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    bool isMenuOpen() const { return m_menuOpen; }
    engine::LabelTTF* getCountLabel() const { return m_pSelectCount; }
    engine::Node* getAutoMenu() const { return m_pAutoSelectMenu; }
    engine::Node* getSelectAllNode() const { return m_pSelectAllNode; }
    engine::Node* getThreeStarMenu() const { return m_pSelectThreeStarMenu; }

private:
    QZ_LayerListItemSale();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;
    void initSelectMenu();
    void showMenu(bool open);

    int32_t m_subType = ItemView::kRowSale;
    int m_marked = 0;
    bool m_autoState = false;
    bool m_fourStarState = false;
    bool m_menuOpen = false;
    engine::LabelTTF* m_pSelectCount = nullptr;
    engine::Node* m_pSelectAllNode = nullptr;
    engine::Node* m_pSelectThreeStarMenu = nullptr;
    engine::Node* m_pSelectFourStarMenu = nullptr;
    engine::Node* m_pAutoSelectMenu = nullptr;
    engine::Node* m_pThreeStarLabel = nullptr;
    engine::Node* m_pFourStarLabel = nullptr;
};
