// The action player of one fighter card: special effect, walk, the card's animation, effect
// layouts, sounds, state follow-ups, hit points, rage, damage numbers, buffs and the walk back.
#pragma once

#include <map>
#include <string>

#include "Game/Fight/FightRecord.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class LayoutAnimationManager;
class Node;
}  // namespace engine
class QZ_Action;
class QZ_NodeShow;
class QZ_SceneGame;

// The card owns its player; the player holds the card and the scene without retaining them (the
// card clears them with detach() when it goes). While a special effect or a walk runs, the player
// has paused the scene's playback loop (waiting) and restarts it in goReStart.
class QZ_ActionManager : public engine::Ref {
public:
    QZ_ActionManager(QZ_NodeShow* card, QZ_SceneGame* scene);
    ~QZ_ActionManager() override;
    void detach();

    // Entry from QZ_NodeShow::startAction.
    void playKillTheAnimation(p_action* action);
    void moveToEnemy();
    void goReStart();
    void goPlay();
    void AttackactionOver(QZ_Action* templete);
    // One effect layout on the field from `from` to `to` (field space); type 1 flies.
    void effect(const std::string& name, const engine::Point& from, const engine::Point& to, float startDelay,
                float duration, bool flip, int type);
    // The walk target in the space of the actor's position node's parent; false for no walk.
    bool getMovePosBySelectType(engine::Point& out);

    void addReelEffct();
    void delReelEffect();
    void addAngryEffct();
    void delAngryffect();
    void addInvincibleBuff();
    void removeInvincibleBuff();
    void addDamageDecBuff();
    void removeDamageDecBuff();
    void addPeriDebuff1();
    void addPeriDebuff2();
    void addPeriDebuff3();
    void addPeriDebuff4();
    void removePeriDebuff();
    void stopEmit(engine::Node* node);
    void removeNodeAndCleanUp(engine::Node* node);

    // A layout through the shared file cache (".ccbi" appended when missing); none, logged, when
    // the file cannot be read or built. The animation manager is retained into *manager when asked.
    static engine::Node* readFileNode(const std::string& name, engine::LayoutAnimationManager** manager = nullptr);
    static void puargeCache();

    p_action* getList() const { return m_pList; }
    void setList(p_action* action) { m_pList = action; }
    // While settling (the end of the fight applied the action's hit points and rage), goPlay shows
    // the state part only: no second change and no damage number.
    void setSettling(bool settling) { m_settling = settling; }
    bool isWaiting() const { return m_waiting; }
    bool isDead() const { return m_isDead; }
    bool hasMoved() const { return m_moved; }

private:
    void attack();
    void playState(int templateId);
    void showDamage();
    void changeRage();
    void die();
    void walkBack();
    // The actor's place on the field, and the centres of the sides.
    engine::Point actorPointInField(bool atHome) const;
    engine::Point cardPointInField(const QZ_NodeShow* card) const;
    engine::Point sideCentreInField(int type) const;
    QZ_NodeShow* targetCard(int pos) const;
    void addEffectOnParent(const char* file, int tag, int z);
    void addBuff(const char* file, int tag);
    void removeTaggedFromCard(int tag);
    void removeTaggedFromParent(int tag);
    engine::Node* positionNode() const;
    int actionId() const;

    QZ_NodeShow* m_pCard;
    QZ_SceneGame* m_pScene;
    p_action* m_pList = nullptr;
    bool m_isDead = false;
    bool m_deathEffect = false;
    bool m_hasHomePos = false;
    engine::Point m_homePos;
    bool m_moved = false;
    bool m_waiting = false;
    bool m_settling = false;

    static std::map<std::string, std::string> s_layoutFileCache;
};
