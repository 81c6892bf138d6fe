// Rows of the all-events hub's own pages (Classes/Game/Activity): the month card, before and
// while the card runs.
#include <cstdint>

#include "Game/Activity/QZ_LayerEventMonthCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// The role as 13302 leaves it: days left, recharged 100 of 100, a bag at 50, gift and bag open.
void monthCard(uint16_t days) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setGold(500);
    role->setRoleAvalibleSecond(days ? 30000 : 0);
    role->setRoleAvalibleDays(days);
    role->setRolePayGod(100);
    role->setRoleBuyNeedGod(100);
    role->setRoleBuyRewardPrice(50);
    role->setRoleIsGetGift(1);
    role->setRoleIsBuyReward(1);
    role->setRoleIsMonthCard(days != 0);
}

}  // namespace

QZ_SCREEN_ROWS(eventpages) = {
    {"QZ_LayerEventMonthCard", "no card", [](Ctx& c) {
         monthCard(0);
         return c.add(QZ_LayerEventMonthCard::create()); },
        "onClickBuy: send 13303\n"
        "onClickBuyOn: hidden\n"
        "onGetDetailClicked: ran\n"
        "onGetClicked: removeALLMessage, confirm(80000036|50000140|10000014)\n"
        "onBagDetailClicked: +QZ_LayerItemDetail\n"
        "onBagBuyClicked: removeALLMessage, confirm(80000036|50000140|10000014)\n"},
    {"QZ_LayerEventMonthCard", "running", [](Ctx& c) {
         monthCard(30);
         return c.add(QZ_LayerEventMonthCard::create()); },
        "onClickBuy: hidden\n"
        "onClickBuyOn: send 13303\n"
        "onGetDetailClicked: ran\n"
        "onGetClicked: send 13305\n"
        "onBagDetailClicked: +QZ_LayerItemDetail\n"
        "onBagBuyClicked: send 13307\n"},
};

QZ_SCREEN_OMISSIONS(eventpages) = {
    {"MonthCardIds", "constants of the month-card page's layout, replies and texts; not a class"},
};

}  // namespace screentest
