// The accessor fields of the role record, in declaration order: X(type, Name, construction value).
// QZ_RoleData turns each into a virtual pair getName() const / setName(value) and a member.
#pragma once

// One list drives two expansions in QZ_RoleData, accessors and members, so adding a line creates
// getter, setter and initialised member together. The types and kSceneTipNone must be declared
// where the list is expanded. Notes inside have to be block comments, because a // would swallow
// the lines joined by the backslashes. Setters store without range checks, and narrow types wrap:
// setDiscoveryTimes(256) leaves 0 in its uint8_t. Entry order is also the order of the virtual
// functions and members, so a change needs all users recompiled. PayInfoId is a bit set: 5 (binary
// 101) marks products 0 and 2.
#define QZ_ROLE_DATA_FIELDS(X)                                                                  \
    X(uint16_t, buyTime, 0)              /* coin purchases the pending bulk purchase covers */ \
    X(int, TenCoin, 0)                   /* coins the pending bulk purchase brings */           \
    X(int, CardTimes, 0)                 /* card draws left: 99 - done (11123) */               \
    X(int, RefreshTimes, 0)              /* card-list refreshes left: 99 - done (11123) */      \
    X(int, UID, 0)                       /* role id */                                          \
    X(uint8_t, Sex, 0)                   /* picks the male or female title frames */            \
    X(int, Clan, 0)                      /* guild id; the guild code writes it too */           \
    X(uint16_t, Level, 0)                                                                       \
    X(uint64_t, EXP, 0)                                                                         \
    X(int, Coin, 0)                                                                             \
    X(int, Reputation, 0)                                                                       \
    X(int, Gold, 0)                                                                             \
    X(int, GoldBoune, 0)                 /* bonus gold; prices compare with Gold + GoldBoune */ \
    X(int, GoldUsed, 0)                  /* spend points */                                     \
    X(uint8_t, VipLevel, 0)                                                                     \
    X(int, GoldPay, 0)                   /* gold recharged in total */                          \
    X(uint16_t, Energy, 200)                                                                    \
    X(uint16_t, EnergyBuyTimes, 0)       /* purchases made today, by kind */                    \
    X(uint16_t, DiscoveryBuyTimes, 0)                                                           \
    X(uint16_t, PvpBuyTimes, 0)                                                                 \
    X(uint16_t, PlunderBuyTimes, 0)                                                             \
    X(uint16_t, CoinBuyTimes, 0)                                                                \
    X(uint16_t, EnergyRecoveryTimes, 0)  /* what one purchase brings (VIP table root) */        \
    X(uint16_t, DiscoveryRecoveryTimes, 0)                                                      \
    X(uint16_t, PvpRecoveryTimes, 0)                                                            \
    X(uint16_t, PlunderRecoveryTimes, 0)                                                        \
    X(int, CoinRecoveryimes, 0)                                                                 \
    X(uint32_t, NextEnergyTime, 0)       /* server seconds of the next energy point */          \
    X(uint8_t, DiscoveryTimes, 0)                                                               \
    X(uint32_t, NextDscvTime, 0)                                                                \
    X(uint32_t, NextPvpcvTime, 0)                                                               \
    X(uint32_t, NextPlundercvTime, 0)                                                           \
    X(uint8_t, PVPTimes, 0)                                                                     \
    X(uint8_t, PlunderTimes, 0)                                                                 \
    X(uint8_t, RandomPVPTime, 0)                                                                \
    X(uint8_t, SinglePVPTime, 0)                                                                \
    X(uint16_t, ChallengeGodTimes, 0)    /* free plus paid challenges left */                   \
    X(uint16_t, ChallengePayTimes, 0)                                                           \
    X(uint16_t, ChallengeFreeTimes, 0)                                                          \
    X(uint8_t, ChallengeGerPos, 0)                                                              \
    X(uint16_t, ChallengeEachPayPrice, 0)                                                       \
    X(uint16_t, EnergyMax, 0)                                                                   \
    X(uint8_t, DiscoveryTimesMax, 0)                                                            \
    X(uint8_t, PVPTimesMax, 15)                                                                 \
    X(uint8_t, PlunderTimesMax, 15)                                                             \
    X(uint8_t, RandomPVPTimeMax, 0)                                                             \
    X(uint8_t, SinglePVPTimeMax, 0)                                                             \
    X(uint8_t, Title, 0)                 /* key of the title table */                           \
    X(uint32_t, CurPayID, 0)             /* product of the recharge under way */                \
    X(uint8_t, EnCounterFreeNum, 0)                                                             \
    X(bool, isBindWeibo, false)                                                                 \
    X(bool, isInputInviteCode, false)                                                           \
    X(uint16_t, InvireNum, 0)            /* invited players */                                  \
    X(uint16_t, GetFirstPayRewardNum, 0)                                                        \
    X(bool, isPvpPushopen, false)                                                               \
    X(bool, isPushNightMute, false)                                                             \
    X(uint16_t, RoleAdventureLimit, 0)   /* unlock levels from here on, see loadLevelLimit */   \
    X(uint16_t, RoleNormalLimit, 0)                                                             \
    X(uint16_t, CarbonLimit, 0)                                                                 \
    X(uint16_t, RoleHulaoLimit, 0)                                                              \
    X(uint16_t, RoleHuaRongLimit, 0)                                                            \
    X(uint16_t, RolePlunderLimit, 0)                                                            \
    X(uint16_t, RolePvpLimit, 0)                                                                \
    X(uint16_t, RoleKingLimit, 0)                                                               \
    X(uint16_t, RoleNanMLimit, 0)                                                               \
    X(uint16_t, RoleChallengeGodLimit, 0)                                                       \
    X(uint16_t, RoleAidLimit, 0)                                                                \
    X(uint16_t, RoleOnesLimit, 0)                                                               \
    X(uint16_t, RoleOnesSignLimit, 0)                                                           \
    X(uint16_t, RoleWushuangLimit, 0)                                                           \
    X(uint16_t, RoleAdvanceLimit, 0)                                                            \
    X(uint16_t, EvolutionLimit, 0)                                                              \
    X(uint16_t, RoleHardLimit, 0)                                                               \
    X(uint16_t, RoleChatLimit, 0)                                                               \
    X(uint16_t, RoleSweepLimit, 0)                                                              \
    X(uint8_t, RoleSweepVip, 0)                                                                 \
    X(uint8_t, RoleEmperorLimit, 0)                                                             \
    X(uint16_t, RoleGuildLimit, 0)                                                              \
    X(uint16_t, RoleLongBoardLimit, 0)                                                          \
    X(uint16_t, RoleTaskLimit, 10)                                                              \
    X(uint16_t, RoleMiningLimit, 0)                                                             \
    X(uint16_t, RoleWorldWarLimit, 0)                                                           \
    X(uint16_t, RoleDivineLimit, 10)                                                            \
    X(uint16_t, RoleSpeedLevelLimit, 0)                                                         \
    X(uint16_t, RoleSpeedVipLimit, 0)                                                           \
    X(uint16_t, GerLetterLevelLimit, 0)                                                         \
    X(uint16_t, SuperGerLimit, 10)                                                              \
    X(uint16_t, RankingLevelLimit, 0)                                                           \
    X(uint8_t, ExploreLimit, 0)                                                                 \
    X(uint8_t, UnrivaledLimit, 0)                                                               \
    X(uint32_t, LastWeiXinShareSec, 0)   /* server seconds of the last WeChat share */          \
    X(kSceneTipLayerType, WillShowLayer, kSceneTipNone)                                         \
    X(uint8_t, WeiboCount, 0)                                                                   \
    X(uint32_t, BuyConinValue, 0)        /* coins one coin purchase brings (10129) */           \
    X(bool, RoleIsMonthCard, false)      /* month card (13302) */                               \
    X(uint16_t, RoleAvalibleDays, 0)                                                            \
    X(uint32_t, RoleAvalibleSecond, 0)                                                          \
    X(uint16_t, RolePayGod, 0)                                                                  \
    X(uint16_t, RoleBuyRewardPrice, 0)                                                          \
    X(uint16_t, RoleBuyNeedGod, 0)                                                              \
    X(uint8_t, RoleIsGetGift, 0)                                                                \
    X(uint8_t, RoleIsBuyReward, 0)                                                              \
    X(uint8_t, RoleIsHronPass, 0)                                                               \
    X(uint32_t, PayInfoId, 0)            /* bit i: product i already bought once */             \
    X(bool, RoleIsFirstLogin, false)                                                            \
    X(bool, RoleIsKickGuild, false)                                                             \
    X(int, LastCheckItemTime, 0)                                                                \
    X(uint8_t, OneKeyRobVip, 0)                                                                 \
    X(bool, OfflineReward, false)                                                               \
    X(uint32_t, WorldLevel, 0)                                                                  \
    X(uint32_t, ExExp, 0)                /* extra experience of the last fight */               \
    X(int, TalentLimit, 0)                                                                      \
    X(int, ExtremeLimit, 0)                                                                     \
    X(int, WantedLimit, 0)                                                                      \
    X(int, HomeLimit, 0)                                                                        \
    X(int, TerraceLimit, 0)                                                                     \
    X(int, PreciousLimit, 0)                                                                    \
    X(int, RebornLimit, 0)                                                                      \
    X(int, GerAssisLimit, 0)                                                                    \
    X(int, TvtLimit, 0)                                                                         \
    X(int, ArenaLimit, 0)                                                                       \
    X(int, ShipLimit, 0)                                                                        \
    X(int, ArenaGerRankLimit, 0)                                                                \
    X(int, QZWarLevelLimit, 0)                                                                  \
    X(int, QZWarVipLimit, 0)                                                                    \
    X(int, IsCreateRoleLogin, 0)         /* this login created the role */                      \
    X(int, GerdeComposeLimit, 0)                                                                \
    X(int, ItemdeComposeLimit, 0)                                                               \
    X(int, GerLevelupLimit, 0)                                                                  \
    X(int, EnhanceupLimit, 0)                                                                   \
    X(int, StarGerAutoUpdataVipLimit, 0)                                                        \
    X(int, DiviningAutoUpdataVipLimit, 0)                                                       \
    X(int, FactoryLimit, 0)                                                                     \
    X(int, SmeltLimit, 0)                                                                       \
    X(int, BloodWarLimit, 0)                                                                    \
    X(uint8_t, RebornNum, 0)                                                                    \
    X(int, GerUniqueSkillLevelLimit, 0)                                                         \
    X(int, AuctionLevelLimit, 0)                                                                \
    X(uint16_t, GerAndItemMaxLv, 0)      /* highest level generals and items may reach */       \
    X(uint8_t, NameIdentifyState, 0)     /* real-name identification, 0: not identified */      \
    X(int, PalaceTreasureLimit, 0)
