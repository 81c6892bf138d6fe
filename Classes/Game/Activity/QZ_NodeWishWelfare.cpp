/*
 * Feeds the shared list page from the wish welfare record of QZ_DataAnniversary. Each getter goes
 * back to that record when called, so a redraw shows what the last reply stored there.
 */
#include "Game/Activity/QZ_NodeWishWelfare.h"

#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NodeWishWelfareItem.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/p_draw_we.h"

namespace {
WishActWishwelfareInfo* record() { return QZ_DataAnniversary::getInstance()->wishWelfareInfo; }
}  // namespace

QZ_NodeWishWelfare* QZ_NodeWishWelfare::create() {
    auto* page = new QZ_NodeWishWelfare();
    return engine::autoreleasedIfInit(page, page->initPage(kLayout, kCellLayout));
}

uint32_t QZ_NodeWishWelfare::endTime() const { return record()->getEndTime(); }

uint32_t QZ_NodeWishWelfare::counter() const { return record()->getWishTime(); }

engine::Array* QZ_NodeWishWelfare::draws() const { return record()->getDraws(); }

// The cast is unchecked, so the draws array must hold nothing but p_draw_we objects.
engine::Node* QZ_NodeWishWelfare::makeCell(engine::Ref* draw) {
    return QZ_NodeWishWelfareItem::create(static_cast<p_draw_we*>(draw));
}
