// The PvP command panel's state lines. Times are the modes' server times minus the client's
// server time, signed and 64 bits wide.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"

namespace {
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr uint8_t kShipClosed = 3;
// Compared with >, so 30 is the first level whose line follows the activity state.
constexpr int kCityBattleLevel = 29;

// Some entries have no notice or number and the layout may leave a member unbound, so null is
// accepted here and in setText and the callers need no checks.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(Util::fitBuffer(text, QZ_LayerPvpCommand::kLineBytes));
}

std::string text(const char* key) { return QZ_TextMgr::getText(key); }

// Positive while the time lies ahead, negative once it has passed: 1000 against a clock of 1060
// gives -60. The cast keeps the subtraction signed, which the tests for a negative result depend
// on.
int64_t secondsTo(int64_t serverTime) {
    return serverTime - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

// The count-down text of a mode that opens at a time: days, else hours (both from whole hours,
// a time past counting 0).
std::string daysOrHours(int64_t target, const char* daysKey, const char* hoursKey) {
    // Division drops the rest: 90000 seconds are 25 hours, shown as 1 day without the odd hour,
    // while 86399 seconds are 23 hours and use the hours text. A time two hours past gives -2 and
    // is raised to 0.
    int64_t hours = secondsTo(target) / kHour;
    if (hours < 0) hours = 0;
    int64_t days = hours / 24;
    return days != 0 ? QZ_Format::fillKey(daysKey, days) : QZ_Format::fillKey(hoursKey, hours);
}
}  // namespace

// An entry whose level is not reached shows "10000526" with the level, its notice hidden. An entry
// the player can use shows its notice node.
void QZ_LayerPvpCommand::onRestPvp() {
    // All lines are worked out from the managers' present values and the panel keeps no state
    // between calls, so this can run again whenever one of them changes.
    QZ_RoleData* r = QZ_RoleData::getInstance();
    int level = r->getLevel();
    // Also reached by a player of sufficient level who has no tries or energy left. Then there is
    // nothing to announce, and the tip is hidden along with the notice.
    auto lockedLine = [&](Line& line, int limit) {
        show(line.notice, false);
        if (level < limit) {
            setText(line.tip, QZ_Format::fillKey("10000526", limit));
            show(line.tip, true);
        } else {
            show(line.tip, false);
        }
    };
    // With a limit of 20, level 10 and 5 tries left show the level text; level 40 and 0 tries hide
    // the tip; level 40 and 5 tries show the open text and the notice. The level text thus wins
    // over the count.
    auto countLine = [&](Line& line, int left, int limit, const char* openKey) {
        if (left != 0 && level >= limit) {
            setText(line.tip, text(openKey));
            show(line.tip, true);
            show(line.notice, true);
            show(line.number, false);
        } else {
            lockedLine(line, limit);
        }
    };
    countLine(m_lines[kPvp], r->getPVPTimes(), r->getRolePvpLimit(), "10000527");
    countLine(m_lines[kPlunder], r->getPlunderTimes(), r->getRolePlunderLimit(), "10000528");

    Line& tvt = m_lines[kTvt];
    // Energy takes the place of the try count, and the open state is a further condition: with
    // energy left but the mode not open, the tip stays visible with "10000432" and only the notice
    // goes.
    if (r->getEnergy() != 0 && level >= r->getTvtLimit()) {
        bool open = QZ_TVTManager::getInstance()->getIsOpen();
        show(tvt.tip, true);
        show(tvt.notice, open);
        setText(tvt.tip, text(open ? "70000154" : "10000432"));
        show(tvt.number, false);
    } else {
        lockedLine(tvt, r->getTvtLimit());
    }

    Line& arena = m_lines[kArena];
    const ArenaBaseInfo& info = QZ_ArenaManager::getInstance()->getBaseInfo();
    if (level < r->getArenaLimit()) {
        show(arena.notice, false);
        setText(arena.tip, QZ_Format::fillKey("10000526", r->getArenaLimit()));
        show(arena.number, false);
    } else if (info.state == 1) {
        // The count appears twice, after the colon in the tip and alone in the number label. At 0
        // tries both still show 0 and just the notice is hidden.
        setText(arena.tip, text("10000469") + ":" + std::to_string(info.leftTimes));
        setText(arena.number, std::to_string(info.leftTimes));
        show(arena.tip, true);
        show(arena.number, true);
        show(arena.notice, info.leftTimes != 0);
    } else {
        show(arena.notice, false);
        show(arena.tip, true);
        setText(arena.tip, text("10000432"));
        show(arena.number, false);
    }

    Line& ship = m_lines[kShip];
    // Below the level the tip is made visible but its text is not written, so it keeps the text it
    // already has.
    if (level < r->getShipLimit()) {
        show(ship.tip, true);
        show(ship.notice, false);
    } else if (QZ_DataRedCliff::getInstance()->getStatus() == kShipClosed) {
        setText(ship.tip, text("60000220"));
        show(ship.notice, false);
    } else {
        show(ship.notice, true);
        setText(ship.tip, text("60000219"));
    }

    Line& extreme = m_lines[kExtreme];
    show(extreme.tip, true);
    if (level < r->getExtremeLimit()) {
        show(extreme.notice, false);
    } else {
        bool closed = QZ_DataExtreme::getInstance()->getIsOpen();
        setText(extreme.tip, text(closed ? "60000220" : "60000219"));
        show(extreme.notice, !closed);
    }

    Line& blood = m_lines[kBloodWar];
    if (level < r->getBloodWarLimit()) {
        // This mode has a level text of its own in place of "10000526". The text for a war that is
        // not open, "90000211", is the one onBloodWarClick shows as a toast.
        setText(blood.tip, QZ_Format::fillKey("90000212", r->getBloodWarLimit()));
        show(blood.notice, false);
    } else if (QZ_ManagerBloodWar::getInstance()->getOpenState() == 1) {
        setText(blood.tip, text("90000213"));
        show(blood.notice, true);
    } else {
        setText(blood.tip, text("90000211"));
        show(blood.notice, false);
    }
}

