/*
 * Lists the dungeons of a normal chapter or of an encounter in one popup, starts their fights and
 * applies the server's answers. For a normal chapter most overrides hand over to QZ_DungeonPopup;
 * for an encounter they build their own rows and send their own requests. A fight runs from
 * onGoBattle, which snapshots the player's state, to the request and then to the reply, whose
 * parser needs that snapshot. Encounter replies arrive through onOtherReply, so each number must
 * have been listened for first.
 */
#include "Game/Campaign/QZ_NodeDowninfo.h"

#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using namespace CampaignIds;
using CampaignText::text;

namespace {
// The values are matched to the fields of Texts by position, so an entry added or moved here must
// follow the order of the fields there.
const QZ_DungeonPopup::Texts kTexts{kFightNormalRequest,
                                    "10000572",
                                    "30000191",
                                    "30000188",
                                    "30000189",
                                    "30000190",
                                    "30000763",
                                    "30000764",
                                    "30000273",
                                    {"10000574", "10000575", "10000576", "10000577", "10000288", "10000279"}};
// Value ids under which onEncounterRewardReply lists the coin, gold and reputation amounts.
constexpr uint16_t kCoinID = 21100, kGoldID = 21101, kReputationID = 21102;
}  // namespace

QZ_NodeDowninfo::QZ_NodeDowninfo() : QZ_DungeonPopup(kTexts, QZ_ChapterManager::kNormal) {}

QZ_NodeDowninfo* QZ_NodeDowninfo::create(QZ_ChapterData* chapter, uint8_t type) {
    auto* popup = new QZ_NodeDowninfo();
    bool ok = type == kTypeNormal ? popup->init(chapter, type) : popup->initEncounter(chapter);
    // Written again after init, because initEncounter stores kTypeEncounter whatever type was
    // asked for.
    if (ok) popup->m_type = type;
    return engine::autoreleasedIfInit(popup, ok);
}

// False without a chapter too, so after the pass reward has cleared the chapter the popup counts
// as neither kind here, while isEncounter() still goes by m_type.
bool QZ_NodeDowninfo::chapterOfType(uint8_t type) const { return m_chapter && m_chapter->getType() == type; }

bool QZ_NodeDowninfo::refreshesChapter() const { return chapterOfType(kTypeNormal); }

// Rows: the dungeons, the reward row, and the give-up row when the encounter may be given up.
bool QZ_NodeDowninfo::initEncounter(QZ_ChapterData* chapter) {
    if (!QZ_LayerWindow::init()) return false;
    setChapterData(chapter);
    // Set before the list is built: fillDungeonRow and makeRewardRow choose their branch by
    // isEncounter(), and create() writes the type only after this method returns.
    m_type = kTypeEncounter;
    m_storedLevel = QZ_RoleData::getInstance()->getLevel();
    // This row is built only to be measured and is not added to the popup.
    if (QZ_NodeDungeonUnit* measure = QZ_NodeDungeonUnit::create(nullptr, kTypeEncounter))
        m_rowSize = measure->getCellSize();
    // Both numbers are listened for from the start: the closing is pushed without a request, and
    // getReward sends its request without registering.
    listen(kEncounterRewardReply);
    listen(kEncounterClosedPush);
    if (engine::Node* root = QZ_LayoutFile::readInto(nullptr, kEncounterListLayout, this)) addChild(root, 1);
    // Without a chapter the popup is still valid, but has no list.
    if (!chapter) return true;
    m_chapterID = chapter->getID();
    setDungeons(QZ_ExplorerManager::getInstance()->getDungeonArrayByChapterID(m_chapterID));
    unsigned n = m_dungeons ? m_dungeons->count() : 0;
    auto* record = dynamic_cast<QZ_ExplorerData*>(chapter);
    // With 3 dungeons this gives 4 rows when the record forbids giving up and 5 when it allows it.
    // makeRewardRow counts the same way, so the two must change together.
    m_rowCount = record && record->getChapterisgiveup() == 0 ? n + 1 : n + 2;
    buildList(2);
    if (m_pChapterText) m_pChapterText->setString(chapter->name);
    // Comes after the dungeons and the row count are set, since the rows are made from them.
    if (m_table) m_table->reloadData();
    return true;
}

void QZ_NodeDowninfo::fillDungeonRow(TableViewCell* cell, unsigned idx) {
    if (!isEncounter()) {
        QZ_DungeonPopup::fillDungeonRow(cell, idx);
        return;
    }
    auto* dungeon = static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(idx));
    // A dungeon opens once the one before it is beaten. With best scores 1, 0, 0 the first two
    // rows can be touched and the third can't. The flag goes on the record before the row is
    // created from it.
    dungeon->setIsCanTouch(idx == 0 ||
                           static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(idx - 1))->getBestScore() != 0);
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(dungeon, kTypeEncounter);
    if (!row) return;
    row->setTag(kTagRowNode);
    if (dungeon->getBestScore() != 0) row->setPass();
    cell->addChild(row);
}

