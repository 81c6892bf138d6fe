// The generals' manager: templates and tables, the player's generals, formulas and names.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "Game/General/GerData.h"
#include "Game/General/GerLetterData.h"
#include "Game/General/GerLetterExData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GerUniqueSkillConfig.h"
#include "Game/General/QZ_GerQualityCostSpecialTemplete.h"
#include "Game/General/QZ_GerQualityCostTemplete.h"
#include "Game/General/p_ger_other_view.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

// Process-wide, created on first use (reads its tables, registers its replies) and destroyed when
// the player leaves the game. Keeps the owned generals (GerData, retained) in display order in
// step with the server, and gives every screen the display name of a general. Main thread only.
class QZ_GerManager : public engine::Ref {
public:
    static constexpr int kMaxLevel = 250;
    // A display name holds at most this many bytes (a caller's buffer has one more).
    static constexpr size_t kNameBytes = 63;

    static QZ_GerManager* getInstance();
    static void destroyInstance();
    static bool exists();

    virtual uint16_t getGerLetterMaxLevel() const { return m_letterMaxLevel; }
    virtual void setGerLetterMaxLevel(uint16_t v) { m_letterMaxLevel = v; }
    virtual bool getGerNew() const { return m_gerNew; }
    virtual void setGerNew(bool v) { m_gerNew = v; }

    // --- tables (each loader: false when its file cannot be read; nothing stored then)
    bool initTemplete();
    bool initGerUniqueSkillConfig();
    bool initQualityCost();
    bool initExp();
    bool initGodCost();
    bool initGerLetter();
    bool initGerLetter2();

    // --- lookups
    GerTemplete* getGerTempleteByID(uint16_t typeID) const;
    const std::map<uint16_t, GerTemplete*>& getGerTempleteMap() const { return m_templates; }
    // Adds one template row (retained) unless its type id already has one: the first row wins,
    // as in the table.
    void addGerTemplete(GerTemplete* row);
    engine::Array* getGerDataArray() const { return m_gers; }
    GerData* getGerDataByUID(unsigned long long uid) const;
    bool removeGerByUID(unsigned long long uid);
    uint64_t getExpByLevel(int level) const;
    uint16_t calLevelByExp(uint64_t exp) const;
    static int32_t calGerAttack(int32_t baseAttack, uint16_t level, uint16_t rank);
    static int64_t calGerHP(int64_t baseHP, uint16_t level, uint16_t rank);
    int64_t calEatExpByUID(unsigned long long uid) const;
    // What a food general of that template star and experience gives, before truncation.
    static double eatValue(int star, uint64_t exp);
    int getGerNumByType(uint16_t typeID) const;
    const GerUniqueSkillConfig* getGerUniqueSkillConfig(uint16_t typeID) const;
    // Every configured type's unique skill, in ascending type order.
    const std::map<uint16_t, GerUniqueSkillConfig>& getGerUniqueSkillMap() const { return m_uniqueSkills; }
    bool isGerUniqueSkillActive(uint16_t typeID) const;
    const p_ger_other_view* getOtherRoleGerStatus(uint32_t roleID, uint16_t gerType) const;
    bool isOtherRoleGerUniqueSkillActive(uint32_t roleID, uint16_t gerType) const;
    const GerLetterData* getGerLetterData(uint16_t typeID, uint16_t letterLevel) const;
    const GerLetterData* getGerLetterDataByUID(unsigned long long uid) const;
    const GerLetterExData* getGerLetterExData(uint16_t typeID, uint16_t letterLevel) const;
    const GerLetterExData* getGerLetterExDataByUID(unsigned long long uid) const;
    bool checkInSell(unsigned long long uid) const;

    // Rows of "xml/ger_rank.xml" (QZ_GerQualityCostTemplete) and "xml/ger_rank_god.xml"
    // (QZ_GerQualityCostSpecialTemplete), in file order.
    engine::Array* getQualityCostArray() const { return m_qualityCosts; }
    engine::Array* getGodCostArray() const { return m_godCosts; }
    // The first row of that star and rank, or none.
    QZ_GerQualityCostTemplete* getQualityCost(uint8_t star, uint16_t quality) const;
    // The special cost of that id, or none.
    QZ_GerQualityCostSpecialTemplete* getGodCostByID(uint16_t costID) const;
    const std::map<uint16_t, std::map<uint16_t, GerLetterData>>& getGerLetterMap() const { return m_letters; }
    const std::map<uint16_t, std::map<uint16_t, GerLetterExData>>& getGerLetterExMap() const { return m_letterRanks; }
    // The generals offered in the last feed request, and whether its reply is still due.
    engine::Array* getEatArray() const { return m_eatList; }
    bool isEating() const { return m_eating; }

