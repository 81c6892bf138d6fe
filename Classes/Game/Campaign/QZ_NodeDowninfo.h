// The dungeon popup of a normal chapter (type 0) or of an explore encounter's chapter (type 1).
#pragma once

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_DungeonPopup.h"

// Type 0 is the elite and hard popups' design on the normal set, with its own fight 10206 and
// texts. Type 1 lists an encounter's dungeons (touchable in order, a beaten one refused) with a
// reward row and, when the encounter may be given up, a give-up row; it fights with 10507/10508
// and reacts to the encounter closing (10509) and to its pass reward (10521).
class QZ_NodeDowninfo : public QZ_DungeonPopup {
public:
    static QZ_NodeDowninfo* create(QZ_ChapterData* chapter, uint8_t type);

    void onGoBattle(QZ_DungeonData* dungeon) override;
    void getReward(engine::Ref* sender) override;
    void showNextChapter(engine::Ref* sender) override;
    void goMessageBox(engine::Ref* sender) override;

    // Request 10206: u16 dungeon id (reply 10207).
    void cs_battle_challenge(uint16_t dungeonID);
    // Request 10507: u16 dungeon id (reply 10508).
    void cs_explore_challenge_encounter(uint16_t dungeonID);

protected:
    QZ_NodeDowninfo();
    bool initEncounter(QZ_ChapterData* chapter);
    bool isEncounter() const { return m_type != CampaignIds::kTypeNormal; }
    bool chapterOfType(uint8_t type) const;
    engine::Node* makeRewardRow(unsigned idx) override;
    void fillDungeonRow(TableViewCell* cell, unsigned idx) override;
    bool refreshesChapter() const override;
    bool followsTutorialPointer() const override { return true; }
    void onOtherReply(uint16_t number, SerBuffer* buffer) override;
    void onEncounterFightReply(SerBuffer* buffer);
    void onEncounterClosed(SerBuffer* buffer);
    void onEncounterRewardReply(SerBuffer* buffer);
};
