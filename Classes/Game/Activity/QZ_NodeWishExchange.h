// The anniversary wish exchange page: the wish points and one cell per draw.
#pragma once

#include "Game/Activity/QZ_NodeWishListPage.h"

// Layout "ccbfiles/obj_event_xys_1.ccbi" with "m_pCurPoint", cells QZ_NodeWishExchangeItem (size
// from "ccbfiles/obj_event_unit_13.ccbi"); the table keeps its offset over a redraw, which 17814
// marks.
class QZ_NodeWishExchange : public QZ_NodeWishListPage {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_xys_1.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_event_unit_13.ccbi";

    static QZ_NodeWishExchange* create();
    ~QZ_NodeWishExchange() override;
    void setPoint() { showCounter(); }
    void onServerMsgRecv(engine::Node* node, void* data);

protected:
    uint32_t endTime() const override;
    uint32_t counter() const override;
    engine::Array* draws() const override;
    engine::Node* makeCell(engine::Ref* draw) override;

private:
    QZ_NodeWishExchange();
};
