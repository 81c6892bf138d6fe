#include "Game/Item/QZ_NodeDivideUnit.h"

#include "Game/General/QZ_NodeGerList.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_NodeDivideUnit* QZ_NodeDivideUnit::create(engine::Node* owner) {
    auto* row = new QZ_NodeDivideUnit();
    if (!row->QZ_LayerWindow::init()) {
        delete row;
        return nullptr;
    }
    row->m_owner = owner;
    QZ_LayoutFile::readInto(row, kLayout, row);
    return engine::autoreleased(row);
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

// No owner (or one gone): nothing. Other owners than the general list wait for their screens.
void QZ_NodeDivideUnit::onDivideClick(engine::Ref*) {
    if (auto* list = dynamic_cast<QZ_NodeGerList*>(m_owner.get())) list->onSoldClick(this);
}
