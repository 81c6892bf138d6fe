// The prompt shown when the ladder's challenges are spent: buy more, recharge, or the VIP cap.
#pragma once

// The language keys of one form of the prompt (the ladder's fight reply and the ladder row each
// have their own texts).
struct PvpBuyPromptTexts {
    const char* capToast;      // no purchase left at VIP 20 and above
    const char* chargeCaption;
    const char* chargeText;
    const char* chargeButton;  // opens the recharge screen
    const char* closeButton;
    const char* buyCaption;
    const char* buyText;       // formatted with (price, recovery, purchases + 1, limit)
    const char* buyButton;     // buys challenges
    const char* otherButton;   // suggests another activity
};

namespace PvpBuyPrompt {

// With purchases left today: the buy prompt; else at VIP above 19 the cap toast; else the recharge
// prompt (its second button does nothing).
void show(const PvpBuyPromptTexts& texts);

}  // namespace PvpBuyPrompt
