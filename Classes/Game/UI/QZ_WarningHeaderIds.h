// Message numbers and record codes of the broadcast banner.
#pragma once

#include <cstdint>

namespace QZ_WarningHeaderIds {

constexpr uint16_t kPlainText = 10301;       // string text
constexpr uint16_t kNotice = 10307;          // i16 notice id
constexpr uint16_t kNoticeParams = 10308;    // u16 notice id, u16 N, N parameters
constexpr uint16_t kDungeonDrop = 10212;     // an item won in a dungeon
constexpr uint16_t kCardDraw = 30001;        // a rare card drawn
constexpr uint16_t kGerRankUp = 30002;       // a general ranked up
constexpr uint16_t kItemRankUp = 30003;      // an item ranked up
constexpr uint16_t kItemRankUp2 = 30004;     // the same, with the level
constexpr uint16_t kEvolution = 30005;       // an item or general evolved

constexpr uint16_t kAll[] = {kPlainText, kNotice, kNoticeParams, kItemRankUp, kItemRankUp2,
                             kGerRankUp, kCardDraw, kDungeonDrop, kEvolution};

// A notice that also asks for the guild garrison's boss information.
constexpr int kGarrisonNoticeID = 10035;

// Parameter kinds of 10308 (the byte before each parameter).
constexpr uint8_t kParamU8 = 241;
constexpr uint8_t kParamU16 = 242;
constexpr uint8_t kParamI32 = 243;
constexpr uint8_t kParamI64 = 244;
constexpr uint8_t kParamFlag = 245;
constexpr uint8_t kParamString = 246;
// Any other kind byte T takes a second byte B; T x 256 + B names a record.
constexpr uint16_t kRecordGer = 10418;   // u16 quality, u16 level, u16 general type id
constexpr uint16_t kRecordItem = 10616;  // u16 item type id, u8 level, u8 rank, u16 count

}  // namespace QZ_WarningHeaderIds
