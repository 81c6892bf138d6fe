/*
 * Prepares the state that the line-up tests share and takes it away again, on top of the generals'
 * fixture. SetUp loads the texts after the base set-up, so a prompt can be checked by its key, and
 * TearDown drops two singletons before the base tears down. The other helpers build the generals,
 * items, templates and xml rows that the tests place in the line-up.
 */
#include "TeamFixture.h"

#include <cstring>

#include "Game/Team/TeamIds.h"

namespace teamtest {

void loadIdentityTexts() {
    static const char* const kKeys[] = {
        "30000376", "30000377", "30000378", "30000379", "30000380", "30000381", "30000382", "30000383",
        "30000384", "30000385", "30000386", "30000387", "30000388", "30000389", "30000390", "30000391",
        "30000392", "30000393", "30000394", "30000395", "30000396", "30000397", "30000398", "30000399",
        "30000400", "30000369", "70000115", "70000116", "70000117", "70000118", "70000119", "60000045",
        "60000046", "60000047", "60000048", "60000049", "60000171"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=" + key + "\n";
    // This text keeps its placeholders instead of reading as its key.
    texts += "60000170=%s Lv%d\n";
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts.data(), texts.size());
}

void TeamTest::SetUp() {
    generaltest::GeneralTest::SetUp();
    loadIdentityTexts();
}

void TeamTest::TearDown() {
    QZ_MajestyData::destroyInstance();
    QZ_ServerList::destroyInstance();
    // The server id is set by a static call, not on the instance destroyed above, so it is reset
    // on its own.
    QZ_ServerList::setNowServerID(0);
    generaltest::GeneralTest::TearDown();
}

GerData* TeamTest::ger(uint64_t uid, uint16_t type, uint16_t level, uint64_t power) {
    GerData* g = addGer(uid, type, 0, level);
    // Power 0 leaves the value that addGer gave.
    if (power) g->setGerFightPower(power);
    return g;
}

ItemData* TeamTest::item(uint64_t uid, uint16_t itemID, uint8_t itemPos, uint8_t rank) {
    ItemData* it = engine::autoreleased(new ItemData());
    it->setItemUID(uid);
    it->setItemID(itemID);
    it->setItemPos(itemPos);
    it->setItemRank(rank);
    ItemManager::getInstance()->getItemDataArray()->addObject(it);
    return it;
}

void TeamTest::itemTemplete(uint16_t id, uint8_t type) {
    ItemTemplete* t = new ItemTemplete();
    t->setItemID(id);
    t->setItemType(type);
    ItemManager::getInstance()->addItemTemplete(t);
    // Gives up the reference that came from new, so the template is left to the manager.
    t->release();
}

std::string TeamTest::generalRow(int type, std::initializer_list<int> destinies) {
    std::string row = "<general gertypeid=\"" + std::to_string(type) + "\" gerAttack=\"100\" gerHpMax=\"1000\">";
    row += "<destinys>";
    for (int d : destinies) row += "<destiny destinyID=\"" + std::to_string(d) + "\"/>";
    return row + "</destinys></general>";
}

}  // namespace teamtest
