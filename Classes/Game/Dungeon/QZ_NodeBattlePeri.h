// The peri of one side of a fight: one of three peri pictures.
#pragma once

#include "engine/Node.h"

// TODO: stand-in; the pictures and their animation come with the boss dungeons. It keeps the id of
// the picture shown (10001, 10002 or 10003; other ids show nothing).
class QZ_NodeBattlePeri : public engine::Node {
public:
    ENGINE_CREATE_FUNC(QZ_NodeBattlePeri)
    void showPeriPic(int id) {
        if (id >= 10001 && id <= 10003) m_shown = id;
    }
    // 0 while nothing is shown.
    int getShownPeri() const { return m_shown; }

private:
    int m_shown = 0;
};
