/*
 * Feeds the replay list to the scrolling list inherited from QZ_LayerExtremeList. init binds the
 * layout, then gives initList the number of replays and the size of a sample row; makeRow later
 * creates the row for a given index.
 */
#include "Game/Arena/QZ_LayerExtremeView.h"

#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_NodeExtremeView.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerExtremeView::QZ_LayerExtremeView() : QZ_LayerExtremeList("m_pScroll") {}

QZ_LayerExtremeView* QZ_LayerExtremeView::create() {
    auto* screen = new QZ_LayerExtremeView();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerExtremeView::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kReplayLayout, this);
    // The sample row serves only for its size and is not added to the screen; without it the size
    // passed is empty.
    QZ_NodeExtremeView* probe = QZ_NodeExtremeView::create();
    return initList(static_cast<unsigned>(QZ_DataExtreme::getInstance()->getReplayInfos().size()),
                    probe ? probe->getNodeSize() : engine::Size());
}

engine::SEL_MenuHandler QZ_LayerExtremeView::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerExtremeView::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeView::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerExtremeView::onCloseClick(engine::Ref*) { popLayer(false); }

engine::Node* QZ_LayerExtremeView::makeRow(unsigned idx) {
    const auto& list = QZ_DataExtreme::getInstance()->getReplayInfos();
    QZ_NodeExtremeView* row = QZ_NodeExtremeView::create();
    // Since the row count dates from init and the list may have changed, the index is checked
    // again; a row beyond the end stays unfilled.
    if (row && idx < list.size()) row->setInfo(&list[idx]);
    return row;
}
