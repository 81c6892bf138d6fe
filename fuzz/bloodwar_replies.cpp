// Random bodies for the blood war's replies and pushes (its manager's numbers), then the look-ups
// the screens make; an input whose first byte is odd is one of the three tables instead (the
// second byte picks it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Runs the blood war manager along one of two paths, chosen by the lowest bit of the first byte.
// Odd inputs go to tables(), which asks the template look-ups over a table made from the input;
// even ones feed replies to the manager in a running scene, then walk the lists those replies
// left. The folder kept here is set once, on the first call, and tables() builds its paths from
// it, so that set-up must come first.
std::string g_res;

void tables(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = {g_res + "xml/bloodwar/bloodwar_buff.xml",
                                            g_res + "xml/bloodwar/bloodwar_shop_goods.xml",
                                            g_res + "xml/bloodwar/bloodwar_shop_buff.xml"};
    fuzzsupport::tableFromInput(files, data, size, [] {
        QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
        // Ids run from -1 to 39, so a negative id is asked too; a look-up may give null and is
        // tested before its template is read.
        for (int id = -1; id < 40; ++id) {
            if (BWSkillTemplate* t = war->getBWSkillTemplateByID(id)) (void)t->getDetails().size();
            if (BWShopTemplate* t = war->getBWGoodsTemplateByID(id)) (void)t->getName().size();
            if (BWShopTemplate* t = war->getBWBuffTemplateByID(id)) (void)t->getDescription().size();
        }
        QZ_ManagerBloodWar::destroyInstance();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_bloodwar_", "xml/bloodwar");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    // A first byte of 3 leads to the tables, 4 to the replies. Either way that byte is used up, so
    // a one-byte input passes on a length of 0.
    if (data[0] & 1) {
        tables(data + 1, size - 1);
        engine::AutoreleasePool::getInstance()->clear();
        return 0;
    }
    fuzzsupport::runScene(false);
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    fuzzsupport::forEachOwnReply(war, data + 1, size - 1);
    for (bloodWarGerInfo* e : war->m_choiceArr) {
        war->findChoice(e->getGerUID());
        war->findChosenGer(e->getGerUID());
        QZ_ManagerBloodWar::findSeriesGer(war->m_fightArr, true, e->getGerUID(), true);
        QZ_ManagerBloodWar::findSeriesGer(war->getReplayItem()->m_fightArr, false, e->getGerUID(), false);
    }
    for (bwRePlayItem* item : war->m_replayArr) war->replayByID(item->getReplayID());
    // Each taken record goes straight to deleteFightRecord, because the caller owns what
    // takeFightRecord hands over.
    deleteFightRecord(war->takeFightRecord(false, 0));
    deleteFightRecord(war->takeFightRecord(true, war->getCurReplayIndex()));
    engine::Director::getInstance()->reset();
    QZ_ManagerBloodWar::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
