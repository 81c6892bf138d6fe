// The terrace mode's data.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the terrace data; only the arrival flag of its information, set by callers.
class QZ_TerraceData : public engine::Ref {
    QZ_PROPERTY(bool, IsRecvInfo)

public:
    static QZ_TerraceData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_TerraceData()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }

private:
    QZ_TerraceData() = default;
    inline static QZ_TerraceData* s_instance = nullptr;
};
