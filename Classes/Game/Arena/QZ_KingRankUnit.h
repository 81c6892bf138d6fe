// One row of the king contest's ranking.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Partial scores are -1 when the row did not carry them.
class QZ_KingRankUnit : public engine::Ref {
public:
    // The object comes back autoreleased, so a caller that keeps it must retain it or put it in a
    // container that does.
    static QZ_KingRankUnit* create() { return engine::autoreleased(new QZ_KingRankUnit()); }

    // The total is stored on its own and not summed from the partial scores, so setting one leaves
    // the other as it was.
    virtual uint32_t getToatlScore() const { return m_total; }
    virtual void setToatlScore(uint32_t score) { m_total = score; }
    virtual int16_t getScore1() const { return m_score[0]; }
    virtual void setScore1(int16_t score) { m_score[0] = score; }
    virtual int16_t getScore2() const { return m_score[1]; }
    virtual void setScore2(int16_t score) { m_score[1] = score; }
    virtual int16_t getScore3() const { return m_score[2]; }
    virtual void setScore3(int16_t score) { m_score[2] = score; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    QZ_KingRankUnit() = default;
    uint32_t m_total = 0;
    // Signed, so that -1 stays distinct from a real score of 0.
    int16_t m_score[3] = {-1, -1, -1};
    std::string m_name;
};
