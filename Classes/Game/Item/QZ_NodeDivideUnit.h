// The sale row: the first row of the general list and of the equipment bag.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

// Built from "ccbfiles/obj_sale_unit.ccbi" (no members, one menu selector "onDivideClick") for the
// list that owns it, which is not retained. Its button opens that list's sell screen.
// TODO: the equipment bag's case (QZ_LayerListEquip::onSaleClicked) waits for the bag screen.
class QZ_NodeDivideUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_sale_unit.ccbi";

    static QZ_NodeDivideUnit* create(engine::Node* owner);
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Node* getOwner() const { return m_owner.get(); }
    void onDivideClick(engine::Ref* sender);

private:
    QZ_NodeDivideUnit() = default;
    engine::WeakRef<engine::Node> m_owner;
};
