// The prompts and waits the guild managers show, and the few requests they all write alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace GuildPrompts {
// The toast of a language key.
void toast(const char* key);
// The toast of a key given as a number ("50000014" + result).
void toastKey(uint32_t key);
// The toast of a text as it stands.
void toastText(const std::string& text);
// The one-button box with an empty title, the text and the button of a key.
void box(const std::string& text, const char* buttonKey);
void boxKey(const char* textKey, const char* buttonKey);
// The wait mask (an empty text) for that many seconds.
void wait(float seconds);
void removeAll();
// The text of "30000046" filled with the whole minutes from the server time to the time given;
// 0 minutes, and a time already past, show 1.
std::string minutesUntil(uint32_t time);
// "%d|%d|%d" (year, month, day) of a time's local date.
std::string localDate(int64_t time);
// The local date of day number x 86400 (in 64 bits) is the local date of the server time.
bool isToday(uint32_t dayNumber);
// The language text of a key.
const std::string& text(const char* key);

// True when a request whose fields take fieldBytes fits one frame (its 16-bit length counts the
// 7 bytes of the head too); false is logged with the number.
bool fitsOneFrame(uint16_t number, size_t fieldBytes);
// The request of that number with one uint8, uint16, uint32 or uint64 field.
void sendU8(uint16_t number, uint8_t value);
void sendU16(uint16_t number, uint16_t value);
void sendU32(uint16_t number, uint32_t value);
void sendU64(uint16_t number, uint64_t value);
}  // namespace GuildPrompts
