// One fight of the king contest's live list or history.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Type bits 0 to 6 are the stage level t (the stage of 2^t players, 1 the final); bit 7 is set
// when the first-named fighter won.
class QZ_KingFightUnit : public engine::Ref {
public:
    static QZ_KingFightUnit* create() { return engine::autoreleased(new QZ_KingFightUnit()); }

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    virtual uint64_t getFightReplayUID() const { return m_replayUID; }
    virtual void setFightReplayUID(uint64_t id) { m_replayUID = id; }
    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }

    const std::string& getFirstName() const { return m_firstName; }
    void setFirstName(const std::string& name) { m_firstName = name; }
    const std::string& getSecondName() const { return m_secondName; }
    void setSecondName(const std::string& name) { m_secondName = name; }

    uint8_t getLevel() const { return m_type & 0x7f; }
    bool firstWon() const { return (m_type & 0x80) != 0; }
    const std::string& getWinnerName() const { return firstWon() ? m_firstName : m_secondName; }

    // 2^k for k in 0..30, else 0: the players and matches of a stage from a 7-bit level.
    static int32_t twoToThe(int k) { return k >= 0 && k <= 30 ? (int32_t{1} << k) : 0; }

private:
    QZ_KingFightUnit() = default;
    uint8_t m_type = 0;
    uint64_t m_replayUID = 0;
    bool m_isNew = false;
    std::string m_firstName;
    std::string m_secondName;
};