engine::Node* QZ_NodeDowninfo::makeRewardRow(unsigned idx) {
    if (!isEncounter()) {
        // A normal chapter's reward row gets its own tag; the encounter rows below share the tag
        // of the dungeon rows.
        QZ_NodeReword* row = QZ_NodeReword::create(m_chapter, kTypeNormal);
        if (row) row->setTag(kTagRewardRow);
        return row;
    }
    unsigned n = m_dungeons ? m_dungeons->count() : 0;
    auto* record = dynamic_cast<QZ_ExplorerData*>(m_chapter);
    bool giveUp = record && record->getChapterisgiveup() != 0;
    QZ_NodeReword* row = nullptr;
    // With n = 3, index 3 is the reward row and index 4 the give-up row, if there is one. The
    // reward row is told by its type whether a give-up row follows. Any other index yields null.
    if (idx == n) row = QZ_NodeReword::create(m_chapter, giveUp ? kTypeEncounter : kTypeEncounterNoGiveUp);
    else if (giveUp && idx == n + 1) row = QZ_NodeReword::createGiveUp(m_chapter);
    if (row) row->setTag(kTagRowNode);
    return row;
}

// By the chapter record's type: a normal chapter fights with 10206, an encounter with 10507 (a
// beaten encounter dungeon is refused here).
void QZ_NodeDowninfo::onGoBattle(QZ_DungeonData* dungeon) {
    if (!dungeon || !m_chapter) return;
    if (chapterOfType(kTypeNormal)) {
        // Taken before the request, so that it holds the state from before the fight.
        takeSnapshot(dungeon, true);
        QZ_Message::sharedQZ_Message()->showMessage(text(m_texts.fightWait), kFightWait);
        cs_battle_challenge(dungeon->getID());
    } else if (chapterOfType(kTypeEncounter)) {
        // Beaten encounter dungeons stop here, before the snapshot and the request, so the last
        // snapshot stays as it was.
        if (dungeon->getBestScore() != 0) {
            QZ_Message::sharedQZ_Message()->showMessage(text("10000573"));
            return;
        }
        takeSnapshot(dungeon, false);
        // Written after takeSnapshot so that it stands whatever that call stored; the parser of
        // the fight reply receives this 1 as the best score.
        m_snapshot.bestScore = 1;
        QZ_Message::sharedQZ_Message()->showMessage(text(m_texts.fightWait), kFightWait);
        cs_explore_challenge_encounter(dungeon->getID());
    }
}

void QZ_NodeDowninfo::cs_battle_challenge(uint16_t dungeonID) {
    // Registered before the request goes out, so the reply finds its listener.
    listen(kFightReply);
    m_lastDungeon = dungeonID;
    CampaignWire::sendU16(kFightNormalRequest, dungeonID, kFightReply);
}

void QZ_NodeDowninfo::cs_explore_challenge_encounter(uint16_t dungeonID) {
    listen(kEncounterFightReply);
    CampaignWire::sendU16(kEncounterFightRequest, dungeonID, kEncounterFightReply);
    m_lastDungeon = dungeonID;
}

