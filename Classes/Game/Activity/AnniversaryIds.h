// Message numbers and activity kinds of the anniversary event (red packets, wishes).
#pragma once

#include <cstdint>

namespace AnniversaryIds {
constexpr uint16_t kPacketState = 17501;  // cs_anniversaryPacket_state
constexpr uint16_t kPacketStateReply = 17502;
constexpr uint16_t kPacketInfo = 17503;  // cs_anniversaryPacket_info
constexpr uint16_t kPacketInfoReply = 17504;
constexpr uint16_t kPacketOpen = 17506;  // cs_anniversaryPacket_open
constexpr uint16_t kPacketOpenReply = 17507;
constexpr uint16_t kWishTree = 17801;  // cs_wishAct_wishTree
constexpr uint16_t kWishTreeReply = 17802;
constexpr uint16_t kExchange = 17803;  // cs_wishAct_exchange
constexpr uint16_t kExchangeReply = 17804;
constexpr uint16_t kWelfare = 17805;  // cs_wishAct_welfare
constexpr uint16_t kWelfareReply = 17806;
constexpr uint16_t kOpenPush = 17807;  // sc_wishAct_open
constexpr uint16_t kWishOne = 17809;   // cs_wishAct_wishOne
constexpr uint16_t kWishOneReply = 17810;
constexpr uint16_t kWishTen = 17811;  // cs_wishAct_wishTen
constexpr uint16_t kWishTenReply = 17812;
constexpr uint16_t kExDraw = 17813;  // cs_wishAct_exDraw
constexpr uint16_t kExDrawReply = 17814;
constexpr uint16_t kWelDraw = 17815;  // cs_wishAct_welDraw
constexpr uint16_t kWelDrawReply = 17816;
constexpr uint16_t kUpdatePush = 17817;

// The wait mask of the requests that show one, in seconds.
constexpr float kWait = 5.0f;
// A single wish's modes.
constexpr uint8_t kWishFree = 1;
constexpr uint8_t kWishPaid = 2;
}  // namespace AnniversaryIds

// The activities of the event, in page order.
enum kAnniversaryType {
    kAnniversaryRedPacket = 1,
    kAnniversaryWishTree = 2,
    kAnniversaryWishExchange = 3,
    kAnniversaryWishWelfare = 4,
};
