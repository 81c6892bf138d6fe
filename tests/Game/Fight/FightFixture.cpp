/*
 * Turns a played fight into text that tests can compare, and gives each test a fresh world to play
 * it in. Playback calls the transcript as its listener, which writes one line an event with the
 * clock time beside it. Set-up writes the resources before it loads the texts and creates the
 * action data; tear-down detaches the listener and resets the director before the managers go. A
 * test parses a built record, pushes the scene made from it, and steps frames until the end flag
 * or the opened result stops the run.
 */
#include "FightFixture.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SerBuffer.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace fighttest {

// Place 3 gives a3 and -2 gives b2. Zero takes the second branch and gives b0.
std::string Transcript::nameOf(int pos) {
    return pos > 0 ? "a" + std::to_string(pos) : "b" + std::to_string(-pos);
}

namespace {
// The name comes from the fighter's own place, so a card that stands up elsewhere keeps it: b7 is
// still b7 at place b2.
std::string cardName(QZ_NodeShow* card) { return Transcript::nameOf(card->getFighter()->gerPos); }
}  // namespace

void Transcript::onActionStarted(QZ_SceneGame*, const p_action* a) {
    std::string line = "act " + nameOf(a->gerPos) + " " + std::to_string(QZ_SceneGame::actionIdOf(a));
    // A 0 ends the target list. Targets -1 and -2 add " -> b1,b2", and without targets the line
    // stops after the action id.
    for (int i = 0; a->targetPos[i] != 0; ++i) line += (i ? "," : " -> ") + nameOf(a->targetPos[i]);
    record(line);
}
void Transcript::onActionSkipped(QZ_SceneGame*, const p_action* a) {
    // Writes the actionID of the record itself, while a started action is written with the id that
    // actionIdOf gives.
    record("skip " + nameOf(a->gerPos) + " " + std::to_string(a->actionID));
}
void Transcript::onTemplatePlayed(QZ_NodeShow* card, int id) {
    if (templates) record("tpl " + cardName(card) + " " + std::to_string(id));
}
void Transcript::onHpChanged(QZ_NodeShow* card, int64_t delta) {
    record("hp " + cardName(card) + " " + std::to_string(delta));
}
void Transcript::onSpChanged(QZ_NodeShow* card, int delta) {
    record("sp " + cardName(card) + " " + std::to_string(delta));
}
void Transcript::onDeath(QZ_NodeShow* card) { record("death " + cardName(card)); }
void Transcript::onStandUp(QZ_NodeShow* card, int pos) { record("standup " + cardName(card) + " at " + nameOf(pos)); }
void Transcript::onFightOver(QZ_SceneGame*) { record("over"); }
void Transcript::onResultOpened(QZ_SceneGame*, const std::string& screen) { record("opened " + screen); }

void Transcript::record(const std::string& line) {
    // Text and time are pushed together, so times[i] belongs to lines[i]. count and joined read no
    // times and still work after a test clears the lines alone.
    lines.push_back(line);
    times.push_back(engine::Clock::get()->now());
}

double Transcript::timeOf(const std::string& line, int nth) const {
    // nth counts matches from 0. It goes down only on a line that matches, so nth 1 passes the
    // first match and returns the time of the second.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line && nth-- == 0) return times[i];
    return -1;
}

std::string Transcript::joined() const {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

int Transcript::count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
}

void FightFixture::SetUp() {
    testsupport::WidgetFixture::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(testsupport::writeFightResources(resourceRoot()));
    QZ_TextMgr::sharedQZ_TextMgr()->loadText("zh");
    // The same seed before each test keeps random choices from depending on which tests ran
    // earlier.
    QZ_FightRandom::seed(QZ_FightRandom::kDefaultSeed);
    QZ_ActionManager::puargeCache();
    QZ_ActionData::getInstance();
    setRole(20, 0);
    // The listener is a plain pointer to a member of this fixture, so TearDown must clear it
    // before the fixture is destroyed.
    QZ_FightListener::set(&m_transcript);
    m_root = runNewScene();
}

void FightFixture::TearDown() {
    QZ_FightListener::set(nullptr);
    // Scenes are dropped while the managers they may use still exist, and after the listener is
    // off, so nothing more is recorded.
    engine::Director::getInstance()->reset();
    QZ_ActionManager::puargeCache();
    QZ_ActionData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    ItemManager::destroyInstance();
    QZ_TitleManager::purgeData();
    QZ_SDKFactory::destroyInstance();
    QZ_ServerList::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_Message::purge();
    QZ_Audio::destroy();
    QZ_RoleData::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TVTManager::destroyInstance();
    QZ_ManagerBloodWar::destroyInstance();
    QZ_MailData::destroyInstance();
    QZ_KingDataManager::destroyInstance();
    QZ_EmperorDataManager::destroyInstance();
    QZ_OnesData::destroyInstance();
    QZ_UnionWarDataManager::destroyInstance();
    QZ_MiningDataManager::destroyInstance();
    QZ_WorldWarData::destroyInstance();
    QZ_CityBattleData::destroyInstance();
    QZ_DataExtreme::destroyInstance();
    QZ_DataRedCliff::destroyInstance();
    QZ_ArenaManager::destroyInstance();
    QZ_DataPVPManager::destroyInstance();
    engine::SettingsStore::destroyInstance(false);
    testsupport::WidgetFixture::TearDown();
}

void FightFixture::setRole(int level, int vip) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setLevel(static_cast<uint16_t>(level));
    // The casts keep 16 bits of the level and 8 bits of the VIP level, so a VIP level of 256 would
    // become 0.
    role->setVipLevel(static_cast<uint8_t>(vip));
}

sc_fight* FightFixture::parse(const testsupport::FightRecordBuilder& b, int fightType, const char* bossMask) {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, b.body());
    QZ_NetStructFight parser(0, 0, bossMask, 0, 0, 0, 0);
    sc_fight* fight = parser.sc_fight_request(&buffer);
    // The body carries no fight type and the parser leaves it 0. It has to be set before the scene
    // plays, because it decides which result opens.
    fight->fightType = fightType;
    return fight;
}

sc_fight* FightFixture::parseArena(const testsupport::FightRecordBuilder& b, int fightType) {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, b.arenaBody());
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_arena_fight(&buffer);
    fight->fightType = fightType;
    return fight;
}

QZ_SceneGame* FightFixture::push(engine::Scene* scene) {
    if (!scene) return nullptr;
    engine::Director::getInstance()->pushScene(scene);
    // The pushed scene starts to run on this frame.
    step();
    // Relies on the fight layer being the scene's first child; another type there gives null.
    return dynamic_cast<QZ_SceneGame*>(static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0)));
}

bool FightFixture::playUntilOver(QZ_SceneGame* layer, int maxFrames) {
    // Stops at the end flag, which is set before the result screen opens. False means maxFrames
    // ran out.
    return frames().runUntil([layer] { return layer->isFightEnded(); }, maxFrames);
}

bool FightFixture::playToEnd(QZ_SceneGame* layer, int maxFrames) {
    // The end can take the scene away while the condition still reads the layer, so it is held
    // until the wait is over.
    engine::RetainScope hold(layer);
    return frames().runUntil([layer] { return !layer->getOpenedResult().empty(); }, maxFrames);
}

testsupport::FightRecordBuilder smallFight() { return testsupport::smallFight(); }

}  // namespace fighttest