void QZ_NodeDowninfo::getReward(engine::Ref* sender) {
    // Decided by the popup's own type and not by the chapter's, so it works without a chapter as
    // well.
    if (m_type == kTypeNormal) {
        QZ_DungeonPopup::getReward(sender);
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", kRewardWait);
    QZ_ExplorerManager::getInstance()->cs_explore_encounter_pass_reward(m_chapterID);
}

void QZ_NodeDowninfo::showNextChapter(engine::Ref* sender) {
    // While an encounter's chapter is set this does nothing. Once onEncounterRewardReply has
    // cleared it, the same call reaches the base.
    if (!m_chapter || chapterOfType(kTypeNormal)) QZ_DungeonPopup::showNextChapter(sender);
}

// An encounter's perfect pass is offered whenever it holds, taken or not.
void QZ_NodeDowninfo::goMessageBox(engine::Ref* sender) {
    if (chapterOfType(kTypeNormal)) {
        QZ_DungeonPopup::goMessageBox(sender);
        return;
    }
    // Looked up afresh by id, so a record that has left the manager simply ends the call.
    QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerDataByID(m_chapterID);
    if (!record || !record->getIsPerfectPass()) return;
    // The selectors name the base's methods, but those are virtual, so the overrides of this class
    // run when a button is pressed.
    QZ_Message::sharedQZ_Message()->showMessage(text("30000194"), text("30000193"), text("30000195"), text("30000196"),
                                                this, menu_selector(QZ_DungeonPopup::getReward),
                                                menu_selector(QZ_DungeonPopup::showNextChapter));
}

void QZ_NodeDowninfo::onOtherReply(uint16_t number, SerBuffer* buffer) {
    switch (number) {
        case kEncounterFightReply: onEncounterFightReply(buffer); break;
        case kEncounterClosedPush: onEncounterClosed(buffer); break;
        case kEncounterRewardReply: onEncounterRewardReply(buffer); break;
        default: break;
    }
}

// 10508, read by the fight parser up to the stars, then i8 the dungeon's new state whatever the
// result. A won fight beats the dungeon; the encounter's perfect pass follows its last dungeon.
void QZ_NodeDowninfo::onEncounterFightReply(SerBuffer* buffer) {
    // One registration serves one fight; cs_explore_challenge_encounter makes a new one for the
    // next.
    CampaignWire::unlisten(this, kEncounterFightReply);
    completeTutorialStep();
    QZ_DungeonData* dungeon = m_fightDungeon;
    // The parser gets the values from before the fight. Without a dungeon it gets a null boss
    // position and level 0, and the reply is still read.
    QZ_NetStructFight parser(m_snapshot.level, static_cast<int64_t>(m_snapshot.exp),
                             dungeon ? dungeon->bossPosition.c_str() : nullptr, m_snapshot.energy,
                             m_snapshot.discovery, m_snapshot.bestScore, dungeon ? dungeon->getDungeonLevel() : 0);
    p_reward* reward = parser.sc_explore_challenge_encounter(buffer);
    // Must follow the call above, as both read on in the same buffer and the state byte comes
    // last. It is read before the null check, so a reply without a reward is consumed as well.
    int8_t state = static_cast<int8_t>(parser.sc_explore_challenge_state(buffer));
    if (!reward || !dungeon) return;
    // A preLevel of -1 marks a fight that was not won.
    bool won = reward->preLevel != -1;
    dungeon->setBestScore(won ? 1 : 0);
    if (auto* encounter = dynamic_cast<QZ_ExpDungeonData*>(dungeon)) encounter->setState(state);
    QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerDataByID(m_chapterID);
    if (record && record->getType() == kTypeEncounter) {
        bool perfect = false;
        // Of three dungeons, winning the second leaves perfect false and winning the third makes
        // it true. The test compares record pointers, so it relies on the fight's dungeon being
        // the very object in the list.
        if (won && m_dungeons && m_dungeons->lastObject() == dungeon) {
            m_cleared = true;
            perfect = true;
        }
        record->setIsPerfectPass(perfect);
        record->setIsNicePass(perfect);
        dirty();
        return;
    }
    // Reached when the encounter's record is gone or is of another type. The hub is looked up
    // before the pop, because the search starts from this popup's parent.
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(getParent());
    popLayer(false);
    if (hub) hub->dirty();
}

// 10509: u16 chapter id of an encounter that closed. This popup's list empties; it goes while the
// encounter's close time stands and its reward is not taken.
void QZ_NodeDowninfo::onEncounterClosed(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t id = 0;
    // The push can name any encounter; one that isn't shown here is ignored, as is a reply too
    // short to hold an id.
    if (!r.u16(id) || id != m_chapterID) return;
    // The count drops to 0 before the reload, so the table asks for no row of the closed
    // encounter.
    m_rowCount = 0;
    if (m_table) m_table->reloadData();
    QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerInAllDataByID(id);
    // Found while the popup still has its parent; popLayer comes after.
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(getParent());
    if (!record || !hub || record->getCloseTime() < 1 || record->getPerfectRewarded()) return;
    popLayer(false);
    hub->onResetWnd();
}

// 10521: u8 result (1 success). The amounts above 0 in the reward popup; the popup is left
// without a chapter, so closing the reward offers only the end box that closes it.
void QZ_NodeDowninfo::onEncounterRewardReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    // Any other result leaves the popup and its chapter unchanged.
    if (!r.u8(result) || result != 1) return;
    QZ_ExplorerData* record = QZ_ExplorerManager::getInstance()->getExplorerInAllDataByID(m_chapterID);
    if (!record) return;
    engine::Array* values = engine::Array::create();
    const std::pair<uint16_t, int> amounts[] = {
        {kCoinID, record->getCoin()}, {kGoldID, record->getGoldBonus()}, {kReputationID, record->getReputation()}};
    // With 500 coins, 0 gold and 20 reputation the list gets two entries. The test above 0 also
    // keeps a negative amount from becoming huge in the unsigned cast.
    for (const auto& a : amounts)
        if (a.second > 0)
            values->addObject(
                RewardTempleteValue::create()->setType(1)->setValueID(a.first)->setNumber(static_cast<uint32_t>(a.second)));
    // Marked as taken before the popup is made, so it holds even if no popup can be created.
    record->setPerfectRewarded(true);
    // Has to happen before the reward popup can close: its callback is showNextChapter, which
    // returns at once while an encounter's chapter is set.
    setChapterData(nullptr);
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) {
        popup->setCallBack(this, callfuncO_selector(QZ_DungeonPopup::showNextChapter));
        pushLayer(popup, false);
        popup->setZOrder(kZRewardPopup);
    }
}
