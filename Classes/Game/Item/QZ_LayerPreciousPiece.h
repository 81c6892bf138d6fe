// The gem screen's fragment list: the gem fragments, composed from their rows.
#pragma once

#include "Game/Item/QZ_LayerPreciousRowList.h"

// Shows the item manager's gem fragment list itself, ordered in place by getListUnion on every
// refresh; rows are fragment compose rows ("ccbfiles/obj_item_patch.ccbi", cell size from its
// "size"). Registers 10632: a compose of result 1 shows the composed gem and refreshes the list.
class QZ_LayerPreciousPiece : public QZ_LayerPreciousRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_preciouslist.ccbi";

    static QZ_LayerPreciousPiece* create(QZ_LayerPrecious* gemScreen);
    ~QZ_LayerPreciousPiece() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Composable fragments first by target id ascending; the rest by number owned descending, then
    // target star descending, then target id ascending; the first met of equal ones first.
    void getListUnion();
    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender) override;
    engine::Array* getShownItems() const override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    void onServerMsgRecv(engine::Node* sender, void* data);
    void onRewardClosed(engine::Ref* sender);

private:
    explicit QZ_LayerPreciousPiece(QZ_LayerPrecious* gemScreen);
    bool initList();
    QZ_NodeItemUnit* makeRow(ItemData*, unsigned) override { return nullptr; }

    engine::Node* m_pSize = nullptr;
};
