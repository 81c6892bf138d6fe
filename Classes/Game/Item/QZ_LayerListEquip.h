// The equipment bag: the owned equipment as item rows, and the equipment fragments as compose rows.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Item/QZ_LayerItemRowList.h"
#include "Game/UI/NodeNotice.h"

class ItemArray;
namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Layout "ccbfiles/gui_main_itemlist1.ccbi" (added as child), a screen of the main scene. Tab 0
// lists the equipment (the sale row first, then one item row per piece with its upgrade marker),
// tab 3 the equipment fragments as compose rows, composable ones first. One table over
// "scrollsize2" serves both; on tab 0 its view takes the size of "scrollsize". Cells are reused.
// A refresh keeps the rows in view in place: the offset the table last scrolled to is restored
// after the reload, moved by the height of the rows that vanished (the cell count of the previous
// refresh is shared by every bag: one bag is open at a time); a tab switch opens at the top. The
// compose-all switch of tab 3 lives in the setting "isAutoMergeEquipFragment", which the loading
// clears at every login. It shows the reward of the compose replies 10632 and 10642.
class QZ_LayerListEquip : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemlist1.ccbi";
    static constexpr int32_t kTabEquip = 0;
    static constexpr int32_t kTabPiece = 3;
    static constexpr int kBagLimit = 800;
    // The saved offset's x when none is saved.
    static constexpr float kNoOffset = -32768.0f;

    static QZ_LayerListEquip* create(int32_t tab);
    ~QZ_LayerListEquip() override;
    using QZ_LayerWindow::init;
    virtual bool init(int32_t tab);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int32_t getSubType() const { return m_subType; }
    virtual void setSubType(int32_t v) { m_subType = v; }
    virtual bool getAutoSelectAll() const { return m_autoSelectAll; }
    virtual void setAutoSelectAll(bool v) { m_autoSelectAll = v; }

    void onResetWnd() override;

    void onEquipClicked(engine::Ref* sender);
    void onPieceClicked(engine::Ref* sender);
    // Logs "onSaleClicked" and pushes the sale list of equipment (mode 8) with the bag hidden.
    void onSaleClicked(engine::Ref* sender);
    // Flips the compose-all switch and stores it.
    void onSelectAllClick(engine::Ref* sender);
    // The compose reward popup closed: the bag refreshes.
    void onOverClick(engine::Ref* sender);
    // 10632 and 10642, after the item manager has composed.
    void onServerMsgRecv(engine::Node* sender, void* data);

    unsigned numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // Orders the fragments in place: composable ones first, by lower product id; the others by
    // more pieces held, then higher product star, then lower product id. A selection sort: each
    // place takes the best of the rest, an equal one keeps the earlier, and is swapped there.
    static void sortFragments(ItemArray* pieces);

    // The row marker of a piece: the notice kind of its record, only for a worn piece and only the
    // upgrade kinds 1 to 3; else 0.
    static int noticeKind(const std::vector<NoticeVecType>& notices, const ItemData* item);

    int getCellCount() const { return m_cellCount; }
    static int getPreviousCellCount() { return s_previousCellCount; }
    const engine::Point& getSavedOffset() const { return m_savedOffset; }
    engine::LabelTTF* getCountLabel() const { return m_pItemCount; }
    engine::Node* getSaleButton() const { return m_pBtSale; }
    engine::Node* getPieceNode() const { return m_pNodePiece; }
    engine::Node* getSelectAllNode() const { return m_pSelectAllNode; }
    engine::Node* getComposeMark() const { return m_pNodeItem; }
    engine::LabelTTF* getUniversalLabel(int star) const;  // 3 to 5

private:
    QZ_LayerListEquip();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;
    void switchTab(int32_t tab);
    void restoreOffset(int shown, int before);
    void showCounts();
    void showTabFrames();
    void showComposeReward(uint16_t pieceID, uint32_t count);

    int32_t m_subType = kTabEquip;
    bool m_autoSelectAll = false;
    int m_cellCount = 0;
    std::vector<NoticeVecType> m_notices;
    engine::Point m_savedOffset{kNoOffset, 0};
    bool m_restoring = false;
    static int s_previousCellCount;

    engine::MenuItemImage* m_pBtEquip = nullptr;
    engine::MenuItemImage* m_pBtPiece = nullptr;
    engine::SpriteFrame* m_frames[4] = {};  // retained: equip normal, equip selected, piece normal, piece selected
    engine::Node* m_pBtSale = nullptr;
    engine::LabelTTF* m_pItemCount = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    engine::LabelTTF* m_pNodePiece3 = nullptr;
    engine::LabelTTF* m_pNodePiece4 = nullptr;
    engine::LabelTTF* m_pNodePiece5 = nullptr;
    engine::Node* m_pNodeItem = nullptr;
    engine::LabelTTF* m_pItemNumber = nullptr;
    engine::Node* m_pNodePiece = nullptr;
    engine::MenuItemImage* m_pSelectAllMenuItem = nullptr;
    engine::Node* m_pSelectAllNode = nullptr;
};
