// Random bodies for the returning-player page's replies (the info, the collect's outcome, the two
// pushes) through the registry (the data first, then the page) on the shipped layouts; a collect
// is pressed between messages and the page redraws each frame. The first byte of each message
// picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "Game/Activity/QZ_LayerOldUserReturn.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_UnitOldUserReturn.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kNumbers[] = {14002, 14005, 14006, 14007};

template <class T>
T* firstOf(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (T* t = firstOf<T>(static_cast<engine::Node*>(o))) return t;
    return nullptr;
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_OldUserReturnData::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = (fuzzsupport::shippedScreens("qz_fuzz_old_user_return_page_"), true);
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_OldUserReturnData::getInstance();
    QZ_LayerOldUserReturn* page = QZ_LayerOldUserReturn::create();
    if (page) scene->addChild(page);
    engine::Director::getInstance()->mainLoop();
    fuzzsupport::forEachMessage(data, size, sizeof kNumbers / sizeof kNumbers[0],
                                [&](size_t index, const uint8_t* body, size_t length) {
                                    fuzzsupport::throughRegistry(kNumbers[index], body, length);
                                    if (QZ_UnitOldUserReturn* row = firstOf<QZ_UnitOldUserReturn>(page)) row->onGetItem();
                                });
    teardown();
    return 0;
}
