/*
 * Prepares texts, tables, owned things and touches for the tests of the role screens. SetUp starts
 * the game fixture and then loads texts that show which key was used and which numbers were filled
 * in. The write helpers turn their arguments into files under the test's resources, while the add
 * helpers put objects straight into the singleton managers. Order matters for generals:
 * writeGenerals must run before addGeneral, whose getInstance call can make the manager.
 */
#include "RoleScreenFixture.h"

#include <map>

#include "Common/QZ_TextMgr.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "support/WidgetFixture.h"

namespace rolescreen {

void loadScreenTexts() {
    const std::map<std::string, std::string> formats = {
        {"10000473", "lv%d"},   {"10000474", "rank%d"}, {"10000478", "!"},     {"10000539", "E%d/%d"},
        {"10000540", "%d:%d"},  {"10000541", "D%d/%d"}, {"10000542", "P%d/%d"}, {"10000543", "L%d/%d"},
        {"60000239", "R%d"},    {"70000073", "Lv%d"},   {"70000078", "S%d/%d"}, {"70000079", "Rep%d"},
        {"30000346", "shared"}, {"60000026", "VIP%d:%s"}};
    std::string lines;
    // Gives each key its own digits as text, such as "30000300=30000300", so a wrong key is
    // visible in what a screen shows.
    auto identity = [&](int from, int to) {
        for (int k = from; k <= to; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    };
    identity(10000000, 10000600);
    identity(30000300, 30000600);
    identity(50000100, 50000140);
    identity(60000020, 60000250);
    identity(70000060, 70000090);
    // These keys also lie in the ranges above and so occur twice; they come last in order to
    // replace the plain lines.
    for (const auto& f : formats) lines += f.first + "=" + f.second + "\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

void RoleScreenTest::SetUp() {
    GameScreenFixture::SetUp();
    loadScreenTexts();
}

// The extra attributes go between need and intro because this table is read in order: cost pairs
// placed after intro would not be taken.
void RoleScreenTest::writeRebirths(int rows, const std::string& extraAttributes) {
    std::string xml = "<root>";
    for (int k = 1; k <= rows; ++k) {
        std::string n = std::to_string(k);
        xml += "<info rebornnum=\"" + n + "\" need=\"need " + n + "\" " + extraAttributes + " intro=\"intro " + n +
               "\" frame=\"frame_" + n + ".png\"/>";
    }
    writeTable("xml/reborn_info.xml", xml + "</root>");
}

void RoleScreenTest::writeTitle(int id, int levelNeed, int rankNeed) {
    writeTable("xml/title.xml", "<root><title titleId=\"" + std::to_string(id) + "\" titleName=\"title" +
                                    std::to_string(id) + "\" mcard=\"mcard.png\" fcard=\"fcard.png\" level_need=\"" +
                                    std::to_string(levelNeed) + "\" rank_need=\"" + std::to_string(rankNeed) +
                                    "\"/></root>");
}

void RoleScreenTest::addItemTemplate(uint16_t id, const std::string& name) {
    ItemTemplete* t = ItemTemplete::create();
    t->setItemID(id);
    t->setItemName(name);
    ItemManager::getInstance()->addItemTemplete(t);
}

ItemData* RoleScreenTest::addItem(uint64_t uid, uint16_t typeId, uint16_t count, uint8_t rank) {
    ItemData* item = new ItemData();
    item->setItemUID(uid);
    item->setItemID(typeId);
    item->setItemNumber(count);
    item->setItemRank(rank);
    ItemManager::getInstance()->itemDataArray->addObject(item);
    // The array holds the item from here on, so the creator's reference is given up. The returned
    // pointer is good only while the item stays in the bag.
    item->release();
    return item;
}

void RoleScreenTest::writeGenerals(std::initializer_list<int> types) {
    std::string xml = "<r>";
    for (int t : types)
        xml += "<general gertypeid=\"" + std::to_string(t) + "\" gername=\"ger" + std::to_string(t) + "\"/>";
    writeTable("xml/general.xml", xml + "</r>");
}

GerData* RoleScreenTest::addGeneral(uint64_t uid, uint16_t typeId, uint16_t quality) {
    GerData* ger = GerData::create();
    ger->setGerID(uid);
    ger->setGerTypeID(typeId);
    ger->setGerQuallity(quality);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
    return ger;
}

void RoleScreenTest::writeImage(const std::string& name) { m_h.dir().write("res/" + name, testsupport::pngBytes(4, 2)); }

// Both touches use the id 1, so they count as one finger. No move is sent between them.
void RoleScreenTest::swipe(const engine::Point& from, const engine::Point& to) {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->injectTouchBegan(1, from);
    touches->injectTouchEnded(1, to);
}

// Every line ends in a line break, the last one too, so a test can search for whole lines.
std::string RoleScreenTest::logText() const {
    std::string out;
    for (const std::string& line : m_log.lines()) out += line + "\n";
    return out;
}

}  // namespace rolescreen
