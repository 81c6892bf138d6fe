// The fight's action log in short form, one line per event, for the fight replay and the road trace.
#pragma once

#include <string>

#include "Game/Fight/QZ_FightListener.h"

// Installed as the fight listener, it prints each action (actor, action, targets, critical,
// stunned, dies), the hit-point and rage changes, deaths, stand-ups, the end with the damage dealt
// and the result screen opened, each after the clock time since begin() and the prefix. Places are
// "a1".."a9" for the attacker's side, "b1".."b9" for the defender's.
class FightLog : public QZ_FightListener {
public:
    explicit FightLog(std::string prefix = "") : m_prefix(std::move(prefix)) {}

    // Times count from now on; the result screen of an earlier fight is forgotten.
    void begin();
    // One line of the log: the time, the prefix and the text.
    void print(const std::string& line);
    // The last result screen opened since begin(), empty before.
    const std::string& opened() const { return m_opened; }

    void onActionStarted(QZ_SceneGame* scene, const p_action* action) override;
    void onActionSkipped(QZ_SceneGame* scene, const p_action* action) override;
    void onHpChanged(QZ_NodeShow* card, int64_t delta) override;
    void onSpChanged(QZ_NodeShow* card, int delta) override;
    void onDeath(QZ_NodeShow* card) override;
    void onStandUp(QZ_NodeShow* card, int pos) override;
    void onFightOver(QZ_SceneGame* scene) override;
    void onResultOpened(QZ_SceneGame* scene, const std::string& screen) override;

private:
    std::string m_prefix;
    double m_start = 0;
    std::string m_opened;
};
