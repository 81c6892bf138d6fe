/*
 * Fills the shared wish list page with the exchange record's end time, points and draws, and makes
 * one exchange cell per draw. Layout, count-down and table handling stay in QZ_NodeWishListPage,
 * which calls the overrides here.
 */
#include "Game/Activity/QZ_NodeWishExchange.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NodeWishExchangeItem.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/p_draw_ex.h"

namespace {
// Looked up on every call, so the page follows the pointer the manager holds at that moment.
WishActWishExchangeInfo* record() { return QZ_DataAnniversary::getInstance()->wishExchangeInfo; }
}  // namespace

QZ_NodeWishExchange* QZ_NodeWishExchange::create() {
    auto* page = new QZ_NodeWishExchange();
    return engine::autoreleasedIfInit(page, page->initPage(kLayout, kCellLayout));
}

QZ_NodeWishExchange::QZ_NodeWishExchange() : QZ_NodeWishListPage("m_pCurPoint", true) {
    // Listens for the page's whole life, whichever cell sent the exchange; the reply's content is
    // left to that cell.
    QZ_Replies::registerAll(this, {AnniversaryIds::kExDrawReply}, callfuncND_selector(QZ_NodeWishExchange::onServerMsgRecv));
}

QZ_NodeWishExchange::~QZ_NodeWishExchange() { QZ_Replies::unregisterAll(this); }

void QZ_NodeWishExchange::onServerMsgRecv(engine::Node*, void*) { dirty(); }

uint32_t QZ_NodeWishExchange::endTime() const { return record()->getEndTime(); }

uint32_t QZ_NodeWishExchange::counter() const { return record()->getPoints(); }

engine::Array* QZ_NodeWishExchange::draws() const { return record()->getDraws(); }

engine::Node* QZ_NodeWishExchange::makeCell(engine::Ref* draw) {
    return QZ_NodeWishExchangeItem::create(static_cast<p_draw_ex*>(draw));
}
