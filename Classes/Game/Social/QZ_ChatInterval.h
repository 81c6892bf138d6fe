// The chat's send interval of "xml/talk_interval.xml".
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// Whole seconds between two sends; 0 when the file gives none. The last "talk" row wins.
class QZ_ChatInterval : public engine::Ref {
public:
    QZ_ChatInterval();
    int32_t getInterval() const { return m_interval; }

private:
    int32_t m_interval = 0;
};
