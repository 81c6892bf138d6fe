/*
 * Supplies the row count, row size and rows of the ranking to the list code inherited from
 * QZ_LayerExtremeList. init reads the layout and passes the count and a measured size to initList;
 * makeRow builds one row from the manager's list by index.
 */
#include "Game/Arena/QZ_LayerExtremeRankList.h"

#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_NodeExtremeRank.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerExtremeRankList::QZ_LayerExtremeRankList() : QZ_LayerExtremeList("m_pNodeScroll") {}

QZ_LayerExtremeRankList* QZ_LayerExtremeRankList::create() {
    auto* screen = new QZ_LayerExtremeRankList();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerExtremeRankList::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kRankLayout, this);
    // This row is made only to be measured; if it cannot be created, an empty size is passed on.
    QZ_NodeExtremeRank* probe = QZ_NodeExtremeRank::create();
    return initList(static_cast<unsigned>(QZ_DataExtreme::getInstance()->getRankInfos().size()),
                    probe ? probe->getNodeSize() : engine::Size());
}

engine::SEL_MenuHandler QZ_LayerExtremeRankList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeRankList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onRankCloseClick", QZ_LayerExtremeRankList::onRankCloseClick);
    return nullptr;
}

void QZ_LayerExtremeRankList::onRankCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

engine::Node* QZ_LayerExtremeRankList::makeRow(unsigned idx) {
    const auto& list = QZ_DataExtreme::getInstance()->getRankInfos();
    QZ_NodeExtremeRank* row = QZ_NodeExtremeRank::create();
    // The count was taken in init, but the list is read afresh here, so an index past its present
    // end gives a row without data instead of reading outside the list.
    if (row && idx < list.size()) row->setInfo(&list[idx]);
    return row;
}
