// One encounter kind of the adventure map: a chapter record with times, costs and rewards.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Campaign/QZ_ChapterData.h"

// Made by the explorer manager from "xml/chapter/adventurelist.xml" and filled by the explore
// messages. Type is the encounter type (1 fight chapter, 2 and 3 shops, 4 and 5 collect
// encounters, 14 mysterious shop, 16 not on the map, 17 common shop); Pos the place on the
// adventure map (-1 not placed).
class QZ_ExplorerData : public QZ_ChapterData {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerData)
    QZ_ExplorerData() { m_Pos = -1; }

    // Server time at which the encounter closes; 0 when not current.
    QZ_PROPERTY(int32_t, CloseTime)
    // Server time at which a collect encounter is ripe.
    QZ_PROPERTY(int32_t, CollectEndTime)
    // 1 when the player may give the encounter up.
    QZ_PROPERTY(int32_t, Chapterisgiveup)
    // Rating, 0 to 5 stars.
    QZ_PROPERTY(int32_t, Chapterrate)
    QZ_PROPERTY(int32_t, CostType1)
    QZ_PROPERTY(int32_t, CostType2)
    QZ_PROPERTY(int32_t, CostType3)
    // Collect reward: kind (1 item, 2 general), template id, count.
    QZ_PROPERTY(uint8_t, CollectType)
    QZ_PROPERTY(uint16_t, CollectValue)
    QZ_PROPERTY(int32_t, CollectNum)
    QZ_PROPERTY(int32_t, Shop)
    QZ_PROPERTY(uint16_t, ItemID)
    QZ_PROPERTY(bool, IsCollected)
    QZ_PROPERTY(bool, NeedToShow)

public:
    // "chapter%dtype%d" with the id and the type: the name of the encounter's notifications.
    std::string getUitKey() const;

    void setChapterCard(const std::string& card) { m_chapterCard = card; }
    const std::string& getChapterCard() const { return m_chapterCard; }

private:
    std::string m_chapterCard;
};
