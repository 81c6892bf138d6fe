// Text and display helpers shared by the screens: short numbers, count-downs, calendar texts,
// UTF-8 cutting by width, rich-text markup, reward summaries and a progress bar for a sprite.
#pragma once

#include <cstdint>
#include <string>

class RichBox;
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
    // An attribute-bonus record of the wire: 14 x u16, then 2 x u32 (attack and HP).
    static bool read_p_add_attr(SerBuffer* buffer, uint16_t attrs[14], uint32_t extra[2]);

    static std::string getShortDesc(uint64_t value);
    static std::string getShortDesc2(uint64_t value);

    static std::string getTimeDesc(uint32_t time);
    static std::string getTimeDesc2(uint64_t time);
    static std::string getTimeString(uint32_t endTime, bool shortForm);
    static std::string getTimeString2(uint32_t endTime, bool shortForm);

    static std::string subUTF8(const std::string& text, int from, int to);
    static void get_msg_short_show(const std::string& text, std::string& out, uint8_t width);

    static std::string convertToRbfString(const std::string& text);
    static void setRbfText(RichBox* box, std::string& text, bool lockHeight);
    static std::string getRewardStrings(const QZ_RewardData* reward);
    static engine::ProgressTimer* createBloodBar(engine::Sprite* sprite);
};
