// The gem data: gem templates and prices, the server's record of holes and inlaid gems, the gem requests.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_Property.h"
#include "Game/Item/ComposeCostTemplete.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/PreciousCostTemplete.h"
#include "Game/Item/PreciousInfo.h"
#include "Game/Item/PreciousTypeTemplete.h"
#include "Game/Item/RecastCostTemplete.h"
#include "Game/Item/RemoveCostTemplete.h"
#include "Game/Item/TemporaryEquipInfo.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;
namespace engine {
class Node;
}

// Gems are owned items of the item manager (type 34); this singleton knows what is gem-specific
// and writes the hole records into the equipment's ItemData. A 16202 replaces the whole hole
// state; 16207 and 16209 change only the equipment they name. Main thread only.
class QZ_PreciousData : public engine::Ref {
public:
    static QZ_PreciousData* getInstance();
    static void destroyInstance();

    QZ_PROPERTY(int32_t, OneKeyNum)      // gems the last compose request is to produce
    QZ_PROPERTY(int32_t, ComposeMaxLv)  // the last byte of 16202

public:
    // --- tables (false when the file cannot be read; the list stays empty)
    bool initPreciousTypeTemplete();
    bool initPreciousCostTemplete();
    bool initRemoveCostTemplete();
    bool initRecastCostTemplete();
    bool initComposeCostTemplete();

    const std::vector<PreciousInfo*>& getPreciousInfoArray() const { return preciousInfoArray; }
    const std::vector<TemporaryEquipInfo*>& getTemporaryEquipInfoArray() const { return temporaryEquipInfoArray; }
    const std::vector<PreciousTypeTemplete*>& getPreciousTypeTempleteArray() const { return preciousTypeTempleteArray; }
    const std::vector<PreciousCostTemplete*>& getPreciousCostTempleteArray() const { return preciousCostTempleteArray; }
    const std::vector<RemoveCostTemplete*>& getRemoveCostTempleteArray() const { return removeCostTempleteArray; }
    const std::vector<RecastCostTemplete*>& getRecastCostTempleteArray() const { return recastCostTempleteArray; }
    const std::vector<ComposeCostTemplete*>& getComposeCostTempleteArray() const { return composeCostTempleteArray; }

    // --- queries (linear, first match wins)
    int32_t getPreciousTypeById(uint16_t itemTypeId) const;
    int32_t getPreciousLvById(uint16_t itemTypeId) const;
    std::string getPreciousIntroById(uint16_t itemTypeId) const;
    int32_t getCostIdByTypeAndPos(int32_t costType, int32_t holePos) const;
    int32_t getCostNumByTypeAndPos(int32_t costType, int32_t holePos) const;
    int32_t getRemoveIdByLv(int32_t level) const;
    int32_t getRemoveNumByLv(int32_t level) const;
    ComposeCostTemplete* getComposeCostTempleteByLv(int32_t level) const;
    RecastCostTemplete* getRecastTemByLockNum(int32_t lockNum) const;
    bool checkPreciousIsInlaid(uint64_t gemUid) const;
    uint64_t getPreciousEquipUid(uint64_t gemUid) const;
    int32_t getEquipOpenHoleNum(uint64_t equipUid) const;
    uint16_t getHoleTypeByEquipUidAndPos(uint64_t equipUid, int32_t pos) const;
    uint64_t getInlayPreciousUidByEquipPos(uint64_t equipUid, int32_t pos) const;
    bool checkEquHasInlayPrecious(uint64_t equipUid) const;

    // --- requests (each shows the wait mask for 5 s first)
    void cs_gemstone_info();
    void cs_gemstone_punch(uint64_t equipUid, uint64_t gerUid);
    // locks[i] set: hole position i + 1 is locked and listed.
    void cs_gemstone_refresh(uint64_t equipUid, uint64_t gerUid, const bool (&locks)[ItemData::kHoleCount]);
    void cs_gemstone_down(uint64_t gemUid);
    // Exactly five gem uids; fewer sends nothing.
    void cs_gemstone_compose(const std::vector<uint64_t>& gemUids);
    void cs_gemstone_inlaid(uint64_t gemUid, uint64_t equipUid, uint8_t holePos);
    void cs_gemstone_down_onekey(uint64_t equipUid);
    // The first whole groups of five of the list.
    void cs_gemstone_compose_onekey(const engine::Array* gems);

    // --- replies (the buffer positioned after the message number)
    void onServerMsgRecv(engine::Node* sender, void* data);
    void sc_gemstone_info(SerBuffer* b);
    void sc_gemstone_punch(SerBuffer* b);
    void sc_gemstone_refresh(SerBuffer* b);
    void sc_gemstone_down(SerBuffer* b);
    void sc_gemstone_compose(SerBuffer* b);
    void sc_gemstone_inlaid(SerBuffer* b);
    void sc_gemstone_down_onekey(SerBuffer* b);

    // Every hole of every equipment closed and empty, at its position.
    void cleanEquipHoleInfo();
    // Copies the reported holes into the equipment the item manager holds.
    void copyHoleInfo();

    static const std::vector<uint16_t>& registeredNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_PreciousData"};  // counted among the managers the loading tears down
    QZ_PreciousData();
    ~QZ_PreciousData() override;

    void clearTemporary();
    // uint64 equipment uid, uint16 k, k hole entries; logs each hole when asked (16209).
    TemporaryEquipInfo* readEquipEntry(ReplyReader& r, bool logHoles);
    // A 16207 or 16209 reply: uint16 result; on 0 one equipment entry.
    uint16_t readHoleReply(SerBuffer* b, bool logHoles);
    const ItemData* equipment(uint64_t equipUid) const;

    std::vector<PreciousInfo*> preciousInfoArray;
    std::vector<TemporaryEquipInfo*> temporaryEquipInfoArray;
    std::vector<PreciousTypeTemplete*> preciousTypeTempleteArray;
    std::vector<PreciousCostTemplete*> preciousCostTempleteArray;
    std::vector<RemoveCostTemplete*> removeCostTempleteArray;
    std::vector<RecastCostTemplete*> recastCostTempleteArray;
    std::vector<ComposeCostTemplete*> composeCostTempleteArray;
};
