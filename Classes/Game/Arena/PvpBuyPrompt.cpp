/*
 * Picks one of three prompts from the role's purchases, limit and VIP level: an offer to buy while
 * purchases are left, a toast for high VIP levels, else an invitation to charge. Nothing is bought
 * here; the buttons lead to handlers of QZ_RoleData.
 */
#include "Game/Arena/PvpBuyPrompt.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"

namespace PvpBuyPrompt {

namespace {
// The test is strictly greater, so level 19 still gets the charge prompt and 20 the toast.
constexpr int kVipWithoutCharge = 19;
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
}  // namespace

void show(const PvpBuyPromptTexts& t) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    int price = role->getNeedGoldByTime(kBuyTimesPvp);
    int limit = role->getNowBuyLimit(kBuyTimesPvp);
    int bought = role->getPvpBuyTimes();
    if (limit - bought > 0) {
        // The count includes the purchase on offer: with 3 bought and a limit of 5 the text gets 4
        // and 5.
        std::string body = QZ_Format::fillKey(t.buyText, price, role->getPvpRecoveryTimes(), bought + 1, limit);
        message->showMessage(text(t.buyCaption), body.c_str(), text(t.buyButton), text(t.otherButton), role,
                             menu_selector(QZ_RoleData::goBuyPvpTimes), menu_selector(QZ_RoleData::goSecondTip));
    } else if (role->getVipLevel() > kVipWithoutCharge) {
        message->showMessage(text(t.capToast));
    } else {
        message->showMessage(text(t.chargeCaption), text(t.chargeText), text(t.chargeButton), text(t.closeButton),
                             role, menu_selector(QZ_RoleData::goCharge), nullptr);
    }
}

}  // namespace PvpBuyPrompt
