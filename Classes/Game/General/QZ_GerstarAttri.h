// One attribute a star step's template grants.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Pos: the step id it belongs to; Type 1, 2 or 3; Value -1: nothing granted at that position.
class QZ_GerstarAttri : public engine::Ref {
    QZ_PROPERTY(int, Pos)
    QZ_PROPERTY(int, Type)
    QZ_PROPERTY(int, Value)
};
