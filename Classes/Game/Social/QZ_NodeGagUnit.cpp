/*
 * Shows one gagged name and lets the player lift the gag. init() stores the name, reads the layout
 * and writes the name into its label; the delete button is bound to onDelClick(), which works from
 * the stored name. The row never removes itself: it sends the request and leaves the redraw to the
 * list that holds it.
 */
#include "Game/Social/QZ_NodeGagUnit.h"

#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_LayerGagList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

QZ_NodeGagUnit* QZ_NodeGagUnit::create(const std::string& name) {
    auto* row = new QZ_NodeGagUnit();
    return engine::autoreleasedIfInit(row, row->init(name));
}

QZ_NodeGagUnit::~QZ_NodeGagUnit() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(menu);
    engine::safeRelease(m_pRoleName);
}

bool QZ_NodeGagUnit::init(const std::string& name) {
    if (!QZ_LayerWindow::init()) return false;
    m_name = name;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pRoleName) m_pRoleName->setString(name);
    if (menu) {
        menu->setTouchPriority(kMenuPriority);
        menu->setSwallowsTouches(false);
    }
    return true;
}

bool QZ_NodeGagUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("menu", engine::Menu*, menu);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGagUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onDelClick", QZ_NodeGagUnit::onDelClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGagUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Measured from the bound size node, so a layout without it gives an empty size.
engine::Size QZ_NodeGagUnit::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

// The list is found by walking up the ancestors at click time, so no pointer to it is kept; a row
// outside a gag list still sends the request.
void QZ_NodeGagUnit::onDelClick(engine::Ref*) {
    QZ_ChatDataManager::getInstance()->cs_ungag_one(m_name);
    if (auto* list = engine::findAncestor<QZ_LayerGagList>(this)) list->dirty();
}
