/*
 * Shows one bid of a city's price list together with its place in that list. The bid is retained,
 * while the place is a plain number given by the caller and is not worked out from the bid. init
 * stores both before it reads the layout and refreshes, because the refresh prints them into the
 * labels bound by then.
 */
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeCityBattlePrice* QZ_NodeCityBattlePrice::create(CB_AuctionInfo* info, int rank) {
    auto* row = new QZ_NodeCityBattlePrice();
    return engine::autoreleasedIfInit(row, row->init(info, rank));
}

QZ_NodeCityBattlePrice::~QZ_NodeCityBattlePrice() {
    engine::safeRelease(m_info);
    // All five members are LabelTTF pointers, so the braced list needs no explicit element type.
    for (engine::LabelTTF* l : {m_pName, m_pUnionName, m_pLevel, m_pRankPrice, m_pPrice}) engine::safeRelease(l);
}

bool QZ_NodeCityBattlePrice::init(CB_AuctionInfo* info, int rank) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_info, info);
    m_rank = rank;
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattlePriceList::kRowLayout, this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattlePrice::onResetWnd() {
    if (!m_info) return;
    // Guild level 12 reads "Lv.12".
    if (m_pLevel) m_pLevel->setString("Lv." + std::to_string(m_info->getGuildLevel()));
    // The text under this key is filled with the server id first and the bidder's name second, so
    // its placeholders must keep that order.
    if (m_pName) m_pName->setString(QZ_Format::fillKey("30000853", m_info->getServerID(), m_info->getName()));
    if (m_pUnionName) m_pUnionName->setString(m_info->getGuildName());
    if (m_pPrice) m_pPrice->setString(std::to_string(m_info->getAuctionPrice()));
    // Despite its name this label shows the place, not a price: rank 2 prints "2".
    if (m_pRankPrice) m_pRankPrice->setString(std::to_string(m_rank));
}

bool QZ_NodeCityBattlePrice::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pUnionName", engine::LabelTTF*, m_pUnionName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pRankPrice", engine::LabelTTF*, m_pRankPrice);
    QZ_BIND_MEMBER("m_pPrice", engine::LabelTTF*, m_pPrice);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattlePrice::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattlePrice::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
