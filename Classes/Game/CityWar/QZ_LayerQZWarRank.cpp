/*
 * Supplies the personal rank list with what its base class QZWarRankScreen leaves open: row count,
 * rows, own row and request. Each is taken straight from QZ_QZWarData, with nothing cached here.
 */
#include "Game/CityWar/QZ_LayerQZWarRank.h"

#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_NodeQZWarRank.h"
#include "Game/CityWar/QZ_QZWarData.h"

namespace {
const QZWarRankData& ranks() { return QZ_QZWarData::getInstance()->getRankData(); }
}  // namespace

QZ_LayerQZWarRank* QZ_LayerQZWarRank::create() {
    auto* screen = new QZ_LayerQZWarRank();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerQZWarRank::init() {
    return setUp(kLayout, QZ_NodeQZWarRank::kLayout, QZWarMsg::kPersonalRankReply);
}

unsigned QZ_LayerQZWarRank::rowCount() const { return static_cast<unsigned>(ranks().ranks.size()); }
// index must be below rowCount(), since operator[] does no check; the row is given the address of
// the stored entry.
engine::Node* QZ_LayerQZWarRank::makeRow(unsigned index) const { return QZ_NodeQZWarRank::create(&ranks().ranks[index]); }
engine::Node* QZ_LayerQZWarRank::makeOwnRow() const { return QZ_NodeQZWarRank::create(&ranks().my_rank); }

// The middle of m_pNodeSize: 600 by 80 gives (300, 40).
engine::Point QZ_LayerQZWarRank::ownRowPosition() const {
    engine::Size s = m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
    return engine::Point(s.width / 2, s.height / 2);
}

void QZ_LayerQZWarRank::request() const { QZ_QZWarData::getInstance()->cs_alliance_personal_rank(); }