    // --- display names (a caller's buffer holds kNameBytes + 1)
    char* getGerRealName(uint16_t typeID, uint16_t rank) const;  // new[]; the caller delete[]s it
    char* getGerRealName(char* out, unsigned long long uid) const;
    char* getGerRealNameNoSpace(char* out, unsigned long long uid) const;
    char* getGerRealNameWithType(char* out, uint16_t typeID) const;

    // --- display order
    void sortGerDataArray();
    void willSortGerDataArray();
    void delaySortGerDataArray(float dt);

    // --- sale marks
    void clearGerForSell();
    void removeGerAfterSell();

    // --- requests
    void cs_ger_info();
    void cs_ger_letter_get_info();
    void cs_ger_sell();
    void cs_ger_eat(unsigned long long targetUID, engine::Array* generals);
    void cs_ger_up_rank(unsigned long long targetUID, unsigned long long costUID);

    // --- replies
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_ger_info(SerBuffer* b);
    void sc_ger_info2(SerBuffer* b);
    void sc_ger_new(SerBuffer* b);
    void sc_ger_update(SerBuffer* b);
    void sc_ger_update_exp(SerBuffer* b);
    void sc_ger_del(SerBuffer* b);
    void sc_ger_sell(SerBuffer* b);
    void sc_ger_eat(SerBuffer* b);
    void sc_ger_up_rank(SerBuffer* b);
    void sc_ger_other_info(SerBuffer* b);
    void sc_ger_letter_get_info(SerBuffer* b);

    // The reply numbers registered at construction.
    static const std::vector<uint16_t>& replyNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_GerManager"};  // counted among the managers the loading tears down
    QZ_GerManager();
    ~QZ_GerManager() override;
    // One general record into a new GerData (the caller's reference); none when cut.
    GerData* readGerRecord(ReplyReader& r) const;
    // Attack and HP from the template when the HP read was 0 or less.
    void deriveAttackAndHP(GerData* ger) const;
    // The title-prefixed name of an owned general.
    char* writeOwnedName(char* out, unsigned long long uid) const;

    uint16_t m_letterMaxLevel = 0;
    bool m_gerNew = false;
    bool m_eating = false;
    std::map<uint16_t, GerTemplete*> m_templates;  // owned
    engine::Array* m_gers;
    engine::Array* m_eatList;
    engine::Array* m_qualityCosts;
    engine::Array* m_godCosts;
    std::map<uint16_t, std::map<uint16_t, GerLetterData>> m_letters;
    std::map<uint16_t, std::map<uint16_t, GerLetterExData>> m_letterRanks;
    std::map<uint16_t, GerUniqueSkillConfig> m_uniqueSkills;
    std::map<uint32_t, std::map<uint16_t, p_ger_other_view>> m_otherRoles;
    uint64_t m_expCurve[kMaxLevel + 1] = {};
    // Scratch of sortGerDataArray (packed keys with their generals), kept for its capacity.
    std::vector<std::pair<uint64_t, GerData*>> m_sortKeys;
    // The first owned general of a uid, or none (no log); constant time through the uid index.
    GerData* findGer(uint64_t uid) const;
    // Makes the uid index again from the list when the list changed since it was made.
    void refreshUidIndex() const;
    // The index is made from the list as it stands now (after a change the manager made itself
    // and applied to the index too).
    void markUidIndexCurrent() const { m_uidIndexVersion = m_gers->version(); }
    bool uidIndexCurrent() const { return m_uidIndexVersion == m_gers->version(); }

    // uid -> the first owned general of that uid in list order. Every add, removal or reorder of
    // the list moves its version on; the index follows at the next look-up, or at once for the
    // manager's own removals and sorts, which keep it in step without a rebuild.
    mutable std::unordered_map<uint64_t, GerData*> m_uidIndex;
    mutable unsigned long m_uidIndexVersion = ~0ul;
    mutable bool m_uidIndexHasDuplicates = false;
};
