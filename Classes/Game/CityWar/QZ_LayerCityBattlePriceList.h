// The bids placed on one city, one row per bidding guild in the detail's order.
#pragma once

#include "Game/CityWar/QZ_LayerCityBattleListFrame.h"
#include "engine/Array.h"

// Made with the CB_AuctionInfo list of the city detail on show (retained, shown unchanged); rows
// QZ_NodeCityBattlePrice with rank index + 1. Pushed with its opener hidden; closing shows it again.
class QZ_LayerCityBattlePriceList : public QZ_LayerCityBattleListFrame {
public:
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_pricelist.ccbi";

    static QZ_LayerCityBattlePriceList* create(engine::Array* auctions);
    ~QZ_LayerCityBattlePriceList() override;
    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender) override;

protected:
    engine::Node* makeRow(unsigned idx) override;

private:
    QZ_LayerCityBattlePriceList() = default;
    bool init(engine::Array* auctions);
    engine::Array* m_auctions = nullptr;  // retained
};
