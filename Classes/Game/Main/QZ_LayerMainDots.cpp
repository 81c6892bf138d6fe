// QZ_LayerMain: the red dots of the menu entries and event icons, recomputed by each redraw.
#include <algorithm>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Main/MainIds.h"
#include "Game/Main/MainRules.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_MailEnter.h"
#include "Game/Activity/QZ_NodeOnlineReward.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/NodeNotice.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

namespace {
constexpr int64_t kInviteShareSeconds = 604800;  // seven days
constexpr int kBoxItemType = 24;
constexpr int kTreasureComposeCap = 1000;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
int level() { return role()->getLevel(); }
int64_t serverNow() { return SocketClient::getInstance()->getServerTime(); }

void dirtyWindow(engine::Node* node) {
    // The cast gives null both for a missing node and for one that is not a window, so callers can
    // pass the result of a tag lookup without testing it.
    if (auto* window = dynamic_cast<QZ_LayerWindow*>(node)) window->dirty();
}
}  // namespace

// The refresh order after the slots.
void QZ_LayerMain::refreshDots() {
    // Icon states are worked out all through this method, but the trays are laid out near its end,
    // because the layout leaves out hidden icons. A new icon check therefore has to come before
    // the two sortIndexIcon calls.
    checkIndexIconValidState(13);
    checkIndexIconValidState(3);
    if (QZ_MailEnter* mail = m_mailEnter.get()) mail->dirty();
    bool specials = !QZ_MoneyEevntManager::getInstance()->getSpecialList()->empty();
    setNodeVisible(kSpecialEffect, specials);
    // Run only with a non-empty list, as the pictures belong to the special activities.
    if (specials) applySpecialIconFrames();
    checkInviteEffect();
    // This also recomputes the daily dot, because ids 9 and 16 share checkIndexIconDailyOrLvup.
    checkIndexIconValidState(16);
    if (m_nodes[kMineInvitePos]) dirtyWindow(m_nodes[kMineInvitePos]->getChildByTag(MainIds::kTagMineInviteTip));
    QZ_OldUserReturnData* back = QZ_OldUserReturnData::getInstance();
    setNodeVisible(kCombakPos, back->getIsIback() && back->IsCanGetMore() && back->IsOpen());
    // The online reward node is used only while its container exists and the held reference still
    // gives a node.
    if (m_nodes[kRewardOnline])
        if (QZ_NodeOnlineReward* online = m_onlineReward.get()) online->dirty();
    checkIndexIconValidState(5);
    checkGuild();
    checkIndexIconValidState(8);
    QZ_MammonData* mammon = QZ_MammonData::getInstance();
    setNodeVisible(kWealth, mammon->getIsOpen() && mammon->getStopTime() != serverNow() && mammon->getForTuneId() != 0);
    checkIndexIconValidState(6);
    checkGerUnion();
    checkItemUnion();
    checkTreaUnion();
    checkBox();
    updateSevenConsumeNode();
    setNodeVisible(kWaringGerLetter, !NodeNotice::MainNodeNotice(kNoticeTypeLetter).empty());
    checkIndexIconValidState(1);
    checkCharts();
    checkIndexIconValidState(2);
    sortIndexIcon(1);
    sortIndexIcon(2);
    // This has to follow the icon checks, since a closed tray's dot is derived from the visibility
    // of its icons and of their own dots.
    updateIndexIconMenuWarningNode();
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->refreshZOrder();
    // checkHome stands first in the condition, so it runs, with its log lines, even when the level
    // hides the dot.
    setNodeVisible(kWaringHome, checkHome() && level() >= role()->getHomeLimit());
    checkAnniversary();
}

// A menu entry's dot: fragments that compose something, or an entry of the notice list.
void QZ_LayerMain::checkFragments(engine::Array* fragments, uint32_t (ItemManager::*composes)(const ItemData*) const,
                                  NoticeType notice, NodeMember dot, LabelMember number) {
    // One routine serves the general and equipment entries; the member function pointer picks the
    // rule that tells how many composes a fragment allows. One possible compose is enough for the
    // dot. If no fragment gives one, the notice list can still show it, and the number label is
    // touched only when the dot is shown.
    ItemManager* items = ItemManager::getInstance();
    uint64_t sum = 0;
    for (engine::Ref* r : *fragments) sum += (items->*composes)(static_cast<ItemData*>(r));
    bool shown = sum > 0 || !NodeNotice::MainNodeNotice(notice).empty();
    setNodeVisible(dot, shown);
    if (shown) markNumber(number);
}

