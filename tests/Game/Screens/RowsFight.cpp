// Rows of battle playback (Classes/Game/Fight).
#include "Common/SerBuffer.h"
#include "Game/Fight/BuffEffect.h"
#include "Game/Fight/QZ_LayerResultRepLay.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeReplayGerUnite.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "ScreenTable.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace screentest {
namespace {

// Decodes a packed record instead of filling sc_fight by hand, so the scene plays data in the
// shape the parser leaves it. The buffer and the parser are locals, so the returned fight must not
// point into either.
sc_fight* normalFight() {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, testsupport::smallFight().body());
    QZ_NetStructFight parser(0, 0, nullptr, 0, 0, 0, 0);
    sc_fight* fight = parser.sc_fight_request(&buffer);
    // Set after parsing, so this value wins over whatever the parser left: 1 for this fight, 17
    // for the arena one.
    fight->fightType = 1;
    return fight;
}

// The arena twin of normalFight. arenaBody() and sc_arena_fight() belong together as body() and
// sc_fight_request() do; crossing them would feed a parser the wrong body.
sc_fight* arenaFight() {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, testsupport::smallFight().arenaBody());
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_arena_fight(&buffer);
    fight->fightType = 17;
    return fight;
}

// The first node of that class below the node, depth first.
template <class T>
T* firstBelow(engine::Node* node) {
    // Lets callers pass the result of c.run straight in: a null scene gives a null node.
    if (!node) return nullptr;
    // The node itself is tested before its children, and the cast also accepts classes derived
    // from T.
    if (auto* t = dynamic_cast<T*>(node)) return t;
    // Children are searched in order, each to its full depth: a match deep under the first child
    // beats the second child itself. The static_cast relies on the child array holding nodes only.
    for (engine::Ref* r : *node->getChildren())
        if (T* t = firstBelow<T>(static_cast<engine::Node*>(r))) return t;
    return nullptr;
}

}  // namespace

// The playback rows start a whole scene with c.run, while the small effects are put up alone with
// c.add.
QZ_SCREEN_ROWS(fight) = {
    {"QZ_SceneGame", "", [](Ctx& c) { return c.run(QZ_SceneGame::scene(normalFight())); },
        "goMainMenu: hidden\n"
        "onSpeedUpClick: ran\n", 0.5f},
    {"QZ_SceneArena", "", [](Ctx& c) { return c.run(QZ_SceneArena::scene(arenaFight())); },
        "goMainMenu: ran\n"
        "onSpeedUpClick: ran\n", 0.5f},
    {"QZ_NodeShow", "", [](Ctx& c) -> engine::Node* {
         // The node is found inside the running fight, not created here, so it has the state the
         // scene gave it.
         return firstBelow<QZ_NodeShow>(c.run(QZ_SceneGame::scene(normalFight()))); },
        "(no selectors)\n", 0.5f},
    {"QZ_NodeShowArena", "", [](Ctx& c) -> engine::Node* {
         return firstBelow<QZ_NodeShowArena>(c.run(QZ_SceneArena::scene(arenaFight()))); },
        "(no selectors)\n", 0.5f},
    {"QZ_LayerResultRepLay", "", [](Ctx& c) -> engine::Node* {
         // The result popup needs the game layer it reports to, so a fight is started and its
         // layer looked up. If none is found the popup is not created.
         QZ_SceneGame* game = firstBelow<QZ_SceneGame>(c.run(QZ_SceneGame::scene(normalFight())));
         return game ? c.add(QZ_LayerResultRepLay::create(game)) : nullptr; },
        "onReplayClicked: -QZ_LayerResultRepLay\n"
        "onBackClicked: -QZ_SceneGame, -QZ_LayerResultRepLay, scene none\n", 0.5f},
    {"QZ_NodeReplayGerUnite", "", [](Ctx& c) { return c.add(QZ_NodeReplayGerUnite::create(1001, 1, 10, false)); },
        "(no selectors)\n"},
    {"QZ_NodeDamage", "", [](Ctx& c) { return c.add(QZ_NodeDamage::create(300, true)); },
        "(no selectors)\n", 0.2f},
    {"BuffEffect", "", [](Ctx& c) { return c.add(BuffEffect::create("efc_debuff_01.ccbi")); },
        "(no selectors)\n", 0.2f},
};

// Names that have no row of their own, each with the reason.
QZ_SCREEN_OMISSIONS(fight) = {
    {"QZ_ActionManager", "plays the fight's effect layouts on the cards; no screen of its own, run by the fight scene's rows"},
    {"FightNodes", "the fight's layout-reading helpers; not a class"},
};

}  // namespace screentest
