// The Changban screen's buttons and replies (each reply after the event manager's).
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_CBDungeonData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_LayerChangbanReward.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

using namespace EventIds;

namespace {
constexpr int kChangbanTask = 8;
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_EventManager* events() { return QZ_EventManager::getInstence(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { messages()->showMessage(text(key)); }
}  // namespace

void QZ_LayerChangban::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case kGerMovePosReply: onMoveReply(r); break;
        case kCbFightReply: onChallengeReply(r); break;
        case kCbBuyBuffReply: onBuffReply(r); break;
        case kCbPassRewardReply: onPassRewardReply(r, buffer); break;
        case kCbPassReply: onOneKeyReply(r, buffer); break;
        case kCbInfoReply: {
            // u8 result; for 1 the manager's fields, of which the screen takes the reset flag.
            uint8_t result = 0, reset = 0;
            if (!r.u8(result) || result != 1 || !r.skip(8) || !r.u8(reset)) break;
            m_reset = reset;
            engine::log("QZ_Changban:reset?:%d", reset);
            onResetWnd();
            break;
        }
        case kCbRankPush: {
            // u8 the new rank.
            uint8_t rank = 0;
            if (!r.u8(rank)) break;
            if (rank < m_rank) toast("30000779");
            m_rank = rank;
            onResetWnd();
            break;
        }
        case kCbResetReply: {
            // u8 result (1 done).
            uint8_t result = 0;
            if (!r.u8(result) || result != 1) break;
            messages()->removeALLMessage();
            onResetWnd();
            break;
        }
        default: break;
    }
}

// --- buttons

void QZ_LayerChangban::onAddBuffClick(engine::Ref*) {
    QZ_EventManager* ev = events();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (ev->getIs_Buff() == 1) {
        toast("30000179");
    } else if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < ev->getCBBuffGold()) {
        messages()->showMessage("", text("60000018"), text("60000010"), text("60000011"), role,
                                menu_selector(QZ_RoleData::goCharge), nullptr);
    } else if (ev->getCBTimes() > 0) {
        messages()->showMessage("", 15.0f);
        ev->cs_cbpo_buybuff();
    } else {
        toast("30000181");
    }
}

// The marks are saved first. No challenge: a toast; the reset state asks for the difficulty
// (lower or keep; rank 0 keeps at once); else the surplus must be marked, then the challenge.
void QZ_LayerChangban::onBattleClick(engine::Ref*) {
    checkProtectPosition();
    QZ_EventManager* ev = events();
    if (ev->getCBTimes() == 0) {
        toast("30000182");
        return;
    }
    if (m_reset) {
        m_reset = 0;
        if (m_rank != 0)
            messages()->showMessage("", text("50000143"), text("10000014"), text("10000003"), this,
                                    menu_selector(QZ_LayerChangban::onResetHardship),
                                    menu_selector(QZ_LayerChangban::onKeepHardship));
        else
            keepHardship();
        return;
    }
    QZ_CBDungeonData* row = currentRow();
    if (!row) return;
    engine::log("QZ_EventManager::getInstence()->getCBDungeonID() = %d\n", row->getID());
    int over = surplus();
    if (getSelectCount() < over) {
        messages()->showMessage(QZ_Format::fillKey("30000177", over).c_str());
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    m_notedLevel = role->getLevel();
    m_notedExp = role->getEXP();
    m_notedEnergy = role->getEnergy();
    m_notedPvpRecovery = role->getPvpRecoveryTimes();
    sendChallenge();
}

// 13405: u16 the number of positions that follow, then each position 1 to 6 (u8, in order) that
// holds a general and is marked, then u16 the current dungeon id.
void QZ_LayerChangban::sendChallenge() {
    uint8_t marked[kPositions] = {};
    uint16_t count = 0;
    for (int i = 0; i < kPositions; ++i) {
        TeamDataStruct* slot = QZ_TeamData::getInstance()->getTeamPos(i);
        if (slot && slot->getGer() && isMarked(i)) marked[count++] = static_cast<uint8_t>(i + 1);
    }
    messages()->showMessage("", 15.0f);
    engine::log("Send proto:%d", kCbFight);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kCbFight);
    SerBuffer* b = request->getBuffer();
    b->WriteUINT16(count);
    for (uint16_t i = 0; i < count; ++i) b->WriteUINT8(marked[i]);
    b->WriteUINT16(events()->getCBDungeonID());
    client->sendRequest(request);
}

