// The two campaign fight replies of the parser: result codes, prompts and the pushed scene.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
// The texts of one energy prompt: with purchases left, and without them.
struct EnergyPrompt {
    const char* buyTitle;
    const char* buyText;  // formatted with the gold price and the purchases left
    const char* buyButton;
    const char* secondTipButton;
    const char* chargeTitle;
    const char* chargeText;
    const char* chargeButton;
    const char* cancelButton;
};

constexpr EnergyPrompt kDungeonEnergy{"30000295", "10000635", "30000357", "30000358",
                                      "30000509", "30000508", "30000479", "30000480"};
constexpr EnergyPrompt kEncounterEnergy{"10000060", "10000059", "30000670", "30000671",
                                        "10000060", "10000061", "30000711", "30000671"};
constexpr int kNoPurchaseVipAbove = 19;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// Not enough energy: offers a purchase while the VIP level allows more today, else a recharge (or
// only a toast at the highest VIP levels).
void showEnergyPrompt(const EnergyPrompt& p) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    int left = role->getNowBuyLimit(kBuyTimesEnergy) - static_cast<int>(role->getEnergyBuyTimes());
    int gold = role->getNeedGold();
    if (left > 0) {
        std::string body = QZ_Format::fillKey(p.buyText, gold, left);
        message->showMessage(text(p.buyTitle), body.c_str(), text(p.buyButton), text(p.secondTipButton), role,
                             menu_selector(QZ_RoleData::goBuyEnergy), menu_selector(QZ_RoleData::goSecondTip));
    } else if (role->getVipLevel() > kNoPurchaseVipAbove) {
        message->showMessage(text("10000063"));
    } else {
        message->showMessage(text(p.chargeTitle), text(p.chargeText), text(p.chargeButton), text(p.cancelButton), role,
                             menu_selector(QZ_RoleData::goCharge), nullptr);
    }
}

// The reply's head: uint8 result, then a uint16 that is not used.
uint8_t readResultCode(ReplyReader& r) {
    uint8_t result = 0;
    uint16_t unused = 0;
    r.read(result);
    r.read(unused);
    return result;
}

void removeMasksAndToast(const char* key) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_Message::sharedQZ_Message()->showMessage(text(key));
}
}  // namespace

// Result 1 of both replies: the fight body, the reward block and the star score (kept for the
// dungeon, read and cleared for an encounter); fight type 1; the before-fight values; the scene
// with the record, the reward and the dungeon number is pushed. A cut record or one without
// fighters plays nothing: the masks go and the reply counts as no fight (null).
p_reward* QZ_NetStructFight::playCampaignFight(ReplyReader& r, bool keepStars) {
    sc_fight* fight = sc_fight_playable(r, "QZ_NetStructFight::playCampaignFight");
    if (!fight) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        return nullptr;
    }
    p_reward* reward = sc_fight_reward(r);
    sc_fight_sore(r, reward);
    if (!keepStars) reward->starScore = 0;
    fight->fightType = 1;
    fillBeforeValues(fight, reward);
    engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight, reward, m_dungeonNum));
    return reward;
}

// Reply 10207: uint8 result, uint16 (not used), then for result 1 the fight, the reward block,
// uint8 star score and uint32 extra experience (QZ_RoleData::setExExp). 2: "10000067"; 3: the
// energy prompts; 4: a box "10000068"; anything else: nothing.
p_reward* QZ_NetStructFight::sc_battle_challenge(SerBuffer* b) {
    if (!b) return nullptr;
    ReplyReader r(b);
    return sc_battle_challenge(r);
}

p_reward* QZ_NetStructFight::sc_battle_challenge(ReplyReader& r) {
    switch (readResultCode(r)) {
        case 1: {
            p_reward* reward = playCampaignFight(r, true);
            if (!reward) return nullptr;
            uint32_t extra = 0;
            r.read(extra);
            QZ_RoleData::getInstance()->setExExp(extra);
            return reward;
        }
        case 2:
            removeMasksAndToast("10000067");
            return nullptr;
        case 3:
            showEnergyPrompt(kDungeonEnergy);
            return nullptr;
        case 4:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            QZ_Message::sharedQZ_Message()->showMessage("", text("10000068"), text("10000014"));
            return nullptr;
        default:
            return nullptr;
    }
}

// Reply 10508: uint8 result, uint16 (not used), then for result 1 the fight, the reward block and
// a uint8 star score that is dropped (no extra experience). 2: the energy prompts; 3, 4, 5:
// "10000064", "10000065", "10000066"; anything else: nothing. The encounter state byte follows,
// read by the caller with sc_explore_challenge_state.
p_reward* QZ_NetStructFight::sc_explore_challenge_encounter(SerBuffer* b) {
    if (!b) return nullptr;
    ReplyReader r(b);
    return sc_explore_challenge_encounter(r);
}

p_reward* QZ_NetStructFight::sc_explore_challenge_encounter(ReplyReader& r) {
    switch (readResultCode(r)) {
        case 1:
            return playCampaignFight(r, false);
        case 2:
            showEnergyPrompt(kEncounterEnergy);
            return nullptr;
        case 3:
            removeMasksAndToast("10000064");
            return nullptr;
        case 4:
            removeMasksAndToast("10000065");
            return nullptr;
        case 5:
            removeMasksAndToast("10000066");
            return nullptr;
        default:
            return nullptr;
    }
}
