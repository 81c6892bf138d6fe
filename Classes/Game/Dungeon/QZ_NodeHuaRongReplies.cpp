// The floor screen's replies, each after the event manager's handler of the same number.
#include <algorithm>
#include <cstring>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Dungeon/ClimbAchievement.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong2.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"

using namespace EventIds;

namespace {
constexpr int kClimbTask = 19;
constexpr int kZQuickResult = 20;
// A morale below the cheapest buff closes the popup.
constexpr uint32_t kCheapestBuff = 10;
const engine::Color3B kGrey(80, 80, 80);

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

void QZ_NodeHuaRong::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Without the climb record no reply is handled, not even to clear the waiting message.
    if (!buffer || !m_climb) return;
    ReplyReader r(buffer);
    // Takes down the waiting messages before a case shows its own; done later, it would wipe
    // refusals and toasts as well. After a purchase the messages are left alone.
    if (number != kClimbBuyReply) messages()->removeALLMessage();
    switch (number) {
        case kClimbFightReply: onFightReply(r, buffer); break;
        case kClimbOneKeyInfoReply: onOneKeyInfo(r); break;
        case kClimbLastRankReply:
        case kClimbCurRankReply: m_board.show(this, m_climb); break;
        case kClimbBuyReply:
            // The manager has already handled this reply, so the morale read here is the amount
            // after the purchase.
            if (m_climb->getMorale() < kCheapestBuff) closeBuffPopup();
            dirty();
            break;
        case kClimbStopped:
            m_stop = true;  // the manager has stored the best floor and the rank
            dirty();
            break;
        case kClimbStopPush2:
            // u16 best floor, u16 rank.
            r.readSet<int16_t>(m_climb, &QZ_EventData2::setBestScore);
            r.readSet<int16_t>(m_climb, &QZ_EventData2::setRank);
            dirty();
            break;
        case kClimbOn:
            // After a quick result this push causes no redraw of its own until onResetWnd has
            // lowered the flag.
            if (!m_quickShown) dirty();
            break;
        default: break;
    }
}

// 11332: u8 result (1 fought, 2-5 refused); for 1: u16 (not used), the fight record, the reward
// record.
void QZ_NodeHuaRong::onFightReply(ReplyReader& r, SerBuffer*) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // A refusal leaves m_lost and the climb record as they were and starts no fight. Results 2 to
    // 5 map to entries 0 to 3, so 4 shows 30000623; any other value is silent.
    if (result != 1) {
        static const char* const kRefusals[] = {"30000621", "30000622", "30000623", "30000624"};
        if (result >= 2 && result <= 5)
            messages()->showMessage(text("30000620"), text(kRefusals[result - 2]), text("30000618"));
        return;
    }
    // An accepted fight clears the previous loss, so its box does not come back at the next
    // redraw.
    m_lost = false;
    if (!r.skip(2)) return;
    QZ_NetStructFight parser;
    // Both parsers read on from the same buffer, so the fight record must be taken before the
    // reward.
    sc_fight* fight = parser.sc_fight_request(&r.buffer());
    p_reward* reward = parser.sc_fight_reward(&r.buffer());
    if (!fight || !reward) {
        // One of the two may have been parsed, so both are handed back.
        deleteFightRecord(fight);
        deleteFightReward(reward);
        return;
    }
    // Any result but 1 is a loss, and only a loss counts towards the task.
    if (fight->fightResult != 1) {
        m_lost = true;
        QZ_TaskManager::getInstance()->addTime(kClimbTask, 1);
    }
    // The reward's coin field carries the door's morale gain from here on: a door worth 5 gives 5,
    // and a chosen id without a row leaves 0.
    reward->coin = 0;
    fight->fightType = kFightTypeClimb;
    if (QZ_DungeonData* row = m_climb->getDungeonByID(m_chosen)) {
        // Limited by the shorter side, so the copy neither reads past the positions nor writes
        // past the flags.
        size_t n = std::min(row->bossPosition.size(), sizeof fight->bossFlags);
        std::memcpy(fight->bossFlags, row->bossPosition.data(), n);
        reward->coin = row->getAddMorale();
    }
    ClimbAchievement::raiseTo(m_climb->getCurDungeonNum(), false);
    // The redraw waits for a later tick, so it sees m_canFail although that is set further down.
    dirty();
    if (m_quickAllowed && m_quickFight) {
        // If the quick result cannot be created, the ordinary fight scene is used instead.
        if (QZ_LayerResultHuaRong2* quick = QZ_LayerResultHuaRong2::create(fight, reward, m_climb->getCurDungeonNum())) {
            addChild(quick, kZQuickResult);
            m_canFail = true;
            m_quickShown = true;
            return;
        }
    }
    engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight, reward, 0));
}

// 11374: u8 result, u32 the floor a quick pass reaches. The first after creation only sets flags.
void QZ_NodeHuaRong::onOneKeyInfo(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    r.u32(m_reachable);
    // Read before the flag is raised. The first reply answers the request sent by onResetWnd, not
    // a click, so it must open no dialog and show no toast.
    bool first = !m_oneKeyLoaded;
    m_oneKeyLoaded = true;
    // These flags are never lowered again; they last as long as the screen.
    if (result == 1) m_oneKeyRefused = true;
    if (result == 4) m_oneKeyExhausted = true;
    if (result == 9) m_oneKeyUsed = true;
    if (!first) {
        static const char* const kToasts[] = {"30000633", "30000634", "30000635", "30000636", "30000637",
                                              "30000638", "30000639", "30000640", "30000641"};
        if (result == 0) {
            if (QZ_LayerHuarongQuick* dialog = QZ_LayerHuarongQuick::create()) {
                dialog->setCanReachLevel(m_reachable);
                pushLayer(dialog, false);
                // Stays set until changeLayerStatu is called.
                m_busy = true;
            }
        } else if (result <= 9) {
            // Results 1 to 9 map to entries 0 to 8, so 4 shows 30000636; higher values show
            // nothing.
            messages()->showMessage(text(kToasts[result - 1]));
        }
    }
    colourOneKey();
}

// Used: grey and the one-key button hidden; else its own colour with a month card and passes left.
void QZ_NodeHuaRong::colourOneKey() {
    if (m_oneKeyUsed) {
        if (m_pCheckBox) m_pCheckBox->setColor(kGrey);
        if (m_pJumpFight) m_pJumpFight->setVisible(false);
        return;
    }
    // The card is asked for at each call, so one bought meanwhile restores the colour at the next
    // redraw.
    if (m_pCheckBox) m_pCheckBox->setColor(isMonthCard() && !m_oneKeyExhausted ? m_checkColour : kGrey);
}
