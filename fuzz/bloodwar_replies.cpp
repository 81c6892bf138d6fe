// Random bodies for the blood war's replies and pushes (its manager's numbers), then the look-ups
// the screens make; an input whose first byte is odd is one of the three tables instead (the
// second byte picks it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

std::string g_res;

void tables(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const std::string files[] = {g_res + "xml/bloodwar/bloodwar_buff.xml", g_res + "xml/bloodwar/bloodwar_shop_goods.xml",
                                 g_res + "xml/bloodwar/bloodwar_shop_buff.xml"};
    const std::string& file = files[data[0] % 3];
    fuzzsupport::writeFile(file, data + 1, size - 1);
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    for (int id = -1; id < 40; ++id) {
        if (BWSkillTemplate* t = war->getBWSkillTemplateByID(id)) (void)t->getDetails().size();
        if (BWShopTemplate* t = war->getBWGoodsTemplateByID(id)) (void)t->getName().size();
        if (BWShopTemplate* t = war->getBWBuffTemplateByID(id)) (void)t->getDescription().size();
    }
    QZ_ManagerBloodWar::destroyInstance();
    engine::FileUtils::removeFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_bloodwar_", "xml/bloodwar");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        tables(data + 1, size - 1);
        engine::AutoreleasePool::getInstance()->clear();
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    const std::vector<uint16_t> numbers = war->getReplyNumbers();
    fuzzsupport::forEachMessage(data + 1, size - 1, numbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* response = fuzzsupport::response(numbers[index], body, length);
        war->onServerMsgRecv(nullptr, response);
        response->release();
    });
    for (bloodWarGerInfo* e : war->m_choiceArr) {
        war->findChoice(e->getGerUID());
        war->findChosenGer(e->getGerUID());
        QZ_ManagerBloodWar::findSeriesGer(war->m_fightArr, true, e->getGerUID(), true);
        QZ_ManagerBloodWar::findSeriesGer(war->getReplayItem()->m_fightArr, false, e->getGerUID(), false);
    }
    for (bwRePlayItem* item : war->m_replayArr) war->replayByID(item->getReplayID());
    deleteFightRecord(war->takeFightRecord(false, 0));
    deleteFightRecord(war->takeFightRecord(true, war->getCurReplayIndex()));
    engine::Director::getInstance()->reset();
    QZ_ManagerBloodWar::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
