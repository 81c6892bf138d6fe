// One destiny (bond) of a general.
#pragma once

#include "engine/Ref.h"

// TODO: stand-in of the destiny record; the generals' subsystem gives it its table row.
class QZ_DestinyData : public engine::Ref {};
