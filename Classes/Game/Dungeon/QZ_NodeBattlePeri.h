// The peri of one side of a fight: one of three peri pictures.
#pragma once

#include "Game/Dungeon/QZ_NodePeri.h"

// Layout "ccbfiles/obj_treeace_attack.ccbi"; 10001 shows "m_pSpritePeri2", 10002 "m_pSpritePeri3",
// 10003 "m_pSpritePeri1"; other ids show nothing.
class QZ_NodeBattlePeri : public QZ_NodePeri {
public:
    static constexpr const char* kBattleLayout = "ccbfiles/obj_treeace_attack.ccbi";
    static QZ_NodeBattlePeri* create();

protected:
    QZ_NodeBattlePeri() = default;
    const char* layoutFile() const override { return kBattleLayout; }
    int spriteOf(int id) const override;
};
