/*
 * Shows the generals' line-up in a window read from a layout file and routes its two buttons.
 * create() runs init(), which reads the layout with this object as owner, so the bind methods fill
 * m_gerNode and hand out the click handlers before onResetWnd() uses them. Entering stacks the
 * difficulty popup on this screen, which stays beneath it, while closing leaves through the
 * running main scene.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"

#include "Game/BloodWar/PalaceTreasureView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureLevelSelect.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"

using namespace PalaceTreasureIds;

QZ_LayerPalaceTreasureEntrance* QZ_LayerPalaceTreasureEntrance::create() {
    auto* screen = new QZ_LayerPalaceTreasureEntrance();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPalaceTreasureEntrance::~QZ_LayerPalaceTreasureEntrance() { QZ_RELEASE_MEMBER_ARRAY(m_gerNode); }

bool QZ_LayerPalaceTreasureEntrance::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kBeginLayout, this);
    // Has to follow the layout read: until the members are bound, the m_gerNode entries are null
    // and there is nothing to fill.
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureEntrance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_gerNode%d", engine::Node*, m_gerNode, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureEntrance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPalaceTreasureEntrance::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureEntrance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnterClick", QZ_LayerPalaceTreasureEntrance::onEnterClick);
    return nullptr;
}

void QZ_LayerPalaceTreasureEntrance::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    PalaceTreasureView::fillHolders(m_gerNode);
}

void QZ_LayerPalaceTreasureEntrance::onCloseClick(engine::Ref*) {
    // With no running main scene the click does nothing.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kRouterMain, kRouterMainLayer, false);
}

void QZ_LayerPalaceTreasureEntrance::onEnterClick(engine::Ref*, unsigned int) {
    pushLayer(QZ_LayerPalaceTreasureLevelSelect::create(), false);
}
