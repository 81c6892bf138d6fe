// The gallery's data: eight fixed catalogue lists and the ids the player has collected.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/General/QZ_PicShow.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

// Created by the loading (which asks for both collected lists), destroyed on leaving the game.
// Kinds 0-3 are the generals of Wei, Shu, Wu and the others, 4-7 weapons, armour, horses and
// treasures; the collected lists are of list type 1 (generals) and 2 (equipment). Main thread only.
class QZ_DataShowPic : public engine::Ref {
public:
    static constexpr int kKinds = 8;
    enum ListType : uint8_t { kCollectedGenerals = 1, kCollectedEquipment = 2 };

    static QZ_DataShowPic* getInstance();
    static void destroyInstance();

    // The catalogue list of a kind (QZ_PicShow), or none outside 0 ... 7.
    engine::Array* getPicArrayByKind(int kind) const;
    engine::Array* getCollectedGerArray() const { return m_collectedGers; }
    engine::Array* getCollectedEquipArray() const { return m_collectedEquips; }
    // The table file of a kind.
    static const char* tableOfKind(int kind);

    void cs_gather_get_list(uint8_t type);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_gather_get_list(SerBuffer* b);
    void sc_gather_new(SerBuffer* b);

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_DataShowPic"};  // counted among the managers the loading tears down
    QZ_DataShowPic();
    ~QZ_DataShowPic() override;
    void readTable(int kind);
    // u8 list type, u16 count, count u16 ids, appended to that list (emptied first when asked).
    void readIds(ReplyReader& r, bool replace);

    engine::Array* m_kinds[kKinds];
    engine::Array* m_collectedGers;
    engine::Array* m_collectedEquips;
};
