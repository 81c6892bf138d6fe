// One of the campaign's tables from the fuzzer (a chapter list or a dungeon table, plain file),
// then the chapter manager built over it, its look-ups and a progress pass over every set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "engine/AutoreleasePool.h"

namespace {
const char* const kTables[] = {"xml/chapter/chapterlist.xml", "xml/chapter/chapterlist2.xml",
                               "xml/chapter/chapterlist3.xml", "xml/chapter/chapter_1.xml"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string res = fuzzsupport::tableRoot("qz_fuzz_campaign_tables_", "xml/chapter");
    if (size < 1 || size > 1u << 16) return 0;
    const size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    fuzzsupport::writeFile(res + kTables[data[0] % kCount], data + 1, size - 1);
    QZ_ChapterManager* m = QZ_ChapterManager::getInstance();
    m->setNowChaper(data[0]);
    m->setNowChaper2(data[0]);
    m->setNowChapterUltra(data[0]);
    m->initChapterPassStatus();
    for (engine::Array* set : {m->getChaperArray(), m->getChaperArray2(), m->getChaperArrayUltra()})
        for (engine::Ref* o : *set) static_cast<QZ_ChapterData*>(o)->getPos();
    m->getChapterDataByID(1);
    m->getDungeonArrayByChapterID(1);
    QZ_ExplorerManager::getInstance()->initDungeonsByChapterID(1);
    QZ_ExplorerManager::destroyInstance();
    QZ_ChapterManager::destroyInstance();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
