/*
 * Shows the homeland map in a vertical scroll view and passes outside requests on to it. init
 * reads the layout first, because that binds the scroll area, then builds the map with initScroll
 * and marks it dirty. The map and the view are held weakly and belong to the node tree, so each
 * forwarding method tests for the map first and does nothing without it.
 */
#include "Game/Main/QZ_LayerHome.h"

#include <cmath>

#include "Common/PlatformHelper.h"
#include "Game/Main/QZ_NodeHome.h"
#include "Game/Main/QZ_SceneMain.h"
#include "engine/LayoutReader.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"

QZ_LayerHome::~QZ_LayerHome() {
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pScroBg);
}

bool QZ_LayerHome::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    if (engine::Node* root = reader->readNodeGraphFromFile(kLayout, this)) addChild(root);
    initScroll();
    onResetWnd();
    return true;
}

bool QZ_LayerHome::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScroBg", engine::Scale9Sprite*, m_pScroBg);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHome::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerHome::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHome::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The map in a vertical scroll view the size of the scroll area, starting at the map's top.
void QZ_LayerHome::initScroll() {
    QZ_NodeHome* map = QZ_NodeHome::create();
    if (!map) return;
    m_nodeHome = map;
    // Runs before the content size is read, so that a change it makes to the scroll area counts
    // for the view.
    PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScroBg);
    engine::Size area = m_pScroll ? m_pScroll->getContentSize() : engine::Size();
    engine::ScrollView* view = engine::ScrollView::create(area);
    if (!view) return;
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setAnchorPoint(engine::Point::ZERO);
    engine::Size size = map->getNodeSize();
    view->setContentSize(size);
    // The position is the middle of the content, which suits a map anchored at its centre.
    map->setPosition(size.width * 0.5f, size.height * 0.5f);
    view->addChild(map);
    if (m_pScroll) m_pScroll->addChild(view);
    else addChild(view);
    m_scrollView = view;
    // Lines up the top edges: an area 800 high and a map 2000 high give an offset of -1200, while
    // 0 would show the bottom. Truncation keeps the offset on whole units, so -1199.5 becomes
    // -1199.
    view->setContentOffset(engine::Point(0.0f, std::trunc(area.height - size.height)), false);
}

void QZ_LayerHome::onResetWnd() { dirtyListNode(); }

void QZ_LayerHome::dirtyListNode() {
    if (QZ_NodeHome* map = m_nodeHome.get()) map->dirty();
}

void QZ_LayerHome::goWanted() {
    // Takes the same path as a tap on the building; there is no sender to pass, hence the null.
    if (QZ_NodeHome* map = m_nodeHome.get()) map->onBountyClick(nullptr);
}

void QZ_LayerHome::goMining() {
    if (QZ_NodeHome* map = m_nodeHome.get()) map->onMiningClick(nullptr);
}

void QZ_LayerHome::goTerrace() {
    if (QZ_NodeHome* map = m_nodeHome.get()) map->onTerraceClick(nullptr);
}

void QZ_LayerHome::onCloseClick(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
}
