// One title of the title table ("xml/title.xml").
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// A title's name, its face and card frames for male and female lords, and what it needs.
class QZ_TitleTemplete : public engine::Ref {
public:
    // Points into the member string, so it is good only until the next setTitleName or the
    // object's end; copy the text to keep it longer. The other string getters work the same way.
    const char* getTitleName() const { return m_TitleName.c_str(); }
    // Null is stored as an empty string, because assigning a null char pointer to a std::string is
    // undefined. Each string setter below keeps the same rule, so the getters never return null.
    void setTitleName(const char* v) { m_TitleName = v ? v : ""; }
    const char* getMFaceFrame() const { return m_MFaceFrame.c_str(); }
    void setMFaceFrame(const char* v) { m_MFaceFrame = v ? v : ""; }
    const char* getFFaceFrame() const { return m_FFaceFrame.c_str(); }
    void setFFaceFrame(const char* v) { m_FFaceFrame = v ? v : ""; }
    const char* getMCardFrame() const { return m_MCardFrame.c_str(); }
    void setMCardFrame(const char* v) { m_MCardFrame = v ? v : ""; }
    const char* getFCardFrame() const { return m_FCardFrame.c_str(); }
    void setFCardFrame(const char* v) { m_FCardFrame = v ? v : ""; }

    virtual int getLeveLNeed() const { return m_LeveLNeed; }
    virtual void setLeveLNeed(int v) { m_LeveLNeed = v; }
    virtual int getRankNeed() const { return m_RankNeed; }
    virtual void setRankNeed(int v) { m_RankNeed = v; }
    virtual uint8_t getTitleID() const { return m_TitleID; }
    virtual void setTitleID(uint8_t v) { m_TitleID = v; }

private:
    std::string m_TitleName;
    std::string m_MFaceFrame;
    std::string m_FFaceFrame;
    std::string m_MCardFrame;
    std::string m_FCardFrame;
    int m_LeveLNeed = 0;
    int m_RankNeed = 0;
    // Same width as the key of QZ_TitleManager's map, so ids run from 0 to 255.
    uint8_t m_TitleID = 0;
};
