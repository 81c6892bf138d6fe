// The check of a mobile phone number typed by the player.
#pragma once

// Stateless. Codes: 0 no text (null or empty); 1 not exactly 11 bytes (toast "50000144" when
// shown); 2 eleven bytes with one that is not an ASCII digit (toast "50000145"); 3 a valid number.
class PhoneNumberLogic {
public:
    enum Code { kEmpty = 0, kWrongLength = 1, kNotDigits = 2, kValid = 3 };
    static int check(const char* text, bool show);
};
