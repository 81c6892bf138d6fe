/*
 * Builds the world the campaign tests run in: it writes texts and XML tables for the game code to
 * read, puts a hub on the running scene and plays the server by pushing replies. A test first
 * writes its tables, then makes the manager or view that reads them, then sends replies and checks
 * the outcome. The reply helpers run a frame after pushing, so their effect can be checked at
 * once. Ids and rewards are computed from chapter numbers, which lets a test work out the expected
 * values without looking them up.
 */
#include "CampaignFixture.h"

#include <sstream>

#include "Common/SocketClient.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/FightRecordBuilder.h"

namespace campaigntest {

// A text whose key is its own value lets a test compare a prompt with the key. A text that is
// filled with a value needs a format in the second block instead, since a plain key has no place
// for the value and would hide it: "L%d" with 5 reads "L5".
std::string campaignTexts() {
    const char* keys[] = {"10000773", "10000779", "10000780", "10000601", "10000600", "10000599", "10000014", "10000155", "30000013", "10000602",
                          "30000766", "10000631", "10000632", "30000342", "10000633", "30000357", "10000162",
                          "10000268", "10000269", "50000051", "10000446", "30000208", "30000154", "30000155",
                          "10000639", "10000638", "30000670", "30000671", "10000637", "10000060", "30000508",
                          "30000479", "30000202", "30000191", "30000188", "30000189", "30000190", "30000127",
                          "30000203", "30000213", "30000211", "30000209", "30000210", "30000214", "10000572",
                          "30000273", "10000574", "10000575", "10000576", "10000577", "10000288", "10000279",
                          "30000193", "30000194", "30000195", "30000196", "30000198", "30000199", "30000200",
                          "10000573", "10000616", "10000475", "10000476", "10000477", "10000478", "10000003",
                          "60000037", "60000038", "60000022", "10000067", "10000068", "10000063", "30000295",
                          "30000358", "30000509", "30000480", "10000635", "30000400", "30000399", "30000369"};
    std::ostringstream out;
    for (const char* k : keys) out << k << "=" << k << "\n";
    out << "10000618=%d/%d\n10000220=L%d\n60000260=%d|%d\n10000652=F%d\n10000634=V%d\n10000059=%d|%d\n"
           "10000596=P%d\n10000630=C%d\n10000473=T%d\n10000474=R%d\n30000197=N%s\n30000212=N%s\n30000763=N%s\n"
           "30000201=E%s\n30000764=E%s\n10000335=%s\n10000336=%s\n60000007=%s\n";
    return out.str();
}

void CampaignTest::SetUp() {
    GameScreenFixture::SetUp();
    loadTexts(campaignTexts());
    writeTable("xml/subsystem/god_list.xml", "<root/>");  // an empty challenge-god board
}

// The rewards follow from the id, so chapter 3 gives 300 coin, 30 goldbonus and 3 reputation, and
// without a name it is called "C3". Names go into the XML unescaped and must not hold quotes or
// angle brackets.
void CampaignTest::chapterList(const std::string& file, const std::vector<Chapter>& chapters) {
    std::ostringstream out;
    out << "<root>";
    for (const Chapter& c : chapters)
        out << "<chapter id=\"" << c.id << "\" number=\"" << c.id << "\" name=\""
            << (c.name.empty() ? "C" + std::to_string(c.id) : c.name) << "\" description=\"d\" icon=\"i\" dialog=\"0\" "
            << "type=\"0\" closetime=\"0\" activeneedlevel=\"" << c.needLevel << "\" activeneedpass=\"" << c.needPass
            << "\" coin=\"" << 100 * c.id << "\" goldbonus=\"" << 10 * c.id << "\" reputation=\"" << c.id << "\" pos=\""
            << c.pos << "\"/>";
    out << "</root>";
    writeTable("xml/chapter/" + file, out.str());
}

// The chain of needed dungeons stays inside the chapter's own numbers. With first = 201 and count
// = 4 the ids are 201 to 204, and 201 needs 200, which is not the last dungeon of chapter 1 (104).
void CampaignTest::dungeonTable(uint16_t chapterID, uint16_t first, int count, int maxTimes) {
    std::ostringstream out;
    out << "<root>";
    for (int i = 0; i < count; ++i)
        out << "<Dungeon ID=\"" << first + i << "\" Number=\"" << i + 1 << "\" Name=\"D" << first + i
            << "\" activeneedpass=\"" << first + i - 1 << "\" costenergy=\"6\" maxtimes=\"" << maxTimes
            << "\" coin=\"50\" exprole=\"7\" expgeneral=\"8\" boss_postion=\"000100\" dungeon_level=\"" << i + 1
            << "\"/>";
    out << "</root>";
    writeTable("xml/chapter/chapter_" + std::to_string(chapterID) + ".xml", out.str());
}

void CampaignTest::normalCampaign(int chapters) {
    std::vector<Chapter> list;
    for (int k = 1; k <= chapters; ++k) {
        // Chapter 1 needs chapter 0, that is none, and no chapter asks for a level.
        list.push_back({static_cast<uint16_t>(k), k, 0, k - 1});
        // Chapter 2 starts at 201. The cast to 16 bits holds up to chapter 655 (65501); beyond
        // that the ids would wrap.
        dungeonTable(static_cast<uint16_t>(k), static_cast<uint16_t>(k * 100 + 1), 4);
    }
    chapterList("chapterlist.xml", list);
}

QZ_LayerMainCampaign* CampaignTest::runHub(int type, bool isFirst) {
    engine::Node* main = engine::Node::create();
    scene()->addChild(main, 0, 101);
    QZ_LayerMainCampaign* h = QZ_LayerMainCampaign::create(type, isFirst);
    h->setTag(102);
    main->addChild(h);
    // The hub must already hang under the tagged node when this frame runs, because the frame
    // opens its first sub-screen.
    step();
    return h;
}

QZ_LayerMainCampaign* CampaignTest::hub() const { return QZ_LayerMainCampaign::runningHub(); }

void CampaignTest::progress(uint16_t nowDungeon, uint16_t nowChapter, const std::vector<uint16_t>& nice) {
    testsupport::WireFrame f = wire().reply(10202);
    // The fields are the normal set's dungeon and chapter, two more such pairs as zeros, then a
    // counted list of chapter ids. progress(503, 5, {3, 12}) writes 503, 5, 0, 0, 0, 0, 2, 3, 12.
    f.u16(nowDungeon).u16(nowChapter).u16(0).u16(0).u16(0).u16(0).u16(static_cast<uint16_t>(nice.size()));
    for (uint16_t id : nice) f.u16(id);
    f.push();
    step();
}

// The message names no chapter set. The manager applies it to the set of its last query, so a test
// calls cs_battle_info with the wanted type before this.
void CampaignTest::chapterInfo(uint16_t chapterID, uint8_t taken, const std::vector<Entry>& entries) {
    testsupport::WireFrame f = wire().reply(10204);
    f.u16(chapterID).u8(taken).u16(static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries) f.u16(e.id).u16(e.left).u8(e.stars);
    f.push();
    step();
}

// The fight itself is the same for a win and a loss; just its result differs. Stars and result are
// independent arguments, so a test of a lost fight has to choose fitting stars itself. Coins and
// experience travel in the reward record, the bonus in the surrounding reply.
void CampaignTest::fightReply(uint8_t stars, bool won, uint32_t exp, uint32_t bonus, uint32_t coins) {
    testsupport::FightRecordBuilder fight;
    fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(won ? 1 : 0);
    std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(coins).roleExp(exp).bytes();
    wire().reply(10207).raw(testsupport::battleChallengeReply(1, fight.body(), reward, stars, bonus)).push();
    step();
}

void CampaignTest::itemTemplete(uint16_t id, const std::string& name, uint8_t star) { itemRow(id, name, star); }

void CampaignTest::gerTemplete(uint16_t id, const std::string& name, uint8_t star) { generalRow(id, name, star); }

void CampaignTest::descriptionTables(const std::vector<Quality>& rows) {
    std::string q = "<root>";
    for (const Quality& r : rows)
        q += "<q id=\"" + std::to_string(r.key) + "\" r=\"" + std::to_string(r.r) + "\" g=\"" + std::to_string(r.g) +
             "\" b=\"" + std::to_string(r.b) + "\"/>";
    writeTable("xml/description/quality.xml", q + "</root>");
    writeTable("xml/description/background_music.xml", "<root><s id=\"0\" filepath=\"lobby.mp3\"/></root>");
    writeTable("xml/description/config.xml",
               "<config><file path=\"quality.xml\"/><file path=\"background_music.xml\"/></config>");
    // Dropped after the files are written: an instance made earlier would keep the rows it had
    // read, while the next one reads the new files.
    QZ_DescriptionCommonTable::destroyInstance();
}

GerData* CampaignTest::lineUp(int index, uint64_t id, uint16_t type, uint16_t level, uint64_t exp) {
    return lineUpGeneral(index, id, type, level, exp);
}

engine::Node* CampaignTest::member(engine::Node* root, const std::string& name) { return testsupport::findMember(root, name); }

// False means that no such button was found and nothing was tapped, so a test should check the
// result before it looks for effects.
bool CampaignTest::press(engine::Node* root, const std::string& selector) {
    engine::Node* button = testsupport::findSelector(root, selector);
    if (!button) return false;
    tap(button);
    return true;
}

}  // namespace campaigntest
