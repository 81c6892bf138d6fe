// The mail list screen of one mail table (the PvP and plunder report lists among them).
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the mail subsystem builds the list; it logs its class and keeps the table
// it shows (4: the PvP reports, 5: the plunder reports).
class QZ_MailList : public QZ_PlaceholderWindow {
public:
    static QZ_MailList* create() { return make<QZ_MailList>("QZ_MailList"); }
    uint8_t getCurrentTable() const { return m_table; }
    void setCurrentTable(uint8_t table) {
        m_table = table;
        dirty();
    }

private:
    uint8_t m_table = 0;
};
