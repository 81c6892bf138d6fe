/*
 * Shows a list of bids through the frame it derives from: init keeps the array and gives the frame
 * a row layout and a count, and makeRow turns an index into a row node.
 */
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"

#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"

QZ_LayerCityBattlePriceList* QZ_LayerCityBattlePriceList::create(engine::Array* auctions) {
    auto* screen = new QZ_LayerCityBattlePriceList();
    return engine::autoreleasedIfInit(screen, screen->init(auctions));
}

QZ_LayerCityBattlePriceList::~QZ_LayerCityBattlePriceList() { engine::safeRelease(m_auctions); }

bool QZ_LayerCityBattlePriceList::init(engine::Array* auctions) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one, so the count below is 0; the retain pairs with the release
    // in the destructor.
    m_auctions = auctions ? auctions : engine::Array::create();
    m_auctions->retain();
    return initFrame(kRowLayout, m_auctions->count(), "30000783");
}

void QZ_LayerCityBattlePriceList::onResetWnd() {
    QZ_LayerCityBattleListFrame::onResetWnd();
    m_rows = m_auctions ? m_auctions->count() : 0;
}

void QZ_LayerCityBattlePriceList::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Node* QZ_LayerCityBattlePriceList::makeRow(unsigned idx) {
    if (!m_auctions || idx >= m_auctions->count()) return nullptr;
    auto* info = static_cast<CB_AuctionInfo*>(m_auctions->objectAtIndex(idx));
    // Ranks count from 1: index 0 is shown as rank 1.
    return QZ_NodeCityBattlePrice::create(info, static_cast<int>(idx) + 1);
}