bool QZ_LayerChangban::keepHardship() {
    if (events()->getCBTimes() == 0) return false;
    events()->cs_cbpo_reset(false);
    messages()->showMessage("", 30.0f);
    return true;
}

bool QZ_LayerChangban::resetHardship() {
    if (events()->getCBTimes() == 0) return false;
    events()->cs_cbpo_reset(true);
    messages()->showMessage("", 30.0f);
    return true;
}

void QZ_LayerChangban::onKeepHardship(engine::Ref*) { keepHardship(); }
void QZ_LayerChangban::onResetHardship(engine::Ref*) { resetHardship(); }

void QZ_LayerChangban::showOneKeyLevels() {
    messages()->showMessage(
        QZ_Format::fillKey("80000198", events()->getNeedVipLevel(), events()->getNeedRoleLevel()).c_str());
}

void QZ_LayerChangban::onOneBattleClick(engine::Ref*) {
    QZ_EventManager* ev = events();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() < ev->getNeedRoleLevel() || role->getVipLevel() < ev->getNeedVipLevel()) {
        showOneKeyLevels();
        return;
    }
    if (m_rank < ev->getBestRank()) ev->cs_cbpo_pass();
    else toast("80000199");
}

void QZ_LayerChangban::onComplete(engine::Ref*) {
    messages()->showMessage("", 15.0f);
    events()->cs_cbpo_info();
}

// --- replies

// 10410: u8 result (1 moved), u8 first position, u8 second position (1 to 6). The line-up has
// already moved the generals; the screen swaps the two marks and rebuilds both holders.
void QZ_LayerChangban::onMoveReply(ReplyReader& r) {
    uint8_t result = 0, first = 0, second = 0;
    r.u8(result);
    if (result != 1) {
        engine::log("SC_GER_MOVE_POS errorcode:%d", result);
        return;
    }
    if (!r.u8(first) || !r.u8(second) || first == 0 || second == 0 || first > kPositions || second > kPositions)
        return;
    int a = first - 1, b = second - 1;
    bool markA = isMarked(a), markB = isMarked(b);
    if (m_pUp[a]) m_pUp[a]->setVisible(markB);
    if (m_pUp[b]) m_pUp[b]->setVisible(markA);
    buildCard(a, "  ");
    buildCard(b, "  ");
}

// 13406: u8 result; for 1: u16 next dungeon id (0 at the chain's end), u16 (skipped), the fight
// record and the reward record. 2 to 5 carry nothing more. A cut record or one without fighters
// plays nothing and leaves the chain where it was.
void QZ_LayerChangban::onChallengeReply(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kRefusals[] = {"30000183", "30000186", "30000187", "30000780"};
    if (result != 1) {
        if (result >= 2 && result <= 5) toast(kRefusals[result - 2]);
        return;
    }
    QZ_EventManager* ev = events();
    ev->setIs_Buff(0);
    QZ_CBDungeonData* row = currentRow();
    if (!row) return;
    uint16_t next = 0;
    r.u16(next);
    r.skip(2);
    QZ_TaskManager::getInstance()->addTime(kChangbanTask, 1);
    QZ_NetStructFight parser(m_notedLevel, static_cast<int64_t>(m_notedExp), row->bossPosition.c_str(), m_notedEnergy,
                             m_notedPvpRecovery, 0, row->getDungeonLevel());
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_LayerChangban::onChallengeReply");
    if (!fight) {
        messages()->removeALLMessage();
        return;
    }
    fight->fightType = 1;
    p_reward* reward = parser.sc_fight_reward(r);
    ev->setCBDungeonID(next);
    reward->mode = 3;
    parser.fillBeforeValues(fight, reward);
    if (fight->fightResult == 1) {
        ev->setIs_Buff(0);
        messages()->removeALLMessage();
        if (next != 0) onResetWnd();
        else ev->cs_get_pass_reward();
    } else {
        ev->cs_cbpo_info();
    }
    engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight, reward, row->getDungeonLevel()));
    messages()->removeALLMessage();
}

