// The first row of the treasure bag: its button opens the treasure reset screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Ref.h"

// Layout "ccbfiles/obj_sale_unit2.ccbi", no members, one menu selector "onDivideClick". The list
// that owns it is held weakly.
class QZ_NodeRecastUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_sale_unit2.ccbi";

    static QZ_NodeRecastUnit* create(engine::Node* owner);
    QZ_DECLARE_LAYOUT_BINDING();

    // A treasure bag owner's onRecastClicked; any other owner, or none, nothing.
    void onDivideClick(engine::Ref* sender);
    engine::Node* getOwner() const { return m_owner.get(); }

private:
    QZ_NodeRecastUnit() = default;
    bool initUnit(engine::Node* owner);

    engine::WeakRef<engine::Node> m_owner;
};
