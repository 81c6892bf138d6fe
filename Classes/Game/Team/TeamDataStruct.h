// One line-up position: the general standing there.
#pragma once

class GerData;

// TODO: stand-in of the position record; the line-up subsystem replaces it with the general and
// the eleven item slots. Holds one counted reference on its general; not copyable.
struct TeamDataStruct {
    TeamDataStruct() = default;
    ~TeamDataStruct() { setGer(nullptr); }
    TeamDataStruct(const TeamDataStruct&) = delete;
    TeamDataStruct& operator=(const TeamDataStruct&) = delete;

    GerData* getGer() const { return m_ger; }
    void setGer(GerData* ger);

private:
    GerData* m_ger = nullptr;
};