void QZ_LayerMain::checkGerUnion() {
    checkFragments(ItemManager::getInstance()->gerPieceArray, &ItemManager::getCanComposGerNumByType, kNoticeTypeGer,
                   kGerDot, kGerNumber);
}

void QZ_LayerMain::checkItemUnion() {
    checkFragments(ItemManager::getInstance()->equipPieceArray, &ItemManager::getCanComposItemNumByType,
                   kNoticeTypeEquip, kEqDot, kEqNumber);
}

// Per treasure, the composes its materials allow: the smallest owned / needed over its materials
// (from 1000; a material short of one compose ends the count there). A material that needs
// nothing does not limit it.
void QZ_LayerMain::checkTreaUnion() {
    QZ_TreasureScrambleManager* scramble = QZ_TreasureScrambleManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int64_t sum = 0;
    for (const auto& treasure : scramble->getComposeMap()) {
        // The count starts at the cap and can only go down. With 7 owned and 2 needed the first
        // material allows 3, and with 5 owned and 5 needed the second allows 1, so the treasure
        // adds 1 to the sum.
        int64_t times = kTreasureComposeCap;
        for (int i = 0; i < scramble->getMaterialCount(); ++i) {
            const sMaterialUnit* unit = scramble->queryMaterialUnit(treasure.first, static_cast<uint32_t>(i));
            // The zero test also guards the division below.
            if (!unit || unit->needCount == 0) continue;
            int64_t can = static_cast<int64_t>(items->getItemEntityCount(unit->itemType)) / unit->needCount;
            times = std::min(times, can);
            // The minimum is already 0 at this point and no further material could change it, so
            // the rest are not looked up.
            if (can < 1) break;
        }
        sum += times;
    }
    bool shown = sum >= 1 || !NodeNotice::MainNodeNotice(kNoticeTypeTreasure).empty();
    setNodeVisible(kTreDot, shown);
    if (shown) markNumber(kTreNumber);
}

void QZ_LayerMain::checkBox() {
    ItemManager* items = ItemManager::getInstance();
    int64_t total = 0;
    // Boxes come from two places: everything in the box array counts, while the other items are
    // filtered by type. The item numbers are added up, so a stack of 5 counts as 5 and an entry
    // with number 0 does not light the dot.
    for (engine::Ref* r : *items->boxArray) total += static_cast<ItemData*>(r)->getItemNumber();
    for (engine::Ref* r : *items->otherItemArray) {
        auto* item = static_cast<ItemData*>(r);
        if (item->getItemType() == kBoxItemType) total += item->getItemNumber();
    }
    setNodeVisible(kItemDot, total != 0);
    if (total != 0) markNumber(kItemNumber);
}

void QZ_LayerMain::checkGuild() {
    // The dot is hidden at the start, so that each way out below leaves it in the right state
    // without hiding it again.
    setNodeVisible(kWarningGuild, false);
    QZ_RoleData* r = role();
    if (level() < r->getRoleGuildLimit()) return;
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    int count = guild->getGuildCanContribution() ? 1 : 0;
    unsigned requests = guild->getGuildRequestArray()->count();
    unsigned energy = guild->getGuildGetEnergyArray()->count();
    if (requests != 0 || energy != 0) {
        // Requests count only for a player whose guild position is not 0, energy for everyone.
        // With 3 requests, no energy and no contribution open, position 0 gives a count of 0 and
        // no dot, while any other position gives 3.
        if (guild->getGuildOfficalPosition() != 0) count += static_cast<int>(requests);
        count += static_cast<int>(energy);
    }
    // The guild data alone is not enough: the role must belong to a clan too, so leftover data
    // does not light the dot.
    if (count > 0 && r->getClan() > 0) {
        setNodeVisible(kWarningGuild, true);
        markNumber(kWarningGuildText);
    }
}

