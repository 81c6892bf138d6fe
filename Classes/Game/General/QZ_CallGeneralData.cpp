#include "Game/General/QZ_CallGeneralData.h"

void QZ_CallGeneralData::convertDataToCard(sCallGeneralCard& card, uint8_t cardType, uint32_t value) {
    static constexpr uint16_t kCurrencyOfType[] = {21101, 21100, 21102};  // card types 3, 4, 5
    if (cardType == 1 || cardType == 2) {
        card.type = cardType;
        card.id = static_cast<uint16_t>(value);
        card.num = 1;
    } else if (cardType >= 3 && cardType <= 5) {
        card.type = sCallGeneralCard::kTypeItem;
        card.id = kCurrencyOfType[cardType - 3];
        card.num = value;
    }
}
