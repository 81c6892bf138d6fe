/*
 * Sets up what the gem screen's lists have in common: the layout, the table, one of two titles and
 * the closing. A derived list calls build once it is constructed, and its own onResetWnd then
 * fills the table.
 */
#include "Game/Item/QZ_LayerPreciousRowList.h"

#include "Game/Item/QZ_LayerPrecious.h"
#include "engine/LabelTTF.h"

QZ_LayerPreciousRowList::QZ_LayerPreciousRowList(QZ_LayerPrecious* gemScreen)
    : QZ_LayerItemRowList("m_pListSize"), m_gemScreen(gemScreen) {}

QZ_LayerPreciousRowList::~QZ_LayerPreciousRowList() {
    engine::safeRelease(m_pLabelPre);
    engine::safeRelease(m_pLabelEq);
}

// The order matters: the layout supplies the nodes that the table and the titles use. onResetWnd
// is virtual and comes last, so a derived class must have its data ready before calling build.
void QZ_LayerPreciousRowList::build(const char* layout, bool equipmentTitle) {
    readLayouts(layout);
    createTable();
    // Exactly one of the two titles is shown, chosen by the same flag.
    if (m_pLabelEq) m_pLabelEq->setVisible(equipmentTitle);
    if (m_pLabelPre) m_pLabelPre->setVisible(!equipmentTitle);
    onResetWnd();
}

void QZ_LayerPreciousRowList::onCloseClick(engine::Ref*) { popLayer(true); }

bool QZ_LayerPreciousRowList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("m_pLabelPre", engine::LabelTTF*, m_pLabelPre);
    QZ_BIND_MEMBER("m_pLabelEq", engine::LabelTTF*, m_pLabelEq);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPreciousRowList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPreciousRowList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPreciousRowList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
