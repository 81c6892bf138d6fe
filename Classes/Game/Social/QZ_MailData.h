// The mail data: the player's mails and the mail reports' replays.
#pragma once

#include <cstdint>

// TODO: stand-in; the mail lists, mail reading and the other mail messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_MailData {
public:
    static QZ_MailData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MailData()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 11520: a mail report's replay (reply 11521).
    void cs_hist_replay(uint8_t table, uint64_t replayId);

private:
    inline static QZ_MailData* s_instance = nullptr;

};