void QZ_LayerPvpCommand::onRestEvent() {
    QZ_RoleData* r = QZ_RoleData::getInstance();
    int level = r->getLevel();
    // Hidden up front for these four, so their branches need not do it; mining alone may show its
    // notice again further down.
    for (LineIndex i : {kKing, kEmperor, kOnes, kMining}) show(m_lines[i].notice, false);
    // Below the level only the tip's text changes.
    auto locked = [&](Line& line, int limit) {
        // Hides the member function of the same name inside this method. Unlike that one it shows
        // no toast; true means the level text is written and the caller leaves the line alone.
        if (level >= limit) return false;
        setText(line.tip, QZ_Format::fillKey("10000526", limit));
        return true;
    };

    Line& king = m_lines[kKing];
    if (!locked(king, r->getRoleKingLimit())) {
        QZ_KingDataManager* k = QZ_KingDataManager::getInstance();
        // A sign time of 0 means there is nothing to count down to, and the join state picks the
        // text. A sign time already past still takes the count-down branch and reads 0 hours.
        if (k->getFirstSignTime() != 0) setText(king.tip, daysOrHours(k->getFirstSignTime(), "10000531", "10000532"));
        else setText(king.tip, text(k->getIsJoin() ? "10000529" : "10000530"));
    }

    Line& emperor = m_lines[kEmperor];
    if (!locked(emperor, r->getRoleEmperorLimit())) {
        uint64_t start = QZ_EmperorDataManager::getInstance()->getFirstStartTime();
        int64_t d = secondsTo(static_cast<int64_t>(start));
        // Zero must be tested first: measured against the clock it would look like a start long
        // past and get "10000534". After that the largest unit decides: 93784 seconds show 1 day,
        // 7384 show 2 hours and 3 minutes with the 4 seconds dropped, and 59 show 59 seconds.
        if (start == 0) setText(emperor.tip, text("10000533"));
        else if (d < 0) setText(emperor.tip, text("10000534"));
        else if (d / kDay != 0) setText(emperor.tip, QZ_Format::fillKey("10000535", d / kDay));
        else if (d / kHour != 0 || d % kHour / 60 != 0)
            setText(emperor.tip, QZ_Format::fillKey("10000536", d / kHour, d % kHour / 60));
        else setText(emperor.tip, QZ_Format::fillKey("10000537", d % kHour % 60));
    }

    Line& ones = m_lines[kOnes];
    if (!locked(ones, r->getRoleOnesLimit())) {
        QZ_OnesData* o = QZ_OnesData::getInstance();
        // Tested in order of weight: a nonzero status wins whatever the session is, and the
        // session ID counts only when the status is 0.
        setText(ones.tip, text(o->getStatus() != 0 ? "10000534" : o->getSessionID() != 0 ? "10000227" : "10000432"));
    }

    Line& mining = m_lines[kMining];
    // Two cases share this branch: below the level the tip names it, as in "30级开启" for a limit of
    // 30; at the level with no digs left the tip is hidden.
    if (QZ_MiningDataManager::getInstance()->getDigTimes() <= 0 || level < r->getRoleMiningLimit()) {
        show(mining.notice, false);
        show(mining.number, false);
        bool belowLevel = level < r->getRoleMiningLimit();
        if (belowLevel) setText(mining.tip, std::to_string(r->getRoleMiningLimit()) + "级开启");
        show(mining.tip, belowLevel);
    } else {
        show(mining.notice, true);
        show(mining.tip, true);
        setText(mining.tip, text("70000068"));
        show(mining.number, false);
    }

    Line& war = m_lines[kWorldWar];
    if (!locked(war, r->getRoleWorldWarLimit())) {
        QZ_WorldWarData* w = QZ_WorldWarData::getInstance();
        // Written first as the text for the time without a war; a nonzero war state overwrites it
        // with the count-down, so the order matters. getWorldWarCountDown() is used as a server
        // time, since daysOrHours subtracts the clock from it.
        setText(war.tip, text(w->getRegisterState() != 0 ? "10000529" : "10000530"));
        if (w->getWarState() != 0) setText(war.tip, daysOrHours(w->getWorldWarCountDown(), "70000069", "70000070"));
    }

    Line& city = m_lines[kCityBattle];
    // Set before the level and state are looked at, so it remains for levels up to 29 and for
    // states outside 1 to 4.
    setText(city.tip, text("30000847"));
    if (level > kCityBattleLevel) {
        switch (QZ_CityBattleData::getInstance()->getActivityState()) {
            case 1: setText(city.tip, text("30000848")); break;
            case 2: setText(city.tip, text("30000862")); break;
            case 3: setText(city.tip, text("30000849")); break;
            case 4: setText(city.tip, text("30000850")); break;
            default: break;
        }
    }
}
