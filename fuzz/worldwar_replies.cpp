// Random bodies for the world war data's replies and pushes (14602 to 14643), several per input so
// that lists and replay ids left by one reach the next; the first message's body also serves as
// "xml/worldkill.xml" and "xml/worldking.xml", then the streak names are looked up, the help text
// read and the tab screens' rows drawn from the lists left.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_LayerWorldWarHelp.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_NodeWorldWarComboRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarReport.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WarRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {14602, 14603, 14605, 14608, 14611, 14614, 14616, 14618, 14620, 14622,
                             14624, 14626, 14629, 14631, 14633, 14634, 14636, 14638, 14641, 14643};

std::string g_res;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_worldwar_", "xml"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::writeFile(g_res + "xml/worldkill.xml", data, size < 512 ? size : 512);
    fuzzsupport::writeFile(g_res + "xml/worldking.xml", data, size < 512 ? size : 512);
    fuzzsupport::runScene(false);
    QZ_WorldWarData* war = QZ_WorldWarData::getInstance();
    war->setSelfReplayID(data[0]);
    war->setFightReplayID(data[0]);
    fuzzsupport::forEachResponse(data + 1, size - 1, kNumbers, [&](uint16_t, SocketResponse* response) {
        war->onServerMsgRecv(nullptr, response);
    });
    for (int32_t level = 0; level < 8; ++level) war->getComboNameByLevel(level);
    {
        auto* help = new QZ_LayerWorldWarHelp();
        std::string text;
        help->loadDetail(text);
        help->release();
    }
    if (QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create()) main->onResetWnd();
    for (engine::Ref* o : *war->getKillRank()) QZ_NodeWorldWarRank::create(static_cast<QZ_FighterInfo*>(o));
    for (engine::Ref* o : *war->getWarRecords()) QZ_NodeWorldWarComboRank::create(static_cast<QZ_WarRecord*>(o));
    for (engine::Ref* o : *war->getSelfRecords()) QZ_NodeWorldWarReport::create(static_cast<QZ_SelfRecord*>(o));
    engine::Director::getInstance()->reset();
    QZ_WorldWarData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
