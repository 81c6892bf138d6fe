// One mail or fight report of the mail store.
#pragma once

#include <cstdint>
#include <string>

#include "Common/ParamListParser.h"
#include "Game/Social/sMailReward.h"

struct sMailCell {
    uint64_t mailID = 0;       // unique within a tab; larger is newer
    int32_t type = 0;          // MailIds::kType...
    uint32_t roleID = 0;       // sender of a mail, opponent of a report
    std::string name;          // that player's name
    std::string content;       // literal text, used when templateID is 0
    uint32_t time = 0;         // server time of sending
    uint16_t templateID = 0;   // row of "email_content.xml"
    ParamListParser params;    // the template's parameters
    sMailReward reward;
    uint8_t reportFlags = 0;   // reports only
    uint16_t reportValue = 0;  // reports only: a number (arena) or an item type id (robbery)

    // Everything but the parameters, which empty themselves when they read a list.
    void clear() {
        mailID = 0;
        type = 0;
        roleID = 0;
        name.clear();
        content.clear();
        time = 0;
        templateID = 0;
        reward.clear();
        reportFlags = 0;
        reportValue = 0;
    }
};
