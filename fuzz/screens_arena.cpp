// The screen sequence fuzzer (ScreenSequence.h) over the arena, king and emperor, one-on-one,
// three-versus-three and unrivaled screens.
#include "Game/Arena/QZ_LayerUnrivaledRank.h"
#include "ScreenSequence.h"
#include "ScreenTable.h"
#include "engine/Node.h"

QZ_SCREEN_FAMILY("RowsArena.cpp", "RowsKing.cpp", "RowsOnes.cpp", "RowsTVT.cpp", "RowsUnrivaled.cpp")

namespace screentest {

// The unrivaled ranks, which the chapter screen's rank tab shows over its scroll.
QZ_SCREEN_ROWS(fuzz_arena) = {
    {"QZ_LayerUnrivaledRank", "over a scroll", [](Ctx& c) -> engine::Node* {
         engine::Node* scroll = engine::Node::create();
         scroll->setContentSize(engine::Size(280, 360));
         c.add(scroll);
         return c.add(QZ_LayerUnrivaledRank::create(scroll->getContentSize(), scroll)); },
        "(no selectors)\n"},
};

}  // namespace screentest
