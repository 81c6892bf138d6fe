// The arena card's action player: one action of an arena fight record shown on its card and next
// to it (animation, effects, dice throw, buff marks, stun, damage numbers, hit points, anger and
// death), pausing the scene's action clock while a special effect plays.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Fight/FightRecord.h"
#include "engine/Geometry.h"
#include "engine/MemberAssigner.h"
#include "engine/Ref.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine
class QZ_Action;
struct QZ_ActionEffect;
class QZ_NodeShowArena;
class QZ_SceneArena;

// Made by its card and held by it; the card and the scene are not retained. The member hook binds
// "m_pDice1".."4" (sprites) and "m_pDiceDes1".."4" (labels) of action 228's dice layout. Effect
// layouts are read once per name into a process-wide cache and built from its bytes.
class QZ_ArenaActionManager : public engine::Ref, public engine::MemberAssigner {
public:
    static constexpr int kDice = 4;
    static constexpr int kTagDiceLayout = 10000228;
    static constexpr int kActionDice = 228;
    static constexpr int kActionRemoveBuff = 238;
    static constexpr int kActionWin = 239;
    static constexpr int kActionLose = 240;
    static constexpr int kZAvatarEffect = 4;
    static constexpr int kZEffect = 5;
    static constexpr int kMaxTargets = 6;
    static constexpr float kBossScale = 1.875f;

    // Autoreleased; resets the class-wide battle result.
    static QZ_ArenaActionManager* create(QZ_NodeShowArena* card, QZ_SceneArena* scene);
    ~QZ_ArenaActionManager() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Stores the action, plays its special effect when the chance says so, then goPlay.
    void playKillTheAnimation(p_action* action);
    void setList(p_action* action) { m_pList = action; }
    p_action* getList() const { return m_pList; }
    // While settling (the fight's end applied the action's hit points and anger), goPlay shows the
    // lasting state only: no second change and no damage number.
    void setSettling(bool settling) { m_settling = settling; }
    void goPlay();
    // One template of the current action: the animation and its effects.
    void AttackactionOver(QZ_Action* templete);
    void addAngryEffct() {}

    // The language text of key 70000162 + n.
    static std::string getBufDesByDiceNumber(int n);
    // A value die's face: 1 up to 4, value - 4 from 5 to 10, 6 from 11.
    static int convertToStandardDicnumber(int value);
    static bool isAvatarAction(int id);
    // The cached bytes of a layout file ("ccbfiles/" put before a bare name, ".ccbi" after a name
    // without it); none for an empty path or a file that cannot be read.
    static const std::string* readFileNode(const char* path);
    static void purgeLayoutCache();
    static size_t getLayoutCacheSize() { return m_pLayoutCache.size(); }
    // 0 while the fight is undecided, 1 after action 239, 2 after action 240.
    static int getBattleResult() { return m_nBattleResult; }

    int getDiceSum() const { return m_diceSum; }
    const std::map<int, bool>& getDiceBuffs() const { return m_diceBuffs; }
    bool isPaused() const { return m_paused; }
    bool isDead() const { return m_dead; }
    engine::Sprite* getDice(int i) const { return i >= 0 && i < kDice ? m_pDice[i] : nullptr; }
    engine::LabelTTF* getDiceDes(int i) const { return i >= 0 && i < kDice ? m_pDiceDes[i] : nullptr; }

private:
    QZ_ArenaActionManager() = default;
    // The special effect's end: the clock and the touch come back unless the fight has ended,
    // then the action it was started for is played.
    void continuation();
    void showDiceBuffs();
    void showDice();
    void releaseDice();
    // A node built from the cached layout with this player as owner; none, logged, on failure.
    engine::Node* buildNode(const std::string& file);
    engine::Node* effect(const QZ_ActionEffect* e, const engine::Point& at, int z);
    void effectOver(engine::Node* node);
    void placeEffects(const QZ_ActionEffect* e, const engine::Point& offset, bool avatar);
    void hideUnder(engine::Node* effectNode, QZ_NodeShowArena* card);
    QZ_NodeShowArena* targetCard(int pos) const;
    engine::Node* holder() const;
    void addBuffMark(const char* file, int tag);
    void removeCardChild(int tag);
    void addReelMark();
    void removeHolderChildren(int tag);
    void showDamage();
    int currentId() const;

    QZ_NodeShowArena* m_pCard = nullptr;
    QZ_SceneArena* m_pScene = nullptr;
    bool m_dead = false;
    bool m_dying = false;
    bool m_positionRemembered = false;
    engine::Point m_position;
    bool m_paused = false;
    bool m_settling = false;
    // Effect nodes (retained) that hide a card until they end.
    std::map<engine::Node*, QZ_NodeShowArena*> m_hiddenCards;
    int m_diceSum = 0;
    std::map<int, bool> m_diceBuffs;
    engine::Sprite* m_pDice[kDice] = {};
    engine::LabelTTF* m_pDiceDes[kDice] = {};
    p_action* m_pList = nullptr;
    // The action a special effect holds back until its continuation.
    p_action* m_pHeld = nullptr;
    const char* m_animationOverride = nullptr;

    static int m_nBattleResult;
    static std::map<std::string, std::string> m_pLayoutCache;
};
