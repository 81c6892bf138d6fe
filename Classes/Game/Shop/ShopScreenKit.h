// Pieces the shop screens share: the tutorial's state, the configured shop ids, currencies and
// the player's balance in a currency.
#pragma once

#include <cstdint>
#include <string>

class QZ_ShopGoodsItem;

namespace ShopScreenKit {
// The guide is running (a manager exists and has a step open).
bool tutorialRunning();
// Reports the running guide step as done; nothing when none runs.
void completeTutorialStep();
// Value "shopid" of that entry of "shop_setting.xml"; false when the entry is missing.
bool settingShopID(uint16_t entry, uint16_t& shopID);
// "Name" and "Icon" of the currency kind in "currency.xml" ("" when none).
std::string currencyName(uint8_t kind);
std::string currencyIcon(uint8_t kind);
// Gold plus bonus gold for kind 1, coins for kind 2; false for another kind.
bool balance(uint8_t kind, int64_t& out);
// The toast "60000082" with the currency's name.
void showNotEnough(uint8_t kind);
// The points shop's goods still to buy: bought fewer times than allowed and the VIP level reached.
int pointsGoodsToBuy();
}  // namespace ShopScreenKit
