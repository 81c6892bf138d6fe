// One fight of the guild war, as reports and fighter histories list it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class ReplyReader;

// result 2 selects the first of two texts or marks, every other value the second. The three
// names start as " " (one blank).
class QZ_UnionFighteRecord : public engine::Ref {
public:
    // Autoreleased, read from a fight record entry.
    static QZ_UnionFighteRecord* create(ReplyReader& reader);

    QZ_PROPERTY(uint8_t, WinStar)
    QZ_PROPERTY(uint8_t, Result)
    QZ_PROPERTY(uint64_t, RecordUID)
    QZ_PROPERTY(uint32_t, AttackRoleID)
    QZ_PROPERTY(uint32_t, DefenderRoleID)

public:
    std::string attackerName = " ";
    std::string defenderName = " ";
    std::string resultName = " ";

    // The fight record entry of 13516, 13522 and 13523: u8 winStar, u8 result, string attacker
    // name, string defender name, string result name, u64 recordUID, u32 attacker role id, u32
    // defender role id. An empty string leaves its name as it was; a cut entry changes only what
    // it reached.
    void read(ReplyReader& reader);
};
