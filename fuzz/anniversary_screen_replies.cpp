// Random bodies for the anniversary replies and pushes in random sequences, heard by its screen:
// each input opens the screen with every activity open (one red-packet level, an exchange and a
// welfare draw) over one running scene, then hands every message to the registry (the manager
// first, then the screen, its pages and the cells). One more target presses the cells' buttons,
// so the open, exchange and collect replies reach a registered cell; the frames between serve
// the redraws that replace the cells.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacketUnit.h"
#include "Game/Activity/QZ_NodeWishExchangeItem.h"
#include "Game/Activity/QZ_NodeWishTree.h"
#include "Game/Activity/QZ_NodeWishWelfareItem.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {17502, 17504, 17507, 17802, 17804, 17806, 17807, 17810, 17812, 17814, 17816, 17817};
constexpr size_t kCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) { b.push_back(v); return *this; }
    Bytes& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
    Bytes& str(const char* s) {
        uint16_t n = 0;
        while (s[n]) ++n;
        u16(n);
        for (uint16_t i = 0; i < n; ++i) u8(static_cast<uint8_t>(s[i]));
        return *this;
    }
    Bytes& block(uint32_t gold, bool item) {
        u32(0).u32(0).u32(0).u32(gold).u32(0).u16(item ? 1 : 0);
        if (item) u16(30001).u8(1).u8(0).u16(1);
        return u16(0);
    }
    void send(uint16_t number) { fuzzsupport::throughRegistry(number, b.data(), b.size()); }
};

void openActivities() {
    Bytes().u8(1).send(17502);
    Bytes().u32(4000000000u).u16(3).str("red").str("red.png").u16(1).u16(10).u32(0).u8(1).u32(5).block(100, true).send(17504);
    Bytes().u8(0).u32(0).u32(4000000000u).u8(10).u32(500).u8(1).u16(20).u16(180).send(17802);
    Bytes().u8(0).u32(30).u32(0).u32(4000000000u).u16(1).u16(1).u8(1).u32(0).u32(10).u16(1).block(0, true).send(17804);
    Bytes().u8(0).u32(3).u32(0).u32(4000000000u).u16(1).u16(1).u8(1).u8(1).u32(1).u16(1).block(30, true).send(17806);
}

template <class T>
T* find(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (T* t = find<T>(static_cast<engine::Node*>(o))) return t;
    return nullptr;
}

// The cells' buttons and the wishes, on whatever the screen shows now.
void press(uint8_t which) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    switch (which % 6) {
        case 0: if (auto* c = find<QZ_NodeAnniversaryRedPacketUnit>(scene)) c->onOpenClick(nullptr); break;
        case 1: if (auto* c = find<QZ_NodeWishExchangeItem>(scene)) c->onExchangeClick(nullptr); break;
        case 2: if (auto* c = find<QZ_NodeWishWelfareItem>(scene)) c->onClickCollect(nullptr); break;
        case 3: if (auto* t = find<QZ_NodeWishTree>(scene)) t->onWishOneClicked(nullptr, 0); break;
        case 4: if (auto* s = find<QZ_LayerAnniversary>(scene)) s->changePageByIndex(which / 6 % 5); break;
        default: if (auto* s = find<QZ_LayerAnniversary>(scene)) s->adjustScrollView(which & 1 ? -30.0f : 30.0f); break;
    }
    engine::Director::getInstance()->mainLoop();
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_DataAnniversary::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_anniversary_screens_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_DataAnniversary::getInstance();  // registered before the screen, as the loading makes it
    openActivities();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    director->getRunningScene()->addChild(host);
    host->pushLayer(QZ_LayerAnniversary::create(), false);
    director->mainLoop();
    fuzzsupport::forEachMessage(data, size, kCount + 1, [](size_t index, const uint8_t* body, size_t length) {
        if (index == kCount) press(length ? body[0] : 0);
        else fuzzsupport::throughRegistry(kNumbers[index], body, length);
    });
    teardown();
    return 0;
}
