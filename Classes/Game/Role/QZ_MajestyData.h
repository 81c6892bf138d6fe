// The lord's talent (majesty) data the header reads.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the majesty data; the talent work fills it from 15402 and "xml/pic_level.xml".
// Here the chosen page, the pages' positions and the head pictures, set by callers.
class QZ_MajestyData : public engine::Ref {
public:
    static QZ_MajestyData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MajestyData()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    // The chosen talent page, 0 when none.
    uint32_t getCurrentChooseId() const { return m_chosen; }
    void setCurrentChooseId(uint32_t id) { m_chosen = id; }
    // The position of a page; -1 when unknown.
    int getTalentPosById(uint32_t id) const {
        auto it = m_positions.find(id);
        return it == m_positions.end() ? -1 : it->second;
    }
    void setTalentPos(uint32_t id, int pos) { m_positions[id] = pos; }
    // The head picture of an id ("" when unknown).
    std::string getPicById(int id) const {
        auto it = m_pictures.find(id);
        return it == m_pictures.end() ? std::string() : it->second;
    }
    void setPic(int id, const std::string& path) { m_pictures[id] = path; }

private:
    QZ_MajestyData() = default;
    inline static QZ_MajestyData* s_instance = nullptr;
    uint32_t m_chosen = 0;
    std::map<uint32_t, int> m_positions;
    std::map<int, std::string> m_pictures;
};
