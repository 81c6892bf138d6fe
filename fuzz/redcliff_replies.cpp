// Random bodies for the red cliff data's replies and pushes (block 164), several per input so
// that ships, islands and lists left by one reach the next; the first bytes also serve as both
// tables ("xml/battleship_island.xml", "xml/battleship_chat.xml"), then the look-ups are asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {16411, 16413, 16415, 16416, 16418, 16423, 16427, 16428, 16432, 16434, 16437,
                             16440, 16441, 16442, 16445, 16447, 16448, 16449, 16450, 16454, 16458, 16460,
                             16463, 16464, 16468, 16469, 16471, 16473, 16476, 16478, 16480, 16482};

std::string g_res;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_redcliff_", "xml"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    size_t table = size < 512 ? size : 512;
    fuzzsupport::writeFile(g_res + "xml/battleship_island.xml", data, table);
    fuzzsupport::writeFile(g_res + "xml/battleship_chat.xml", data, table);
    fuzzsupport::runScene(false);
    QZ_DataRedCliff* cliff = QZ_DataRedCliff::getInstance();
    cliff->setReplayInfo("a", "b", data[0], data[0]);
    fuzzsupport::forEachResponse(data + 1, size - 1, kNumbers, [&](uint16_t, SocketResponse* response) {
        cliff->onServerMsgRecv(nullptr, response);
    });
    for (uint16_t id = 10000; id < 10004; ++id) {
        cliff->getIslandNameById(id);
        cliff->getIslandOwnerById(id);
    }
    for (engine::Ref* o : *cliff->getShipList()) {
        uint32_t role = static_cast<ServerShipInfo*>(o)->getRoleId();
        cliff->getRoleCampById(role);
        cliff->getShipHpByRoleId(role);
    }
    cliff->getChatTemplete(data[0]);
    engine::Director::getInstance()->reset();
    QZ_DataRedCliff::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
