/*
 * Builds one row from its layout and passes its button's click on to the owner, whose class
 * decides which sell handler is called.
 */
#include "Game/Item/QZ_NodeDivideUnit.h"

#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_NodeDivideUnit* QZ_NodeDivideUnit::create(engine::Node* owner) {
    QZ_NodeDivideUnit* unit = new QZ_NodeDivideUnit();
    return engine::autoreleasedIfInit(unit, unit->initUnit(owner));
}

bool QZ_NodeDivideUnit::initUnit(engine::Node* owner) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Held weakly, so the row neither keeps its list alive nor calls one that is gone; get() then
    // gives null and the click does nothing.
    m_owner = engine::WeakRef<engine::Node>(owner);
    return true;
}

void QZ_NodeDivideUnit::onDivideClick(engine::Ref*) {
    engine::Node* owner = m_owner.get();
    if (!owner) return;
    // The owner's class is found by cast, so a further kind of owner needs its own branch here, or
    // its clicks are dropped without a word.
    if (auto* list = dynamic_cast<QZ_NodeGerList*>(owner)) {
        list->onSoldClick(this);
        return;
    }
    if (auto* bag = dynamic_cast<QZ_LayerListEquip*>(owner)) bag->onSaleClicked(this);
}

bool QZ_NodeDivideUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_NodeDivideUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onDivideClick", QZ_NodeDivideUnit::onDivideClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDivideUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
