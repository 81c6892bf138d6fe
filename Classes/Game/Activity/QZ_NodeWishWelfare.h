// The anniversary wish welfare page: the wishes made and one cell per draw.
#pragma once

#include "Game/Activity/QZ_NodeWishListPage.h"

// Layout "ccbfiles/obj_event_xys_2.ccbi" with "m_pWishTime", cells QZ_NodeWishWelfareItem (size
// from "ccbfiles/obj_event_unit_12.ccbi"); a redraw reloads the table from its start.
class QZ_NodeWishWelfare : public QZ_NodeWishListPage {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_xys_2.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_event_unit_12.ccbi";

    static QZ_NodeWishWelfare* create();
    void setWishTime() { showCounter(); }

protected:
    uint32_t endTime() const override;
    uint32_t counter() const override;
    engine::Array* draws() const override;
    engine::Node* makeCell(engine::Ref* draw) override;

private:
    QZ_NodeWishWelfare() : QZ_NodeWishListPage("m_pWishTime", false) {}
};
