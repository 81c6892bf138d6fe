// The first row of the equipment bag and of the general list: its button opens that list's sell screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Ref.h"

// Layout "ccbfiles/obj_sale_unit.ccbi", no members, one menu selector "onDivideClick". The list
// that owns it is held weakly.
class QZ_NodeDivideUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_sale_unit.ccbi";

    static QZ_NodeDivideUnit* create(engine::Node* owner);
    QZ_DECLARE_LAYOUT_BINDING();

    // The owner's sell screen: a general list's onSoldClick, an equipment bag's onSaleClicked;
    // any other owner, or none, nothing.
    void onDivideClick(engine::Ref* sender);
    engine::Node* getOwner() const { return m_owner.get(); }

private:
    QZ_NodeDivideUnit() = default;
    bool initUnit(engine::Node* owner);

    engine::WeakRef<engine::Node> m_owner;
};
