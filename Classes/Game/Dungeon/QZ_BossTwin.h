// What tells the two world-boss panels apart: record, message block, layouts, texts and kinds.
#pragma once

#include <cstdint>

// One constant of each panel class (QZ_NodeHuLao::kTwin, QZ_NodeNanMan::kTwin).
struct QZ_BossTwin {
    int record;          // index of the event list, also the report kind
    uint16_t block;      // 11200 or 12400
    const char* mainLayout;
    const char* bossLayout;
    const char* buffNodeLayout;
    const char* buffPopupLayout;
    const char* reinforcementLayout;  // none: the reinforcement button does nothing
    const char* autoKey;              // settings key of the auto fight
    bool buffButtonClosesPopup;       // the buff button while its popup is open
    int noticeSubtype;                // the shortage warning of 11206 result 2, kind 1
    const char* reviveRefusedText;    // revive result 3
    float autoFightWait;              // the timed message after the revive countdown
    int taskKind;
    int achievementKind;
    uint8_t fightType;
    const char* killedText;           // round over, boss killed (amount, second, first)
    const char* notKilledText;

    uint16_t number(uint16_t offset) const { return static_cast<uint16_t>(block + offset); }
};
