// The PvP tournament's top-eight table screen.
#pragma once

// TODO: stand-in; the table screen, its bets and reports come with the arena subsystem. Only the
// open table and its replay ask are here; the ask is counted, not sent.
class QZ_PvpTable {
public:
    // The open top-eight table, or null.
    static QZ_PvpTable* getCurrentInstance() { return s_current; }
    static void setCurrentInstance(QZ_PvpTable* table) { s_current = table; }

    // Asks for the selected top-eight report again. TODO: the request of the selected report.
    void rePlaySelectTop8Report() { ++m_replayAsks; }
    int getReplayAsks() const { return m_replayAsks; }

private:
    inline static QZ_PvpTable* s_current = nullptr;
    int m_replayAsks = 0;
};
