// One chapter of the campaign.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in with the id and the name the banner reads; the campaign's record has every column
// of the chapter table.
class QZ_ChapterData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ChapterData)
    bool init() { return true; }

    uint16_t getID() const { return m_id; }
    void setID(uint16_t id) { m_id = id; }

    std::string name;

private:
    uint16_t m_id = 0;
};
