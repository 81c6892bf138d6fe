// The screen sequence fuzzer (ScreenSequence.h) over the shop, activity and event screens.
#include "Game/Activity/NewFuncTipIds.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/Activity/QZ_NewFuncTipRoute.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenSequence.h"
#include "ScreenTable.h"

QZ_SCREEN_FAMILY("RowsShop.cpp", "RowsActivity.cpp", "RowsAnniversary.cpp", "RowsAuction.cpp", "RowsCounters.cpp",
                 "RowsEventHub.cpp", "RowsEventPages.cpp", "RowsEventRewardPages.cpp", "RowsFireCracker.cpp",
                 "RowsGiftMoney.cpp", "RowsOldUserReturn.cpp", "RowsRedGift.cpp", "RowsSpecialActivity.cpp",
                 "RowsTreasure.cpp", "RowsKingTreasure.cpp")

namespace screentest {

// A new feature's tip whose go waits for every answer a go can wait for, routed after the tip.
QZ_SCREEN_ROWS(fuzz_shop) = {
    {"QZ_LayerNewFuncTip", "awaiting", [](Ctx& c) {
         QZ_RoleData::getInstance()->setLevel(10);
         QZ_RoleData::getInstance()->setRoleAdventureLimit(10);
         using namespace NewFuncTipIds;
         for (uint16_t n : {kCityInfoReply, kTalentInfoReply, kBuybackInfoReply, kExtremeInfoReply, kWantedInfoReply})
             QZ_NewFuncTipRoute::await(n);
         return c.add(QZ_LayerNewFuncTip::create()); },
        "onGoIndexClick: -QZ_LayerNewFuncTip\n"
        "onCloseClick: -QZ_LayerNewFuncTip\n"},
};

}  // namespace screentest

QZ_SCREEN_PARTS(shop) = {
    {"QZ_NodeShopBoxUnit", "a card of the box page, whose draw reply the page reads and then turns the card on again"},
    {"QZ_LayerCireCleChange", "the box page's carousel, which holds the page's cards (none while the list is empty)"},
};
