// Random bodies for the king and emperor contests' replies and pushes (both managers' numbers,
// the pushes only the screens read, and the main screens' history, ranking, replay-list, bet and
// live readers); an input whose first byte is odd is read as the buff table instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_LayerEmperor.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerKingAddBuffer.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The bytes are parsed as XML, and input that does not parse ends at the null check, before its
// root is asked for. Levels 0 to 3 are then looked up under the same root, with one string passed
// to all four lookups and not cleared between them.
void buffTable(const uint8_t* data, size_t size) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(reinterpret_cast<const char*>(data), size));
    if (!doc) return;
    std::string des;
    for (int level = 0; level < 4; ++level) QZ_LayerKingAddBuffer::findDiscrible(QZ_XmlReader::root(doc), level, des);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression calls shippedScreens for its effect and stores true. As a static local
    // it runs on the first input only, ahead of the size check.
    static bool ready = (fuzzsupport::shippedScreens("qz_fuzz_king_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    // The low bit of the first byte chooses the path: 0x01 goes to the buff table, 0x02 to the
    // replies. That byte is dropped either way, so a one-byte input leaves an empty body.
    if (data[0] & 1) {
        buffTable(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_KingDataManager* king = QZ_KingDataManager::getInstance();
    QZ_EmperorDataManager* emperor = QZ_EmperorDataManager::getInstance();
    QZ_LayerKing* kingScreen = QZ_LayerKing::create();
    if (kingScreen) scene->addChild(kingScreen);
    QZ_LayerEmperor* emperorScreen = QZ_LayerEmperor::create();
    if (emperorScreen) scene->addChild(emperorScreen);
    struct Target {
        uint16_t number;
        bool emperor;
    };
    std::vector<Target> targets;
    for (uint16_t n : king->getReplyNumbers()) targets.push_back({n, false});
    // Added by hand and tagged as the king's; the callback below keeps this number from the
    // manager and gives it to the screen alone, as it does with 12820 for the emperor.
    targets.push_back({12130, false});
    for (uint16_t n : emperor->getReplyNumbers()) targets.push_back({n, true});
    targets.push_back({12820, true});
    // The manager reads the response before its screen does, so the screen reads and redraws over
    // the updated data. If a screen could not be created, the manager still hears its replies.
    fuzzsupport::forEachResponse(data + 1, size - 1, targets, [&](const Target& t, SocketResponse* response) {
        if (!t.emperor) {
            if (t.number != 12130) king->onServerMsgRecv(nullptr, response);
            if (kingScreen) kingScreen->onServerMsgRecv(nullptr, response);
            if (kingScreen) kingScreen->onResetWnd();
        } else {
            if (t.number != 12820) emperor->onServerMsgRecv(nullptr, response);
            if (emperorScreen) emperorScreen->onServerMsgRecv(nullptr, response);
            if (emperorScreen) emperorScreen->onResetWnd();
        }
    });
    engine::Director::getInstance()->reset();
    // Both managers are dropped after every reply input, so contest data does not carry into the
    // next one. The buff-table path returns before either is fetched.
    QZ_KingDataManager::destroyInstance();
    QZ_EmperorDataManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
