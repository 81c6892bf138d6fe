/*
 * Builds the data the general views' tests run on and gives them helpers to act on a view and read
 * it back. SetUp starts the base fixture, loads the texts and writes small XML tables; a test then
 * makes generals with addGer, places them with putInTeam or putLieutenant, and opens a view over
 * that state. The generals, the line-up and the quality colours live in singletons, so TearDown
 * and writeQualityTable drop instances that would otherwise carry old data along. The free
 * functions reduce nodes to strings and flags that a test can compare.
 */
#include "GerViewFixture.h"

#include <fstream>
#include <sstream>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_SkillManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"

namespace gerview {

engine::Color3B unitColor(int n) {
    // Units 1 to 8 stay inside a byte: 8 gives (80, 160, 240). From 9 on the blue part wraps,
    // since 270 becomes 14.
    return engine::Color3B(static_cast<uint8_t>(10 * n), static_cast<uint8_t>(20 * n), static_cast<uint8_t>(30 * n));
}

std::string textOf(engine::Node* label) {
    auto* l = dynamic_cast<engine::LabelTTF*>(label);
    return l ? l->getString() : "<none>";
}

// The frame's own name wins; a frame without one is known by its texture's file name.
std::string frameOf(engine::Node* sprite) {
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    if (!frame) return "";
    if (!frame->getName().empty()) return frame->getName();
    const std::string& file = frame->getTextureName();
    // With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole name is kept.
    // "ui/card_12.png" gives "card_12.png".
    return file.substr(file.find_last_of('/') + 1);
}

bool shown(engine::Node* node) { return node && node->isVisible(); }

std::string plainGeneral(int type, int star, int rankGod) {
    return "<general gertypeid=\"" + std::to_string(type) + "\" gername=\"g" + std::to_string(type) +
           "\" gestar=\"" + std::to_string(star) + "\" gerkingdom=\"1\" gerAttack=\"100\" gerHpMax=\"900\" " +
           "gerCost=\"1\" rankgod=\"" + std::to_string(rankGod) + "\" ranksaint=\"0\" rankking=\"0\" superstar=\"0\" " +
           "superstar2=\"0\" evolution1=\"0\" evolution2=\"0\" gerletter1=\"0\" gerletter2=\"0\"/>";
}

namespace {

// Texts: the keys the views show read as themselves; the formats show what was filled in.
const char* kTexts =
    "10000153=10000153\n10000155=10000155\n10000154=cost %d\n10000156=L%d\n10000157=R%d\n10000158=A%d\n"
    "10000292=10000292\n10000293=10000293\n10000294=10000294\n10000295=Lv%d\n10000296=Atk%d\n10000297=HP%lld\n"
    "10000298=T:\n10000299=10000299\n10000604=N0:\n10000605=N1:\n10000606=N2:\n10000607=A2\n10000614=N6:\n"
    "10000615=A6\n60000039=N9:\n60000002=A9\n70000159=ArenaAtk%lld\n10000619=10000619\n30000416=30000416\n"
    "30000013=30000013\n10000255=[elite]\n10000254=[saint]\n60000006=[god]\n10000336=<%s elite>\n"
    "10000335=<%s saint>\n60000007=<%s god>\n";

// Builds one full row with face, card and description. The evolution and letter attributes are not
// in the fixed part, so the caller passes them in extra; children becomes the nested skills,
// destinies and talents. The character reference in the description is a carriage return once
// parsed.
std::string general(int type, int star, int kingdom, const std::string& extra, const std::string& children = "") {
    std::ostringstream o;
    o << "<general gertypeid=\"" << type << "\" gername=\"g" << type << "\" gerface=\"face_" << type
      << ".png\" gercard=\"card_" << type << ".png\" gerdescription=\"line1&#13;line2\" gestar=\"" << star
      << "\" gerkingdom=\"" << kingdom << "\" gerAttack=\"100\" gerHpMax=\"900\" gerCost=\"1\" rankgod=\"0\" "
      << "ranksaint=\"0\" rankking=\"0\" superstar=\"0\" superstar2=\"0\" " << extra << ">" << children << "</general>";
    return o.str();
}

}  // namespace

void GerViewTest::SetUp() {
    testsupport::GameScreenFixture::SetUp();
    loadTexts(kTexts);
    // The tag number is one above the slot index: skill7 fills slot 6, and the gaps between the
    // tags leave empty slots among the filled ones.
    std::string skills = "<skills><skill1 skillID=\"101\"/><skill3 skillID=\"103\"/><skill7 skillID=\"107\"/>"
                         "<skill10 skillID=\"110\"/></skills>";
    std::string destinies = "<destinys><destiny destinyID=\"1\"/><destiny destinyID=\"2\"/><destiny destinyID=\"77\"/></destinys>";
    std::string talents = "<Atrributes><Attribute Type=\"1\" Value=\"120\"/><Attribute Type=\"3\" Value=\"5\"/>"
                          "<Attribute Type=\"13\" Value=\"300\"/></Atrributes>";
    std::string letters = "evolution1=\"0\" evolution2=\"0\" gerletter1=\"1\" gerletter2=\"1\"";
    std::string none = "evolution1=\"0\" evolution2=\"0\" gerletter1=\"0\" gerletter2=\"0\"";
    // Only 1001 has children. Its evolution target 1101 needs a row of its own here, or a lookup
    // of the evolved general would find no template.
    writeTable("xml/general.xml",
               "<generals>" +
                   general(1001, 5, 2, "evolution1=\"1101\" evolution2=\"0\" gerletter1=\"1\" gerletter2=\"1\"",
                           skills + destinies + talents) +
                   general(1002, 3, 3, letters) + general(1003, 8, 1, letters) + general(1004, 7, 4, letters) +
                   general(1005, 3, 1, none) + general(1101, 5, 2, letters) + general(12, 4, 1, letters) +
                   "</generals>");
    writeTable("xml/skill/skill.xml",
               "<skills><skill skillID=\"101\" skillName=\"s101\" skillIcon=\"\" skillDescription=\"d101\"/>"
               "<skill skillID=\"103\" skillName=\"s103\" skillIcon=\"\" skillDescription=\"d103\"/>"
               "<skill skillID=\"107\" skillName=\"s107\" skillIcon=\"\" skillDescription=\"d107\"/>"
               "<skill skillID=\"110\" skillName=\"s110\" skillIcon=\"\" skillDescription=\"d110\"/></skills>");
    writeTable("xml/destiny.xml",
               "<destinys><destiny destinyID=\"1\" destinyType=\"1\" destinyNeed1=\"1002\" destinyNeed2=\"1003\" "
               "destinyNeed3=\"9999\" destinyNeed4=\"1004\" destinyName=\"bond\"><Attribute Type=\"1\" Value=\"15\"/>"
               "<Attribute Type=\"13\" Value=\"0\"/></destiny>"
               "<destiny destinyID=\"2\" destinyType=\"2\" destinyNeed1=\"30001\" destinyNeed2=\"30002\" "
               "destinyName=\"arms\"><Attribute Type=\"9\" Value=\"500\"/></destiny></destinys>");
    writeTable("xml/description/general_atrribute.xml",
               "<attributes><Attribute Type=\"1\" Name=\"atk\"/><Attribute Type=\"3\" Name=\"crit\"/>"
               "<Attribute Type=\"9\" Name=\"atk+\"/><Attribute Type=\"13\" Name=\"speed\"/></attributes>");
    // Levels 2 and 3 both carry 400, so a difference taken between these two rows is zero.
    writeTable("xml/general_exp.xml",
               "<exp><level value=\"0\" exp=\"0\"/><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"400\"/>"
               "<level value=\"3\" exp=\"400\"/></exp>");
    // Item 30001 is also the first need of destiny 2, so one item links both tables to 1001.
    writeTable("xml/general_uniqueskill.xml", "<skills><ger type=\"1001\" equip1=\"30001\"/></skills>");
    writeQualityTable();
    // The frame sheet is copied from the shipped resources instead of being written by hand. If it
    // can't be opened, the copy is simply empty and nothing fails at this point.
    std::ifstream sheet(std::string(QZ_RESOURCES_DIR) + "/pic_1.plist");
    std::stringstream bytes;
    bytes << sheet.rdbuf();
    writeTable("pic_1.plist", bytes.str());
}

// Writes the colours of unitColor as rows and a config that lists the file, so expected colours
// and table share one source. The singleton is dropped last: the next one is then created with
// both files in place.
void GerViewTest::writeQualityTable() {
    std::string rows;
    for (int n = 1; n <= 8; ++n) {
        engine::Color3B c = unitColor(n);
        rows += engine::formatString("<q id=\"%d\" r=\"%d\" g=\"%d\" b=\"%d\"/>", n, c.r, c.g, c.b);
    }
    writeTable("xml/description/quality.xml", "<root>" + rows + "</root>");
    writeTable("xml/description/config.xml", "<config><file path=\"quality.xml\"/></config>");
    QZ_DescriptionCommonTable::destroyInstance();
}

void GerViewTest::TearDown() {
    // The extra singleton goes first and the base is torn down last, the reverse of the order in
    // SetUp.
    QZ_StarGerManager::destroyInstance();
    testsupport::GameScreenFixture::TearDown();
}

GerData* GerViewTest::addGer(uint64_t uid, uint16_t type, uint16_t rank, uint16_t level) {
    GerData* g = GerData::create();
    g->setGerID(uid);
    g->setGerTypeID(type);
    g->setGerQuallity(rank);
    g->setGerLevel(level);
    // The attack follows the uid, so generals of one type can be told apart: uid 101 has 1101. HP
    // is 5000 for all.
    g->setGerAttack(1000 + static_cast<uint32_t>(uid));
    g->setGerHpMax(5000);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
    return g;
}

// Sets only the position's record; being in the manager's list is the work of addGer.
void GerViewTest::putInTeam(int index, GerData* ger) { QZ_TeamData::getInstance()->getTeamPos(index)->setGer(ger); }

void GerViewTest::putLieutenant(int index, GerData* ger) {
    QZ_TeamData::getInstance()->getLieutenantData(index)->setGer(ger);
}

void GerViewTest::drag(const engine::Point& from, const engine::Point& to) {
    engine::TouchDispatcher* d = engine::Director::getInstance()->getTouchDispatcher();
    d->injectTouchBegan(1, from);
    step();
    // Two moves fall in one frame, the first at the midpoint: from (0, 0) to (100, 40) it passes
    // (50, 20). All phases use touch id 1, which makes them one touch.
    d->injectTouchMoved(1, (from + to) * 0.5f);
    d->injectTouchMoved(1, to);
    step();
    d->injectTouchEnded(1, to);
    step();
}

std::string GerViewTest::logText() const {
    std::string out;
    // Each line keeps its own line break, so a searched phrase can't match across the end of one
    // line and the start of the next.
    for (const std::string& line : m_log.lines()) out += line + "\n";
    return out;
}

}  // namespace gerview
