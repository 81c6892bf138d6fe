// What a treasure page's buttons call: the rob screen decides what to send.
#pragma once

#include <cstdint>

class QZ_NodeTreasureUint;
class SerBuffer;

class QZ_TreasureDelegate {
public:
    virtual ~QZ_TreasureDelegate() = default;
    virtual void onControlButtonClicked(QZ_NodeTreasureUint* unit) = 0;
    virtual void cs_plunder_get_target_by_compose(uint16_t composeID, bool reuse) = 0;
    virtual void sc_plunder_get_target_by_compose(SerBuffer* buffer) = 0;
};
