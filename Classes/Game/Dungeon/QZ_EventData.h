// One world boss of the event dungeons.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the event dungeons' subsystem adds the boss's numbers, rankings and report. Here
// only whether the boss fight runs now, which the campaign hub reads.
class QZ_EventData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventData)
    bool init() { return true; }

    QZ_PROPERTY(bool, IsOpen)
};
