// The charts (ranking) data.
#pragma once

// TODO: stand-in of the charts manager; only the open request is here (rankings, rewards, tasks
// and end time are missing).
class QZ_ChartsManager {
public:
    static QZ_ChartsManager* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_ChartsManager()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 15110, no fields, expecting 15110; remembers the flag.
    void cs_ranking_open(bool open);
    bool getRankingOpen() const { return m_open; }

private:
    inline static QZ_ChartsManager* s_instance = nullptr;
    bool m_open = false;
};
