// The PvE menu's tips and highlights. Begin times are server times shown in local time.
#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"

namespace {
// Accepts null because a layout may leave members unbound; the refresh methods can then set every
// node without testing each one.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Skips an unbound label and fits the text to the tips' 100 bytes.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(Util::fitBuffer(text, QZ_LayerPveCommand::kLineBytes));
}

std::string text(const char* key) { return QZ_TextMgr::getText(key); }
std::string lockText(int level) { return QZ_Format::fillKey("10000468", level); }

// localtime_r writes into the caller's own struct, so refreshClimbTip can hold two results side by
// side; plain localtime may return the same static storage for both. The hour and date follow the
// device's time zone.
std::tm localTime(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm out{};
    localtime_r(&tt, &out);
    return out;
}

// "10000470" with the local hour and minute of the time.
std::string opensAt(int64_t t) {
    std::tm local = localTime(t);
    // A time of 3600 gives 1 and 0 on a device set to UTC, and 9 and 0 at UTC+8. Any padding of
    // the minute is up to the text.
    return QZ_Format::fillKey("10000470", local.tm_hour, local.tm_min);
}

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_EventManager* events() { return QZ_EventManager::getInstence(); }
}  // namespace

// A highlight needs both an online boss and a sufficient level, so a player below the limit sees
// none even while the fight is on.
void QZ_LayerPveCommand::refreshBossEffects() {
    int level = role()->getLevel();
    QZ_EventManager* e = events();
    show(m_m.m_pNodeEffectHulao, e->getIsHulaoOnLine() && level >= role()->getRoleHulaoLimit());
    show(m_m.m_pNodeEffectNanMan, e->getIsNanMOnLine() && level >= role()->getRoleNanMLimit());
}

// Redraws the entries from the values the managers hold now and sends no request of its own.
// Nearly every entry follows one pattern: below its limit it shows the lock text, otherwise the
// open text, with a highlight when tries are left.
void QZ_LayerPveCommand::onRestPve() {
    QZ_RoleData* r = role();
    int level = r->getLevel();

    bool energy = r->getEnergy() > 0;
    show(m_m.m_pNodeEnerger, energy);
    // The highlight alone tells that there is energy; its number is kept hidden.
    if (energy) show(m_m.m_pEnergyNumber, false);

    if (r->getDiscoveryTimes() > 0 && level >= r->getRoleAdventureLimit()) {
        show(m_m.m_pNodeAdventure, true);
        show(m_m.m_pDiscovyNumber, false);
    } else {
        show(m_m.m_pNodeAdventure, false);
        // The tip is rewritten only while locked; with the level reached but no tries left, the
        // label keeps the text it had.
        if (level < r->getRoleAdventureLimit()) setText(m_m.m_pAdventrueTip, lockText(r->getRoleAdventureLimit()));
    }

    setText(m_m.m_pTerraceTip, level < r->getTerraceLimit() ? lockText(r->getTerraceLimit()) : text("60000128"));

    setText(m_m.m_pChallengeGodNumberVip, "");
    setText(m_m.m_pChangBanNumber, "");

    // The number and the two VIP nodes are hidden ahead of the branch, because neither side of it
    // shows them.
    show(m_m.m_pChallengeGodNumber, false);
    show(m_m.m_pNodeChallengeGodVip, false);
    show(m_m.m_pChallengeGodNumberVip, false);
    if (level < r->getRoleChallengeGodLimit()) {
        show(m_m.m_pNodeChallengeGod, false);
        setText(m_m.m_pChallengeGodTip, lockText(r->getRoleChallengeGodLimit()));
    } else {
        // Having no free tries removes only the highlight; the tip below still reads as open.
        show(m_m.m_pNodeChallengeGod, r->getChallengeFreeTimes() > 0);
        setText(m_m.m_pChallengeGodTip, text("10000469"));
    }

    show(m_m.m_pChangBanNumber, false);
    if (level < r->getRoleLongBoardLimit()) {
        show(m_m.m_pNodeChangban, false);
        setText(m_m.m_pChangbanTip, lockText(r->getRoleLongBoardLimit()));
    } else {
        show(m_m.m_pNodeChangban, events()->getCBTimes() > 0);
        setText(m_m.m_pChangbanTip, text("10000469"));
    }

    if (diviningOpen()) {
        QZ_DiviningData* d = QZ_DiviningData::getInstance();
        // With a limit of 10, nine used leaves 10 - 9 = 1 and the highlight stays; ten used leaves
        // 0 and it goes.
        bool left = d->getAugurTimesLimit() - d->getAugurTimes() >= 1;
        show(m_m.m_pNodeDivine, left);
        if (!left) show(m_m.m_pDivineNum, false);
        setText(m_m.m_pDivineTip, text("10000469"));
    } else {
        show(m_m.m_pNodeDivine, false);
        show(m_m.m_pDivineNum, false);
        setText(m_m.m_pDivineTip, text("70000067"));
    }

    show(m_m.m_pNodeQZWarEnable, true);
    // Both start hidden, so the locked branch only has to set its text; the number comes back
    // below when runs are left.
    show(m_m.m_pNodeQZWar, false);
    show(m_m.m_pQZWarNumber, false);
    if (level < r->getQZWarLevelLimit()) {
        setText(m_m.m_pQZWarTip, QZ_Format::fillKey("10000526", r->getQZWarLevelLimit()));
        show(m_m.m_pQZWarTip, true);
    } else {
        int left = QZ_MiniGameData::getInstance()->getHorseRunLeftCount();
        // The remaining runs are part of the tip: three left gives the open text followed by ":3",
        // and none left still shows ":0".
        setText(m_m.m_pQZWarTip, QZ_Format::fill("%s:%d", text("10000469"), left));
        show(m_m.m_pQZWarNumber, left >= 1);
    }

    // The lock text and the tip node exclude each other; the label is emptied on unlocking so an
    // earlier lock text does not remain.
    bool palaceLocked = level < r->getPalaceTreasureLimit();
    setText(m_m.m_pPalaceTipLab, palaceLocked ? lockText(r->getPalaceTreasureLimit()) : "");
    show(m_m.m_pPalaceTipNode, !palaceLocked);
}

