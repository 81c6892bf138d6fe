// One fight of a cross-server contest match.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// isAtkWin is 1 when the fight counted for the match's role one.
class QZ_OnesReplayUint : public engine::Ref {
public:
    static QZ_OnesReplayUint* create() { return engine::autoreleased(new QZ_OnesReplayUint()); }

    virtual uint64_t getRelayID() const { return m_relayID; }
    virtual void setRelayID(uint64_t id) { m_relayID = id; }
    virtual uint8_t getIsAtkWin() const { return m_isAtkWin; }
    virtual void setIsAtkWin(uint8_t win) { m_isAtkWin = win; }

private:
    QZ_OnesReplayUint() = default;
    uint64_t m_relayID = 0;
    uint8_t m_isAtkWin = 0;
};
