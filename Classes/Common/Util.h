// Text and display helpers shared by the screens: short numbers, count-downs, calendar texts,
// UTF-8 cutting by width, rich-text markup, reward summaries and a progress bar for a sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class RichBox;
class ReplyReader;
class SerBuffer;
class QZ_RewardData;
namespace engine {
class ProgressTimer;
class Sprite;
}

// All static; texts from the language table and the description tables used as formats go
// through the checked formatter. Count-downs read SocketClient::getServerTime().
class Util {
public:
    static uint64_t StringToU64(const std::string& text);
    static std::string U64ToString(uint64_t value);
    static constexpr int kAddAttrCount = 14;
    // The attribute-bonus block's size on the wire.
    static constexpr uint32_t kAddAttrBytes = kAddAttrCount * 2 + 8;
    // The attribute-bonus block: fourteen u16 bonuses, then u32 attack and u32 HP. Fields whose
    // read fails keep what they held; true when the whole block was read.
    static bool read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp);
    // The same inside a reply that is read with its own reader (a cut block spends it).
    static bool read_p_add_attr(ReplyReader& reader, uint16_t attrs[kAddAttrCount], uint32_t& attack, uint32_t& hp);
    // The same with attack and HP in a two-element array.
    static bool read_p_add_attr(SerBuffer* buffer, uint16_t attrs[kAddAttrCount], uint32_t extra[2]);

    static std::string getShortDesc(uint64_t value);
    static std::string getShortDesc2(uint64_t value);

    static std::string getTimeDesc(uint32_t time);
    static std::string getTimeDesc2(uint64_t time);
    static std::string getTimeString(uint32_t endTime, bool shortForm);
    static std::string getTimeString2(uint32_t endTime, bool shortForm);

    static std::string subUTF8(const std::string& text, int from, int to);
    // The text as a work buffer of that many bytes holds it: at most bufferBytes - 1 bytes, cut at
    // a character boundary (never inside a UTF-8 sequence).
    static std::string fitBuffer(const std::string& text, size_t bufferBytes);
    static void get_msg_short_show(const std::string& text, std::string& out, uint8_t width);

    static std::string convertToRbfString(const std::string& text);
    // Another player's text made safe to put into rich-text markup (before or after
    // convertToRbfString): tag brackets, braces and the "/n" slash become their full-width forms.
    static std::string escapeRbfText(const std::string& text);
    static void setRbfText(RichBox* box, std::string& text, bool lockHeight);
    static std::string getRewardStrings(const QZ_RewardData* reward);
    static engine::ProgressTimer* createBloodBar(engine::Sprite* sprite);
};