// 13408: u8 result (1 bought, 2 to 4 refused).
void QZ_LayerChangban::onBuffReply(ReplyReader& r) {
    messages()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kRefusals[] = {"30000183", "30000184", "30000185"};
    if (result == 1) {
        if (m_pEffect) m_pEffect->setVisible(true);
        if (m_pAnimationManager) {
            m_pAnimationManager->setAnimationCompletedCallback([this] {
                m_pAnimationManager->clearAnimationCompletedCallback();
                if (m_pEffect) m_pEffect->setVisible(false);
            });
            m_pAnimationManager->runAnimationsForSequenceNamed("Default Timeline");
        }
        if (m_pHasAid) m_pHasAid->setVisible(true);
        if (m_pToAid) m_pToAid->setVisible(false);
    } else if (result >= 2 && result <= 4) {
        toast(kRefusals[result - 2]);
    }
}

// 13410: u8 result; for 1: u16 blocks, each a reward block (five u32 amounts as 21100, 21103,
// 21104, 21101, 21102, items {u16 id, u8, u8, u16 number}, generals {u16, u16, u16 id}); the
// non-zero amounts, items and generals (number 1) go into the popup block by block.
void QZ_LayerChangban::onPassRewardReply(ReplyReader& r, SerBuffer*) {
    messages()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) {
        engine::log("Log reward fail");
        return;
    }
    engine::Array* rewards = engine::Array::create();
    uint16_t blocks = 0;
    r.u16(blocks);
    uint32_t count = r.bounded(blocks, QZ_RewardData::kEmptyBlockBytes);
    for (uint32_t i = 0; i < count; ++i) {
        QZ_RewardData* block = QZ_RewardData::create(&r.buffer());
        if (block) block->convert2TemplateValueArray(rewards);
    }
    QZ_LayerChangbanReward* popup = QZ_LayerChangbanReward::create(rewards);
    if (!popup) return;
    popup->setCallBack(this, callfuncO_selector(QZ_LayerChangban::onComplete));
    pushLayer(popup, false);
}

// 13415: u8 result; for 1: u16 count and that many reward blocks, merged into one list.
void QZ_LayerChangban::onOneKeyReply(ReplyReader& r, SerBuffer*) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1: {
            engine::Array* rewards = engine::Array::create();
            uint16_t blocks = 0;
            r.u16(blocks);
            uint32_t count = r.bounded(blocks, QZ_RewardData::kEmptyBlockBytes);
            for (uint32_t i = 0; i < count; ++i)
                if (QZ_RewardData* block = QZ_RewardData::create(&r.buffer())) block->convert2TemplateValueArrayAndMerge(rewards);
            QZ_TaskManager::getInstance()->addTime(kChangbanTask, 1);
            if (QZ_LayerChangbanReward* popup = QZ_LayerChangbanReward::create(rewards)) pushLayer(popup, false);
            events()->cs_cbpo_info();
            break;
        }
        case 2: toast("80000199"); break;
        case 3: toast("30000182"); break;
        case 4: messages()->showMessage("需要选择是否降低难度"); break;
        case 5:
        case 6: showOneKeyLevels(); break;
        default: break;
    }
}
