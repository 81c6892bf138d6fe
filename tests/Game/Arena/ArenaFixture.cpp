/*
 * Puts each PvP test into the same known state and gives it ready-made server replies and ways to
 * find and press nodes. SetUp() loads texts and tables, fixes the server clock at kNow and fills
 * in the role, and it creates the managers before any screen or reply needs them. Reply builders
 * put the fields in wire order; the push helpers also run a frame, so their effect can be checked
 * on return. The node look-ups walk the tree depth first and answer a missing node with null,
 * false or a marker text instead of failing.
 */
#include "ArenaFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace arenatest {

std::string arenaTexts() {
    std::string lines;
    // Both ends are included, so each base gives 1001 keys that read as themselves. The formats
    // appended below repeat some of these keys and must come later to take their place.
    for (int base : {10000000, 30000000, 60000000, 70000000, 90000000})
        for (int k = base; k <= base + 1000; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    lines +=
        "10000218=L%d\n10000526=N%d\n10000531=KD%d\n10000532=KH%d\n10000535=ED%d\n10000536=EH%d:%d\n"
        "10000537=ES%d\n70000069=WD%d\n70000070=WH%d\n90000212=B%d\n10000071=%d|%d|%d|%d\n"
        "30000602=%d|%d|%d|%d\n30000554=R%d/%d\n30000555=%d:%d\n30000556=C%d/%d\n30000591=%dd\n"
        "30000607=G%s\n70000148=%d万\n30000773=N%d\n30000774=R%d\n";
    return lines;
}

void ArenaTest::SetUp() {
    GameScreenFixture::SetUp();
    loadTexts(arenaTexts());
    writeTable("xml/description/email_content.xml",
               "<root><content id=\"301\" des=\"{prop ffffffff-12}%s beat %s; %s at %d\"/></root>");
    writeTable("xml/description/background_music.xml", "<root><m id=\"0\" filepath=\"lobby.mp3\"/></root>");
    writeTable("xml/description/config.xml",
               "<config><file path=\"email_content.xml\"/><file path=\"background_music.xml\"/></config>");
    // Dropped after the tables are written, so the next use builds the table from these files and
    // not from those of an earlier test.
    QZ_DescriptionCommonTable::destroyInstance();
    serverTime(kNow);
    QZ_RoleData* r = role();
    r->setUID(static_cast<int>(kOwnID));
    r->setName("ZhaoYun");
    r->setLevel(30);
    QZ_TutorialManager::getInstance();  // both guides finished: no step waits
    // The managers the loading makes register before any screen.
    QZ_DataPVPManager::getInstance();
    QZ_ArenaManager::getInstance();
    // Comes last, so prompts raised during the set-up do not show up in a test's checks.
    clearPrompts();
}

void ArenaTest::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

QZ_SceneMain* ArenaTest::runMain() {
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    // The new scene takes over with the next frame. What its start prompts and sends is then
    // cleared, so a test counts from zero.
    step();
    clearPrompts();
    wire().clearSent();
    return QZ_SceneMain::getRunning();
}

std::string ArenaTest::text(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
    return label ? label->getString() : "<none>";
}

bool ArenaTest::shown(engine::Node* root, const char* name) {
    engine::Node* n = member(root, name);
    return n && n->isVisible();
}

engine::Node* ArenaTest::runningScene() { return engine::Director::getInstance()->getRunningScene(); }

testsupport::WireFrame ArenaTest::ladderList(uint16_t myRank, const std::vector<Entry>& entries) {
    // The frame is returned without being pushed, so a test can still add to it or push it when it
    // likes.
    testsupport::WireFrame f = wire().reply(10802);
    f.u16(myRank).u16(static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries)
        f.u32(e.roleID).u8(e.male).u8(e.level).u8(e.rebornTitle).str(e.name).u64(e.power).u16(e.rank).str(e.guild);
    return f;
}

void ArenaTest::pushLadderList(uint16_t myRank, const std::vector<Entry>& entries) {
    ladderList(myRank, entries).push();
    step();
}

std::vector<uint8_t> ArenaTest::fightBody(bool won) {
    testsupport::FightRecordBuilder b;
    // The single action takes 100 from a fighter with 100 hit points. It is the same for a lost
    // fight; only the result differs.
    b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(won ? 1 : 0);
    return b.body();
}

std::vector<uint8_t> ArenaTest::arenaFightBody(bool won) {
    testsupport::FightRecordBuilder b;
    // The first fighter carries id 9001, the arena general of the info replies, and the record has
    // no actions.
    b.fighter(9001, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(won ? 1 : 0);
    return b.arenaBody();
}

// An empty reward is five 32-bit amounts and two 16-bit item counts, all zero: 5 * 4 + 2 * 2 = 24
// bytes.
std::vector<uint8_t> ArenaTest::emptyReward() { return std::vector<uint8_t>(24, 0); }

void ArenaTest::pushLadderFight(bool won, uint16_t newRank) {
    wire().reply(10805).u8(1).u16(1).raw(fightBody(won)).u16(newRank).push();
    step();
}

engine::Node* ArenaTest::member(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // The root itself can match. The child list is tested first because a node without children
    // may have none.
    if (root->getLayoutName() == name) return root;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (engine::Node* n = member(static_cast<engine::Node*>(o), name)) return n;
    return nullptr;
}

namespace {
engine::Node* bySelector(engine::Node* root, const std::string& selector) {
    if (!root) return nullptr;
    if (root->getLayoutSelector() == selector) return root;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (engine::Node* n = bySelector(static_cast<engine::Node*>(o), selector)) return n;
    return nullptr;
}
}  // namespace

bool ArenaTest::press(engine::Node* root, const std::string& selector) {
    // The first match in tree order is pressed. To reach a later button with the same handler,
    // pass a root nearer to it, such as a single head.
    engine::Node* button = bySelector(root, selector);
    if (!button) return false;
    tap(button);
    return true;
}

}  // namespace arenatest
