// The rune data: rune slots and attributes per template, rank thresholds and values, server caps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Item/RuneAttrLimit.h"
#include "Game/Item/RuneBaseConfig.h"
#include "Game/Item/p_add_attr.h"
#include "engine/Ref.h"

class SerBuffer;
namespace engine {
class Node;
}

// Runes are owned items of the item manager (type 38, runeArray); a rune's itemGerID holds the
// line-up position 1 to 9 it is set in (0 in the bag). The rune messages change those items'
// holder and rank; this singleton keeps the tables and the server's attribute totals and caps.
class QZ_RuneData : public engine::Ref {
public:
    static constexpr uint8_t kTopRank = 9;

    static QZ_RuneData* getInstance();
    static void destroyInstance();

    // --- tables (false when the file cannot be read; its maps stay empty)
    bool initRuneConfig();
    bool initRuneExpConfig();
    bool initRuneAttrConfig();

    // --- queries
    const RuneBaseConfig* getBaseConfig(uint16_t itemTypeID) const;
    uint8_t getRuneType(uint16_t itemTypeID, uint8_t which) const;
    uint64_t getRuneStoneUID(uint8_t pos, uint8_t runeType) const;
    uint16_t getExpByRank(uint8_t rank, uint8_t star) const;
    uint8_t getRankByExp(uint16_t exp, uint8_t star) const;
    int32_t getAttrValueByRank(uint16_t itemTypeID, uint8_t rank, uint8_t which) const;
    uint32_t getCurAttrAtPos(uint8_t pos, uint8_t attr) const;
    uint32_t getAttrLimit(uint8_t runeType) const;
    static std::string getRuneTypeDes(uint8_t runeType);
    static uint8_t runeTypeToAttrType(uint8_t runeType);
    bool compareRune(uint64_t a, uint64_t b) const;
    bool isBetterRuneExist(uint8_t runeType, uint64_t uid) const;
    bool checkIfCanUpToRank(uint8_t targetRank, uint64_t runeUID) const;

    // --- requests
    void cs_rune_stone();
    void cs_rune_equip(uint8_t pos, uint8_t type, uint64_t itemUID);
    void cs_rune_info();
    void cs_rune_config();

    // --- replies (the buffer positioned after the message number)
    void onServerMsgRecv(engine::Node* sender, void* data);
    void sc_rune_stone(SerBuffer* b);
    void sc_rune_equip(SerBuffer* b);
    void sc_rune_info(SerBuffer* b);
    void sc_rune_config(SerBuffer* b);

    static const std::vector<uint16_t>& registeredNumbers();

private:
    QZ_RuneData();
    ~QZ_RuneData() override;

    const std::vector<uint16_t>& expList(uint8_t star) const;

    std::map<uint16_t, RuneBaseConfig> m_baseConfig;
    std::vector<uint16_t> m_exp3, m_exp4, m_exp5;
    std::map<uint16_t, std::vector<int32_t>> m_rankValue;   // "value" by rank
    std::map<uint16_t, std::vector<int32_t>> m_rankValue1;  // "value1" by rank
    std::map<int, p_add_attr> m_posAttr;                    // by position, from 16907
    std::map<int, RuneAttrLimit> m_attrLimit;               // by rune type, from 16909
};
