/*
 * Gives the guild code one-call prompts and one-field requests. Prompts turn a language key into
 * its text and hand it to the shared message object, whose showMessage overload decides between
 * toast, box and wait mask. The sendU functions go through one template that makes, fills and
 * sends a request. Time helpers measure against the server time, not the device clock.
 */
#include "Game/Guild/GuildPrompts.h"

#include <ctime>
#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace GuildPrompts {

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

// The head of a request: u16 length, u8 flag, u16 number, u16 check value.
constexpr size_t kHeadBytes = 7;

// The writer is called between creating the request and sending it, so the fields are in the
// buffer before it leaves. The number is logged first.
template <class Write>
void sendOne(uint16_t number, Write write) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(number);
    write(r->getBuffer());
    client->sendRequest(r);
}
}  // namespace

const std::string& text(const char* key) { return QZ_TextMgr::getText(key); }

void toast(const char* key) { message()->showMessage(text(key).c_str()); }

void toastText(const std::string& body) { message()->showMessage(body.c_str()); }

// Language keys are strings, so the sum is written out in decimal: 50000014 plus a result of 3
// looks up "50000017".
void toastKey(uint32_t key) { toast(std::to_string(key).c_str()); }

void box(const std::string& body, const char* buttonKey) {
    message()->showMessage("", body.c_str(), text(buttonKey).c_str());
}

void boxKey(const char* textKey, const char* buttonKey) { box(text(textKey), buttonKey); }

void wait(float seconds) { message()->showMessage("", seconds); }

void removeAll() { message()->removeALLMessage(); }

std::string minutesUntil(uint32_t time) {
    // Both times are widened to signed 64 bits first; in unsigned arithmetic a past time would
    // wrap round to a huge wait.
    int64_t left = static_cast<int64_t>(time) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    int64_t minutes = left > 0 ? left / 60 : 0;
    // Whole minutes are cut, not rounded: 150 seconds give 2, while 59 seconds give 0 and are
    // shown as 1.
    if (minutes == 0) minutes = 1;
    return QZ_Format::fillKey("30000046", minutes);
}

std::string localDate(int64_t t) {
    time_t tt = static_cast<time_t>(t);
    struct tm local {};
    localtime_r(&tt, &local);
    return std::to_string(local.tm_year + 1900) + "|" + std::to_string(local.tm_mon + 1) + "|" +
           std::to_string(local.tm_mday);
}

bool isToday(uint32_t dayNumber) {
    constexpr int64_t kDay = 86400;
    // The product needs 64 bits: day 50000 gives 4,320,000,000 seconds, more than 32 bits hold.
    return localDate(SocketClient::getInstance()->getServerTime()) == localDate(static_cast<int64_t>(dayNumber) * kDay);
}

bool fitsOneFrame(uint16_t number, size_t fieldBytes) {
    // With the 7 head bytes, at most 65528 bytes of fields pass. The function only answers and
    // logs; the caller must drop the request itself.
    if (kHeadBytes + fieldBytes <= 0xFFFF) return true;
    engine::log("proto %d: %zu bytes of fields do not fit one frame; not sent", number, fieldBytes);
    return false;
}

void sendU8(uint16_t number, uint8_t value) {
    sendOne(number, [value](SerBuffer* b) { b->WriteUINT8(value); });
}
void sendU16(uint16_t number, uint16_t value) {
    sendOne(number, [value](SerBuffer* b) { b->WriteUINT16(value); });
}
void sendU32(uint16_t number, uint32_t value) {
    sendOne(number, [value](SerBuffer* b) { b->WriteUINT32(value); });
}
void sendU64(uint16_t number, uint64_t value) {
    sendOne(number, [value](SerBuffer* b) { b->WriteUINT64(value); });
}

}  // namespace GuildPrompts