// "Today" is the local date of the server time. A begin time of another day asks for the open
// time again, once per menu: an answer still of another day must not ask without end.
void QZ_LayerPveCommand::refreshClimbTip() {
    QZ_RoleData* r = role();
    if (r->getLevel() < r->getRoleHuaRongLimit()) {
        setText(m_m.m_pHuaRongTip, lockText(r->getRoleHuaRongLimit()));
        return;
    }
    QZ_EventData2* climb = events()->getClimb();
    // With no climb record the begin time is 0, so the tip reads as open, and the date of 1970
    // normally leads to the request below.
    int64_t begin = climb ? climb->getBeginTime() : 0;
    int64_t now = static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    // A start still to come is shown and ends the method here, so a begin time on a later day
    // never triggers the request.
    if (now < begin) {
        setText(m_m.m_pHuaRongTip, opensAt(begin));
        return;
    }
    setText(m_m.m_pHuaRongTip, text("10000471"));
    std::tm beginDay = localTime(begin);
    std::tm today = localTime(now);
    // A begin time of 3 May 12:00 seen on 4 May at 09:00 has passed but belongs to another day, so
    // the time is asked for again. The reply runs this method once more, and the flag, set before
    // the request is sent, stops a second round.
    if ((beginDay.tm_mday != today.tm_mday || beginDay.tm_mon != today.tm_mon) && !m_climbTimeAsked) {
        m_climbTimeAsked = true;
        events()->cs_hron_open_time();
    }
}

void QZ_LayerPveCommand::refreshBossTips() {
    QZ_RoleData* r = role();
    QZ_EventManager* e = events();
    // The order of the tests decides the tip: a low level hides the boss's state, an online boss
    // shows as open, and only an offline one shows its begin time. Both bosses share the rule and
    // differ in limit, flag and index.
    auto bossTip = [&](engine::LabelTTF* tip, int limit, bool online, int index) {
        if (r->getLevel() < limit) {
            setText(tip, lockText(limit));
        } else if (online) {
            setText(tip, text("10000471"));
        } else {
            QZ_EventData* boss = e->getBoss(index);
            setText(tip, opensAt(boss ? boss->getBeginTime() : 0));
        }
    };
    bossTip(m_m.m_pHuLaoTip, r->getRoleHulaoLimit(), e->getIsHulaoOnLine(), EventIds::kFirstBoss);
    bossTip(m_m.m_pNanManTip, r->getRoleNanMLimit(), e->getIsNanMOnLine(), EventIds::kSecondBoss);
}

void QZ_LayerPveCommand::onRestEvent() {
    refreshClimbTip();
    refreshBossTips();
    // Hidden before the level test, so the early return for a locked role leaves no highlight
    // behind.
    show(m_m.m_pNodeUnrivalNum, false);
    QZ_RoleData* r = role();
    if (r->getLevel() < r->getUnrivaledLimit()) {
        setText(m_m.m_pUnrivalTip, lockText(r->getUnrivaledLimit()));
        return;
    }
    setText(m_m.m_pUnrivalTip, text("80000142"));
    // Availability comes from the unrivaled manager, so this shows what the manager last learned
    // and asks for nothing.
    show(m_m.m_pNodeUnrivalNum, QZ_UnrivaledManager::getInstance()->getAvailability() != 0);
}
