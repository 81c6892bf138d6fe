// The arena card's action player.
#pragma once

#include <map>
#include <string>

#include "Game/Fight/FightRecord.h"
#include "engine/Ref.h"

class QZ_NodeShowArena;
class QZ_SceneArena;

// TODO: stand-in of the arena action player; the arena effects, the walk, the dice animation and
// the arena buffs come with the arena subsystem. Here an action plays its state part at once
// (hit points, rage, death, stand-up, dice numbers and buff texts) and never pauses the loop.
class QZ_ArenaActionManager : public engine::Ref {
public:
    // Autoreleased. The card and the scene are not retained (the card owns the player).
    static QZ_ArenaActionManager* create(QZ_NodeShowArena* card, QZ_SceneArena* scene);

    // The card's animation, hit points and rage, then the state part. TODO: the arena effects.
    void playKillTheAnimation(p_action* action);
    void setList(p_action* action) { m_pList = action; }
    p_action* getList() const { return m_pList; }
    // The state part: death, stand-up, dice.
    void goPlay();
    void addAngryEffct() {}
    // The language text of key 70000162 + n.
    static std::string getBufDesByDiceNumber(int n);

private:
    QZ_ArenaActionManager() = default;
    QZ_NodeShowArena* m_pCard = nullptr;
    QZ_SceneArena* m_pScene = nullptr;
    p_action* m_pList = nullptr;
};
