// Pages, tags, z-orders, waits and ids of the guild screens.
#pragma once

#include <cstdint>

// The page a guild screen opens on: the guild list of a player without a guild, and the three
// pages of the member screen.
enum kmGuildPage {
    kmGuildPageList = 0,
    kmGuildPageMember = 3,
    kmGuildPageRequest = 4,
    kmGuildPageActivity = 5,
};

namespace GuildIds {

// The hub's z-order among the main scene's screens.
constexpr int kHubZOrder = 7;
// The guild chat on the running scene.
constexpr int kChatChannel = 3;
constexpr int kChatTag = 111;
constexpr int kChatZOrder = 15;

// The guild military supply, also the guild shop's currency.
constexpr uint32_t kMilitarySupplyItem = 21153;

// Popups of the guild screens: the dimmed backdrop and the buttons above it.
constexpr int kBackdropPriority = -10;
constexpr int kPopupButtonPriority = -11;

// The garrison store's delegate types the hub waits for.
constexpr int kPillageBase = 7;
constexpr int kPillageTrophyList = 4;
constexpr int kPillageForceInfo = 18;

// The contribution kinds: their type ids, first to last.
constexpr uint16_t kFirstContribution = 1001;
constexpr int kContributionKinds = 7;

// The guild-list page: rows asked at a time.
constexpr uint16_t kListPage = 10;
// The notice: its longest text, characters counted 1, 2 or 3 by code point.
constexpr size_t kNoticeBytes = 30;
// Collecting every energy gift: the least time between two givers.
constexpr double kGiftStepSeconds = 0.031;

}  // namespace GuildIds
