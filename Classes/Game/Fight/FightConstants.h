// Tags, z-orders, fight types and action ids shared by the fight scenes, cards and action players.
#pragma once

namespace fight {

// Node tags.
constexpr int kTagReelEffect = 10;           // stun, on the card's position node
constexpr int kTagAngryEffect = 11;          // rage full, on the card's position node
constexpr int kTagInvincibleBuff = 10000123; // on the card
constexpr int kTagDamageDecBuff = 10000186;  // on the card
constexpr int kTagPeriDebuff = 10000125;     // on the card's position node
constexpr int kTagDeathEffectBase = 1000;    // + the fighter's position, on the field

// Z-orders.
constexpr int kZCard = 2;
constexpr int kZField = 5;           // effects on the field
constexpr int kZEffectOnCard = 6;    // stun and rage effects
constexpr int kZDebuff = 7;
constexpr int kZSpecialEffect = 8;
constexpr int kZDamage = 20;
constexpr int kZResult = 40;

// Fight types (set by the calling mode; they choose the end of the fight).
constexpr int kTypePve = 1;
constexpr int kTypePvpRanking = 2;
constexpr int kTypeTreasureRob = 3;
constexpr int kTypeHuLao = 4;
constexpr int kTypeNanMan = 5;
constexpr int kTypeHuaRong = 6;
constexpr int kTypeUnionWar = 11;
constexpr int kTypeMining = 12;
constexpr int kTypeGuildBoss = 13;
constexpr int kTypeTvt = 15;
constexpr int kTypeTvtReplay = 16;
constexpr int kTypeArena = 17;
constexpr int kTypeArenaReplay = 18;
constexpr int kTypePillage = 19;
constexpr int kTypeKingdomWar = 20;
constexpr int kTypeBloodWar = 23;
constexpr int kTypeBloodWarReplay = 24;
constexpr int kTypePalace = 25;

// The boss modes: their damage is summed, and (with HuaRong) a touch before the end only marks it.
inline bool isDamageSumType(int type) { return type == kTypeHuLao || type == kTypeNanMan || type == kTypeGuildBoss; }
inline bool isBossTouchType(int type) { return isDamageSumType(type) || type == kTypeHuaRong; }

// The replays that end in the replay result screen.
inline bool isReplayResultType(int type) { return (type >= 7 && type <= 10) || type == 21 || type == 22; }

// Action ids with a meaning of their own.
constexpr int kActionNoDamage = 1;
constexpr int kActionDeath = 4;
constexpr int kActionReelEnd = 5;
constexpr int kActionReel = 6;
constexpr int kActionState7 = 7;
constexpr int kActionState8 = 8;
constexpr int kActionAssistEntered = 9;
constexpr int kActionInvincible = 10;
constexpr int kActionInvincibleEnd = 11;
constexpr int kActionDamageDec = 12;
constexpr int kActionDamageDecEnd = 13;
constexpr int kActionStandUp = 14;
constexpr int kActionPeriDebuffEnd = 18;
constexpr int kActionPeriDebuff1 = 229;
constexpr int kActionPeriDebuff4 = 232;
constexpr int kArenaActionFirst = 220;
constexpr int kArenaActionLast = 240;

// Fight speeds (the scheduler's time scale).
constexpr float kSpeedNormal = 1.5f;
constexpr float kSpeedUp = 2.0f;

}  // namespace fight
