// A watcher of fight playback: the runner prints what it hears and tests record it. One listener
// at a time is installed process-wide; with none, nothing is reported.
#pragma once

#include <cstdint>
#include <string>

class QZ_NodeShow;
class QZ_SceneGame;
struct p_action;

class QZ_FightListener {
public:
    virtual ~QZ_FightListener() = default;

    // The listener in force (none by default); the caller keeps it alive while installed.
    static QZ_FightListener* get() { return s_current; }
    static void set(QZ_FightListener* listener) { s_current = listener; }

    // An action started on its actor (the scene's playback, not the end's settling).
    virtual void onActionStarted(QZ_SceneGame* scene, const p_action* action) { (void)scene, (void)action; }
    // An action skipped because its actor has no card or it has no template.
    virtual void onActionSkipped(QZ_SceneGame* scene, const p_action* action) { (void)scene, (void)action; }
    // A template played on a card (the action's own, or one of its state templates).
    virtual void onTemplatePlayed(QZ_NodeShow* card, int actionId) { (void)card, (void)actionId; }
    // Hit points or rage changed by the given amount (after the limits).
    virtual void onHpChanged(QZ_NodeShow* card, int64_t delta) { (void)card, (void)delta; }
    virtual void onSpChanged(QZ_NodeShow* card, int delta) { (void)card, (void)delta; }
    virtual void onDeath(QZ_NodeShow* card) { (void)card; }
    // An assistant card took the place of the card at pos.
    virtual void onStandUp(QZ_NodeShow* card, int pos) { (void)card, (void)pos; }
    // The end ran: the remaining actions are applied and the damage is known.
    virtual void onFightOver(QZ_SceneGame* scene) { (void)scene; }
    // The end opened a result screen (its class and arguments) or left the scene ("onAllover").
    virtual void onResultOpened(QZ_SceneGame* scene, const std::string& screen) { (void)scene, (void)screen; }

private:
    static QZ_FightListener* s_current;
};
