// The notice after a shop refresh: a title and the refreshes left ("70000264"), the count in the
// colour of quality row 5, shown in the message list for 1.0 s over a backdrop that yields to buttons.
#pragma once

namespace ShopRefreshNotice {

void show(const char* titleKey, int count);

}  // namespace ShopRefreshNotice
