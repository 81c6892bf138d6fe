// The returning-player activity's data.
#pragma once

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the state from its replies (14002, 14006).
class QZ_OldUserReturnData : public engine::Ref {
public:
    static QZ_OldUserReturnData* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_OldUserReturnData());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    bool getIsIback() const { return m_back; }
    bool IsOpen() const { return m_open; }
    bool IsCanGetMore() const { return m_more; }
    // TODO: stand-in setter of the three flags.
    void setState(bool back, bool open, bool canGetMore) {
        m_back = back;
        m_open = open;
        m_more = canGetMore;
    }

private:
    QZ_OldUserReturnData() = default;
    inline static QZ_OldUserReturnData* s_instance = nullptr;
    bool m_back = false, m_open = false, m_more = false;
};
