/*
 * Loads the row's layout and passes its button click on to the treasure bag that created the row.
 */
#include "Game/Item/QZ_NodeRecastUnit.h"

#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_NodeRecastUnit* QZ_NodeRecastUnit::create(engine::Node* owner) {
    QZ_NodeRecastUnit* unit = new QZ_NodeRecastUnit();
    return engine::autoreleasedIfInit(unit, unit->initUnit(owner));
}

bool QZ_NodeRecastUnit::initUnit(engine::Node* owner) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A weak reference does not keep the bag alive, which avoids a cycle between list and row.
    m_owner = engine::WeakRef<engine::Node>(owner);
    return true;
}

void QZ_NodeRecastUnit::onDivideClick(engine::Ref*) {
    // A destroyed owner yields null, and dynamic_cast of null is null, so a late click does
    // nothing.
    if (auto* bag = dynamic_cast<QZ_LayerListTreasure*>(m_owner.get())) bag->onRecastClicked();
}

bool QZ_NodeRecastUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The layout names no members of its own, so whatever the base does not take is reported as
    // unhandled.
    return false;
}

engine::SEL_MenuHandler QZ_NodeRecastUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onDivideClick", QZ_NodeRecastUnit::onDivideClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeRecastUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
