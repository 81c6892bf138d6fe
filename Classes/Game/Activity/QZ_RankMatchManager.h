// What the level and power ranking managers share: the deadline, the listing end and the rows of
// the open and refresh replies.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "engine/Array.h"

// T is the manager, Unit its row class (with create(ReplyReader&)).
template <class T, class Unit>
class QZ_RankMatchManager : public QZ_ManagerSingleton<T> {
public:
    QZ_PROPERTY(uint32_t, StopTime)  // the ranking is decided here
    QZ_PROPERTY(uint32_t, EndTime)   // listed until here

public:
    engine::Array* getArray() const { return m_rows; }

protected:
    QZ_RankMatchManager(const char* name, uint16_t openReply, uint16_t refreshReply)
        : QZ_ManagerSingleton<T>(name, {openReply, refreshReply}),
          m_openReply(openReply),
          m_refreshReply(refreshReply),
          m_rows(engine::Array::create()) {
        m_rows->retain();
    }
    ~QZ_RankMatchManager() override {
        m_rows->removeAllObjects();
        m_rows->release();
    }

    // open: u32 stop time, u32 end time, u16 n, n rows; refresh: u16 n, n rows. The rows are
    // replaced once the count is read.
    void onReply(uint16_t number, SerBuffer* buffer) override {
        ReplyReader r(buffer);
        if (number == m_openReply) {
            r.u32(this->m_StopTime);
            r.u32(this->m_EndTime);
        } else if (number != m_refreshReply) {
            return;
        }
        uint16_t n = 0;
        if (!r.u16(n)) return;
        m_rows->removeAllObjects();
        for (uint32_t i : r.entries(n, Unit::kMinWireBytes)) {
            (void)i;
            Unit* row = Unit::create(r);
            if (!row) break;
            m_rows->addObject(row);
        }
    }

private:
    uint16_t m_openReply;
    uint16_t m_refreshReply;
    engine::Array* m_rows;
};
