/*
 * Turns the fight's events into timed lines on standard output. The scene calls the on... methods
 * as the fight runs; each builds its text from the action or fighter it is given and hands it to
 * print, which adds the prefix and the time since begin(). Call begin() before a fight, or times
 * are measured from 0 and an earlier result screen is still reported.
 */
#include "FightLog.h"

#include <cstdio>

#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

// The sign of a position tells the side: 3 becomes "a3" and -3 becomes "b3".
std::string place(int pos) { return pos > 0 ? "a" + std::to_string(pos) : "b" + std::to_string(-pos); }

}  // namespace

void FightLog::begin() {
    m_start = engine::Clock::get()->now();
    m_opened.clear();
}

void FightLog::print(const std::string& line) {
    // Seconds are padded to eight characters, so 12.5 prints as "  12.500" and the columns line
    // up.
    std::printf("%s%8.3f  %s\n", m_prefix.c_str(), engine::Clock::get()->now() - m_start, line.c_str());
    std::fflush(stdout);
}

void FightLog::onActionStarted(QZ_SceneGame*, const p_action* a) {
    std::string line = place(a->gerPos) + " action " + std::to_string(QZ_SceneGame::actionIdOf(a));
    if (a->action && !a->action->actionName.empty()) line += " (" + a->action->actionName + ")";
    // The target list ends at the first 0, which is never a place. Targets -1, -2, 0 give " -> b1,
    // b2".
    for (int i = 0; a->targetPos[i] != 0; ++i) line += (i ? ", " : " -> ") + place(a->targetPos[i]);
    // The states are separate bits, so one action can carry several of these marks.
    if (a->state & kFightStateCrit) line += " [critical]";
    if (a->state & kFightStateStun) line += " [stunned]";
    if (a->state & kFightStateDeath) line += " [dies]";
    print(line);
}

void FightLog::onActionSkipped(QZ_SceneGame*, const p_action* a) {
    print(place(a->gerPos) + " action " + std::to_string(a->actionID) + " not played (no card or template)");
}

void FightLog::onHpChanged(QZ_NodeShow* card, int64_t delta) {
    const p_fighter* f = card->getFighter();
    // The casts match %lld, as int64_t is plain long on some platforms. The plus sign in the
    // format shows gains as +50 and losses as -50.
    print(engine::formatString("  %s hp %+lld -> %lld/%lld", place(f->gerPos).c_str(), static_cast<long long>(delta),
                               static_cast<long long>(f->gerHp), static_cast<long long>(f->gerHpMax)));
}

void FightLog::onSpChanged(QZ_NodeShow* card, int delta) {
    const p_fighter* f = card->getFighter();
    // From 100 upwards the rage is marked full: a change of +25 to 100 prints "rage +25 -> 100
    // (full)".
    print(engine::formatString("  %s rage %+d -> %d%s", place(f->gerPos).c_str(), delta, f->gerSp,
                               f->gerSp >= 100 ? " (full)" : ""));
}

void FightLog::onDeath(QZ_NodeShow* card) { print("  " + place(card->getFighter()->gerPos) + " dies"); }

void FightLog::onStandUp(QZ_NodeShow* card, int pos) {
    print("  " + place(card->getFighter()->gerPos) + " stands up in place of " + place(pos));
}

void FightLog::onFightOver(QZ_SceneGame* scene) {
    sc_fight* f = scene->getFightData();
    // Only result 1 counts as won; the raw number is printed too, so other outcomes can be told
    // apart.
    print(engine::formatString("end: %s (result %d), damage dealt %lld", f->fightResult == 1 ? "won" : "lost",
                               f->fightResult, static_cast<long long>(scene->getPreHp())));
}

void FightLog::onResultOpened(QZ_SceneGame*, const std::string& screen) {
    print("result screen: " + screen);
    m_opened = screen;
}
