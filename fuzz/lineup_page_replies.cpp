// Random bodies for the replies the line-up page reads (10410, 10462, 10440, 10405, 15402, 17202,
// 17204), the equipment page reads (13802, 13807, 13811, 10440) and the assistant page reads
// (10410, 15302, 15305, 15307), in random sequences on a command menu made anew for each input on
// the shipped layouts (the first byte picks the page it opens on), and the lieutenant boxes'
// replies (10464, 10466, 10468, 10475) on both boxes; a frame runs after each message.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerAidGerBatBox.h"
#include "Game/General/QZ_LayerAidGerBox.h"
#include "Game/General/QZ_LayerGerAssistant.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Order matters here: the fuzzer picks a position in this list, and the position alone decides who
// gets the reply. The first thirteen go to the open page, the last four to the boxes.
const std::vector<uint16_t> kNumbers = {10410, 10462, 10440, 10405, 15402, 17202, 17204, 13802, 13807, 13811,
                                        15302, 15305, 15307, 10464, 10466, 10468, 10475};
// Position of 10464 in kNumbers. A new page number has to go in before it and raise this by one,
// or 15307 and 10464 would no longer fall on their own sides of the split.
constexpr size_t kFirstBoxReply = 13;

void setUp() {
    fuzzsupport::shippedScreens("qz_fuzz_lineup_");
    fuzzsupport::runScene(true);
}

}  // namespace

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initialiser runs once per process, so the layouts and the running scene are
    // shared by all later inputs.
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 2 || size > 60000) return 0;
    static const int kOpenings[] = {51, 52, 58};
    // A first byte of 4 gives 4 % 3 = 1 and so opening 52. The byte is then stepped over, so it is
    // not read again as part of the first message.
    const int opening = kOpenings[data[0] % 3];
    ++data;
    --size;
    QZ_RoleData::getInstance()->setLevel(30);
    // The managers outlive an input, so the list is emptied before the three known entries go in.
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    // Ids 1 to 3 get types 1001 to 1003 and positions 0 to 2, since positions count from zero.
    for (uint64_t uid = 1; uid <= 3; ++uid) {
        GerData* g = GerData::create();
        g->setGerID(uid);
        g->setGerTypeID(static_cast<uint16_t>(1000 + uid));
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
        QZ_TeamData::getInstance()->getTeamPos(static_cast<int>(uid - 1))->setGer(g);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerGerCommand* menu = QZ_LayerGerCommand::create(opening);
    if (menu) scene->addChild(menu);
    // This extra reference keeps the menu valid for the callback even if a reply or frame takes it
    // off the scene; the safeRelease near the end pairs with it.
    engine::safeRetain(menu);
    QZ_LayerAidGerBox* single = QZ_LayerAidGerBox::create(0);
    QZ_LayerAidGerBatBox* batch = QZ_LayerAidGerBatBox::create(0);
    for (QZ_LayerWindow* box : {static_cast<QZ_LayerWindow*>(single), static_cast<QZ_LayerWindow*>(batch)})
        if (box) scene->addChild(box);
    fuzzsupport::forEachMessage(data, size, kNumbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        // Looked up again for every message, because an earlier reply or frame may have changed
        // the page.
        QZ_LayerWindow* sub = menu ? menu->getSubLayer() : nullptr;
        SocketResponse* r = fuzzsupport::response(kNumbers[index], body, length);
        // Index 14 (10466) reaches both boxes whatever page is open, while index 3 (10405) goes to
        // the open page and is dropped if that is none of the three types below.
        if (index >= kFirstBoxReply) {
            if (single) single->onServerMsgRecv(nullptr, r);
            if (batch) batch->onServerMsgRecv(nullptr, r);
        } else if (auto* assistant = dynamic_cast<QZ_LayerGerAssistant*>(sub)) {
            assistant->onServerMsgRecv(nullptr, r);
        } else if (auto* team = dynamic_cast<QZ_LayerGerTeam*>(sub)) team->onServerMsgRecv(nullptr, r);
        else if (auto* equip = dynamic_cast<QZ_LayerGerEquipment*>(sub)) equip->onServerMsgRecv(nullptr, r);
        r->release();
        engine::Director::getInstance()->mainLoop();
    });
    scene->removeAllChildren();
    engine::safeRelease(menu);
    engine::Director::getInstance()->mainLoop();
    // Every position is cleared, not just the three filled above, and before the list is emptied,
    // so no position still refers to this input's entries.
    for (int i = 0; i < QZ_TeamData::kPositions; ++i) QZ_TeamData::getInstance()->getTeamPos(i)->setGer(nullptr);
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    fuzzsupport::endInput();
    return 0;
}
