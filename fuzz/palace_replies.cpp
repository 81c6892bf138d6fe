// Random bodies for the palace treasure's replies and pushes (its manager's numbers), then the
// look-ups the screens make; an input whose first byte is odd is one of its tables instead (the
// second byte picks it, chapter 1 among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Set once by the entry point's static initialiser, before tables() builds its paths from it.
std::string g_res;

// Runs from -1 to 11 to cover indexes outside the lists. The casts turn -1 into 65535 for the
// 16-bit parameters and 4294967295 for the 32-bit one, while the plain int look-ups get -1 itself.
// Where an entry is found, its own id is often looked up again.
void lookUps(QZ_ManagerPalaceTreasure* pt) {
    for (int i = -1; i < 12; ++i) {
        if (ChapterTemplate* t = pt->getChapterTempDataByPos(static_cast<uint16_t>(i))) (void)t->getName().size();
        if (PTRewardTemplate* t = pt->getRewardItemByIndex(i)) (void)pt->getRewardTemplateByID(t->getDifficultID(), 3);
        if (QZ_DungeonData* d = pt->getChapterDataByIndex(i)) (void)pt->getChapterDataByID(d->getID());
        if (PTGer* g = pt->getGerByIndex(i)) (void)g->getGerMaxHp();
        (void)pt->getChapterChallengedDataByID(static_cast<uint16_t>(i));
        (void)pt->getChapterBuffByID(i).size();
        (void)pt->getEnhanceDataByID(static_cast<uint32_t>(i));
    }
}

// The paths are built on each call, because g_res is still empty when the program's globals are
// initialised.
void tables(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = {g_res + "xml/palace/entrance_position.xml", g_res + "xml/palace/palace_talent.xml",
                                            g_res + "xml/palace/palace_reward.xml", g_res + "xml/palace/palace_buff.xml",
                                            g_res + "xml/palace/palace_chapter_1.xml"};
    fuzzsupport::tableFromInput(files, data, size, [] {
        // The manager is made and destroyed inside the callback, so nothing read from one input's
        // table stays for the next.
        QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
        pt->initPTChapterBuffXml();
        // Chapter 1 matches palace_chapter_1.xml, the one chapter file in the list above.
        pt->initPTChapterXml(1);
        lookUps(pt);
        QZ_ManagerPalaceTreasure::destroyInstance();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_palace_", "xml/palace");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    // With first bytes 3 and 2, the 3 selects the tables and the 2 is passed on to pick the file.
    // This path runs no scene, so clearing the pool is its only cleanup here.
    if (data[0] & 1) {
        tables(data + 1, size - 1);
        engine::AutoreleasePool::getInstance()->clear();
        return 0;
    }
    fuzzsupport::runScene(false);
    QZ_ManagerPalaceTreasure* pt = QZ_ManagerPalaceTreasure::getInstance();
    fuzzsupport::forEachOwnReply(pt, data + 1, size - 1);
    // Done after all the replies but before the teardown, so the look-ups see the lists as the
    // whole sequence left them.
    lookUps(pt);
    engine::Director::getInstance()->reset();
    QZ_ManagerPalaceTreasure::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
