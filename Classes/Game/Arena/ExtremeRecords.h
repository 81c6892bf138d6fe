// The extreme challenge's records: held boxes, ranking and replay rows, and the two tables' rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The states of a held win box.
enum kBoxState { kBoxLocked = 1, kBoxUnlocking = 2, kBoxReady = 3 };

// One win box the player holds (16802, 16825).
struct BoxWinInfo {
    uint16_t BoxId = 0;  // the Type of its winBoxInfo row
    uint8_t BoxType = 0;
    uint8_t BoxPos = 0;        // slot 1 to 4
    uint32_t BoxTime = 0;      // server time the unlock ends; 0 before an unlock
    uint32_t BoxOpenTime = 0;  // unlock duration, seconds
    // Locked while BoxTime is 0, unlocking while later than now, else ready.
    kBoxState state(uint32_t now) const {
        if (BoxTime == 0) return kBoxLocked;
        return BoxTime > now ? kBoxUnlocking : kBoxReady;
    }
};

struct BoxFreeInfo {
    uint8_t BoxCount = 0;  // free boxes ready
    uint32_t BoxTime = 0;  // server time the next one is ready
};

struct BoxStarInfo {
    uint8_t IsDraw = 0;  // non-zero while stars are collected and the box can open
    uint8_t StarCoutn = 0;
    uint32_t BoxTime = 0;  // server time the wait ends
    uint8_t Need = 0;
};

struct ExtremeRankInfo {
    uint16_t Rank = 0;
    uint32_t RoleId = 0;
    uint16_t ServerId = 0;
    std::string Name;
    std::string FamilyName;
    uint64_t FightPower = 0;
    uint8_t Head = 0;
    uint16_t Score = 0;
    uint8_t Division = 0;
    uint16_t Level = 0;
};

struct ExtremeReplayInfo {
    uint64_t ReplayId = 0;
    std::string AttackName;
    uint16_t AttackRank = 0;
    uint16_t AttackServer = 0;
    std::string DefenceName;
    uint16_t DefenceRank = 0;
    uint16_t DefenceServer = 0;
    uint8_t Winner = 0;  // 0 the attacker won, 1 the defender
};

struct ExtremeRewardTemplete {
    int32_t PropId = 0;
    int32_t Number = 0;
};

// One division row of ExtremeInfo.xml.
struct ExtremeInfoTemplete {
    int32_t needScore = 0;
    std::string PicName;   // "badge"
    std::string TitlePic;  // "badge1"
    std::string Title;
    std::array<ExtremeRewardTemplete, 8> rewards{};
};

struct WinBoxRewardTemplete {
    int32_t TypeId = 0;  // grade 1 low, 2 middle, 3 high; 0 or less: none
    std::string Name;
};

// One row of winBoxInfo.xml.
struct WinBoxTemplete {
    int32_t Type = 0;
    std::string Name;
    std::string Pic;
    std::array<WinBoxRewardTemplete, 2> rewards{};
};
