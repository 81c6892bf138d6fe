// Random bodies for the cross-server contest's replies and pushes (the manager's numbers, the
// sign-up screen's pushes, the bracket screen's history and price list, the support result); an
// input whose first byte is odd is read as the support cost table instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerOnesSupport.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Text that does not parse ends the run here. Otherwise the same document is read for three
// levels, with sky and earth carried from one call to the next.
void costTable(const uint8_t* data, size_t size) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(reinterpret_cast<const char*>(data), size));
    if (!doc) return;
    uint64_t sky = 0, earth = 0;
    for (int64_t level : {0, 45, 200}) QZ_OnesData::readSupportCosts(QZ_XmlReader::root(doc), level, sky, earth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::shippedScreens("qz_fuzz_ones_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    // A first byte of 3 takes the table path and 2 the replies. The table path makes no scene or
    // store, so it returns without the teardown.
    if (data[0] & 1) {
        costTable(data + 1, size - 1);
        return 0;
    }
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    QZ_LayerOnesJonin* signUp = QZ_LayerOnesJonin::create();
    if (signUp) scene->addChild(signUp);
    QZ_LayerOnesFight* bracket = QZ_LayerOnesFight::create();
    if (bracket) scene->addChild(bracket);
    QZ_LayerOnesSupport* support = QZ_LayerOnesSupport::create();
    if (support) scene->addChild(support);
    // The store's own numbers come first, then three that only the screens are given.
    std::vector<uint16_t> targets = ones->getReplyNumbers();
    for (uint16_t n : {12907, 12904, 12933}) targets.push_back(n);
    fuzzsupport::forEachResponse(data + 1, size - 1, targets, [&](uint16_t number, SocketResponse* response) {
        // The store reads its replies before any screen does, so the redraws below work from the
        // updated data. The three added numbers skip it, yet every screen is still handed every
        // reply, including numbers meant for another one.
        if (number != 12907 && number != 12904 && number != 12933) ones->onServerMsgRecv(nullptr, response);
        if (signUp) {
            signUp->onServerMsgRecv(nullptr, response);
            // Redrawing after each reply, not once at the end, also exercises the states between
            // messages.
            signUp->onResetWnd();
        }
        if (bracket) {
            bracket->onServerMsgRecv(nullptr, response);
            bracket->onResetWnd();
        }
        if (support) support->onServerMsgRecv(nullptr, response);
    });
    // The screens go before the store they draw from; destroying the store keeps this input's
    // contest data out of the next.
    engine::Director::getInstance()->reset();
    QZ_OnesData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