// The home entry's dot: letters to raise, digs left at the mining level, an achievement to claim,
// or a bounty task whose time is up. A task that has not begun (begin time 0) is not finished.
bool QZ_LayerMain::checkHome() {
    bool flag = false;
    // The four reasons are tried in order and the first that holds decides. Later ones are then
    // skipped, so the log names one reason at most.
    if (!NodeNotice::MainNodeNotice(kNoticeTypeLetter).empty()) {
        engine::log("有出师表");
        flag = true;
    }
    int digs = QZ_MiningDataManager::getInstance()->getDigTimes();
    engine::log("挖矿的次数%d", digs);
    // The mining level is part of this test, so digs left over at a lower level do not light the
    // home dot.
    if (!flag && digs > 0 && level() >= role()->getRoleMiningLimit()) {
        engine::log("有挖矿");
        flag = true;
    }
    if (!flag && MainRules::achievementClaimable()) {
        engine::log("有成就");
        flag = true;
    }
    if (!flag && MainRules::bountyDone()) {
        engine::log("有悬赏");
        flag = true;
    }
    engine::log("标志位是：%d", flag ? 1 : 0);
    return flag;
}

// A chart task counts when its done count reaches its target, or by its type: 1 the role's level,
// 2 the line-up's power, any other the campaign's current dungeon against its extra value.
void QZ_LayerMain::checkCharts() {
    QZ_ChartsManager* charts = QZ_ChartsManager::getInstance();
    // Any of three conditions hides the whole entry: the charts are closed, their end time has
    // passed, or the level is too low. At the exact end second the entry is still shown.
    if (!charts->getRankingOpen() || charts->getEndTime() < serverNow() || level() < role()->getRankingLevelLimit()) {
        setNodeVisible(kRank, false);
        return;
    }
    setNodeVisible(kRank, true);
    // Hidden before the loop, which then only ever switches it on; one reached task is enough.
    setNodeVisible(kChartsNum, false);
    for (int i = 0; i < QZ_ChartsManager::kCharts; ++i) {
        ChartsTask* task = charts->getChartsTask(i);
        // Only a task in state 0 can light the dot; a missing task or any other state is passed
        // over.
        if (!task || task->getTaskState() != 0) continue;
        bool reached = task->getTaskDoneTimes() >= task->getChartsTimes();
        if (!reached) {
            switch (task->getTaskType()) {
                // The type test helps when the done count has not caught up. At level 35 with a
                // target of 30 the task is reached even if its done count is still 0. The default
                // case compares with getTaskExt, not with the target the other two use.
                case 1: reached = static_cast<uint32_t>(level()) >= task->getChartsTimes(); break;
                case 2: reached = QZ_TeamData::getInstance()->getFightPower() >= task->getChartsTimes(); break;
                default: reached = QZ_ChapterManager::getInstance()->getNowDungeon() >= task->getTaskExt(); break;
            }
        }
        if (reached) setNodeVisible(kChartsNum, true);
    }
}

// Shown when the last WeChat share is more than seven days ago.
void QZ_LayerMain::checkInviteEffect() {
    setNodeVisible(kInviteEfc, false);
    int64_t last = role()->getLastWeiXinShareSec();
    // A negative time keeps the effect hidden. A share exactly 604800 seconds ago does not show it
    // yet, one second more does, and a stored 0 counts as a share long past.
    if (last >= 0 && serverNow() - last > kInviteShareSeconds) setNodeVisible(kInviteEfc, true);
}

void QZ_LayerMain::checkAnniversary() {
    QZ_DataAnniversary* a = QZ_DataAnniversary::getInstance();
    setNodeVisible(kAnniversaryWarn, a->checkRedPackage());
    setNodeVisible(kAnniversary, a->isAnyOpen());
}

// The seven-day consumption icon lives while the activity is open; its dot shows with it.
void QZ_LayerMain::updateSevenConsumeNode() {
    engine::Node* container = m_nodes[kSevenconsumePosition];
    if (!container) return;
    if (QZ_SevenConsumeManager::getInstance()->getIsOpen()) {
        // Redraws come often, so the tag tells whether the icon is already there. Without this
        // test each redraw would add another copy to the container.
        if (container->getChildByTag(MainIds::kTagSevenConsume)) return;
        engine::LayoutReader* reader = engine::LayoutReader::create();
        engine::RetainScope keep(reader);
        if (engine::Node* icon = reader->readNodeGraphFromFile("ccbfiles/obj_reward_sevenconsume.ccbi", this))
            container->addChild(icon, 0, MainIds::kTagSevenConsume);
        setNodeVisible(kSevenNum, true);
    } else {
        // The icon is removed rather than hidden, so the tag lookup above finds nothing when the
        // activity opens again and a new icon is read.
        container->removeChildByTag(MainIds::kTagSevenConsume);
    }
}
