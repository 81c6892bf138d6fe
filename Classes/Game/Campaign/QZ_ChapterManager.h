// The campaign's chapters and dungeons.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in of the chapter manager; only the current campaign dungeon, set by callers.
class QZ_ChapterManager : public engine::Ref {
public:
    static QZ_ChapterManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_ChapterManager()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    virtual uint16_t getNowDungeon() const { return m_nowDungeon; }
    virtual void setNowDungeon(uint16_t v) { m_nowDungeon = v; }

private:
    QZ_ChapterManager() = default;
    inline static QZ_ChapterManager* s_instance = nullptr;
    uint16_t m_nowDungeon = 0;
};
