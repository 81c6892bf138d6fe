/*
 * Builds the common start state of the war map tests and pushes the server replies they use. SetUp
 * writes the city and boss tables first, then drops the manager and creates it again, so the new
 * one starts from those tables. The push helpers write a reply frame, push it and run a step
 * before they return.
 */
#include "QZWarMapFixture.h"

#include <sstream>

#include "Game/Role/QZ_RoleData.h"
#include "support/Prompts.h"
#include "support/ShippedResources.h"

namespace testsupport {

void QZWarMapFixture::SetUp() {
    GameScreenFixture::SetUp();
    loadShippedKeysAsTexts();
    role()->setUID(static_cast<int>(kQZWarOwnRole));
    cityTable({"1:Wei:1:2", "2:Xuchang:0:1,3,4,5", "3:Luoyang:0:2,4,6", "4:Hulao:4:2,3", "5:Shu:2:2", "6:Wu:3:3"});
    writeTable("xml/qzwar_boss.xml", "<root><boss id=\"1\" name=\"Lu Bu\" gerid=\"1001\" des=\"fierce\"/></root>");
    QZ_QZWarData::destroyInstance();
    war();
    clearPrompts();
}

// The row "2:Xuchang:0:1,3" becomes a city with id 2, bornpoint 0, arround1="1" and arround2="3".
void QZWarMapFixture::cityTable(const std::vector<std::string>& rows) {
    std::string xml = "<root>";
    for (const std::string& r : rows) {
        std::stringstream in(r);
        std::string id, name, born, around;
        std::getline(in, id, ':');
        std::getline(in, name, ':');
        std::getline(in, born, ':');
        std::getline(in, around, ':');
        xml += "<city id=\"" + id + "\" name=\"" + name + "\" bornpoint=\"" + born + "\"";
        std::stringstream n(around);
        std::string one;
        for (int k = 1; std::getline(n, one, ','); ++k) xml += " arround" + std::to_string(k) + "=\"" + one + "\"";
        xml += "/>";
    }
    writeTable("xml/qzwar_city.xml", xml + "</root>");
    // A live manager rereads the table at once; without one, nothing is created here.
    if (QZ_QZWarData::exists()) war()->initCityConfig();
}

void QZWarMapFixture::info(uint8_t stage, uint8_t signedUp) {
    wire().reply(16302).u8(1).u8(stage).u32(1700000000).u8(signedUp).push();
    step();
}

void QZWarMapFixture::battleField(const QZWarField& field) {
    WireFrame f = wire().reply(16308);
    writeBattleField(f, field);
    f.push();
    step();
}

void QZWarMapFixture::camp(uint32_t id, const std::vector<QZWarMarch>& marches, uint8_t tpCount, uint8_t tpMax) {
    WireFrame f = wire().reply(16314);
    writeCamp(f, id, marches, tpCount, tpMax);
    f.push();
    step();
}

}  // namespace testsupport
