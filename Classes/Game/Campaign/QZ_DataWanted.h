// The wanted missions: which generals are away on one.
#pragma once

#include <cstdint>
#include <set>

#include "engine/Ref.h"

// TODO: stand-in of the wanted-mission manager; the campaign subsystem replaces it with its
// messages and missions. Here only the busy generals the generals' sort reads.
class QZ_DataWanted : public engine::Ref {
public:
    static QZ_DataWanted* getInstance();
    static void destroyInstance();

    // True while that general is busy on a wanted mission.
    bool checkGerIsWorking(uint64_t gerUID) const { return m_working.count(gerUID) != 0; }
    // TODO: set by the mission messages; until then callers mark generals.
    void setGerWorking(uint64_t gerUID, bool working);

private:
    QZ_DataWanted() = default;
    std::set<uint64_t> m_working;
};
