// One fight of an emperor contest stage: a live bout result or a replay-list row.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Winner flag 1: the first-named fighter won; any other value: the second.
class QZ_EmperorLiveData : public engine::Ref {
public:
    // Autoreleased: a record needed later has to be retained, which the emperor manager does for
    // the current replay in setCurReplayRecord.
    static QZ_EmperorLiveData* create() { return engine::autoreleased(new QZ_EmperorLiveData()); }

    virtual uint8_t getIsWin() const { return m_isWin; }
    virtual void setIsWin(uint8_t w) { m_isWin = w; }
    virtual uint8_t getPos() const { return m_pos; }
    virtual void setPos(uint8_t p) { m_pos = p; }
    virtual uint8_t getlround() const { return m_lround; }
    virtual void setlround(uint8_t r) { m_lround = r; }
    virtual uint64_t getFightReplayUID() const { return m_replayUID; }
    virtual void setFightReplayUID(uint64_t id) { m_replayUID = id; }
    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool n) { m_isNew = n; }

    const std::string& getFirstName() const { return m_firstName; }
    void setFirstName(const std::string& name) { m_firstName = name; }
    // In a replay this name is passed to the fight scene as the attacker and the first name as the
    // defender.
    const std::string& getSecondName() const { return m_secondName; }
    void setSecondName(const std::string& name) { m_secondName = name; }
    // Worked out from the flag on each call: with names A and B, flag 1 gives A, while 2 or the
    // initial 0 gives B, so call setIsWin first. The reference points into this object and must
    // not outlive it.
    const std::string& getWinnerName() const { return m_isWin == 1 ? m_firstName : m_secondName; }

private:
    QZ_EmperorLiveData() = default;
    uint8_t m_isWin = 0;
    uint8_t m_pos = 0;
    uint8_t m_lround = 0;
    uint64_t m_replayUID = 0;
    bool m_isNew = false;
    std::string m_firstName;
    std::string m_secondName;
};
