// Random bodies for the replies the general views read themselves: the list's stand-up replies
// (10408, 10453, 15709), the slot nodes' open-slot replies (10457, 15305) and the detail popup's
// attributes (10417), the rank-up and breakthrough screens' results (10425), the level-up screen's
// and its auto level-up popup's feed results (10423), the star-up screen's step results (13809) and
// the sale screen's results with rewards (10415), in random sequences on views made anew for each
// input on the shipped layouts.
// The managers the views read live across inputs (their tables are read once).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerAutoUpdate.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    fuzzsupport::shippedScreens("qz_fuzz_gerview_");
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop();
}

enum class Reader { List, LieutenantSlot, AssistantSlot, Detail, RankUp, Breakthrough, Feed, AutoFeed, StarUp, Sell };

struct Target {
    uint16_t number;
    Reader reader;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {{10408, Reader::List},           {10453, Reader::List},
                                            {15709, Reader::List},           {10457, Reader::LieutenantSlot},
                                            {15305, Reader::AssistantSlot},  {10417, Reader::Detail},
                                            {10425, Reader::RankUp},         {10425, Reader::Breakthrough},
                                            {10423, Reader::Feed},           {10423, Reader::AutoFeed},
                                            {13809, Reader::StarUp},         {10415, Reader::Sell}};
    return all;
}

// The views of one input, each held by one reference while the messages come.
struct Views {
    QZ_NodeGerList* list = nullptr;
    QZ_NodeGerAid* lieutenant = nullptr;
    QZ_NodeGerAid* assistant = nullptr;
    QZ_LayerGerDetail* detail = nullptr;
    QZ_LayerGerEnhance* rankUp = nullptr;
    QZ_LayerGerEnhanceSpecial* breakthrough = nullptr;
    QZ_LayerGerUpdate* feed = nullptr;
    QZ_LayerGerAutoUpdate* autoFeed = nullptr;
    QZ_LayerStarGer* starUp = nullptr;
    QZ_LayerGerSell* sell = nullptr;
};

Views makeViews() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    for (uint64_t uid = 1; uid <= 3; ++uid) {
        GerData* g = GerData::create();
        g->setGerID(uid);
        g->setGerTypeID(static_cast<uint16_t>(1000 + uid));
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
    }
    QZ_TeamData::getInstance()->getTeamPos(0)->setGer(QZ_GerManager::getInstance()->getGerDataByUID(1));
    QZ_RoleData::getInstance()->setReputation(1000);
    Views v;
    QZ_LayerGerEquipment* page = QZ_LayerGerEquipment::create(1);
    scene->addChild(page);
    v.list = QZ_NodeGerList::create(1, 0, 0);
    page->pushLayer(v.list, true);
    v.lieutenant = QZ_NodeGerAid::create(50, 5, false);
    v.assistant = QZ_NodeGerAid::create(50, 9, false);
    v.detail = QZ_LayerGerDetail::createWithGerID(1, 0);
    v.rankUp = QZ_LayerGerEnhance::create(1, 2);
    v.breakthrough = QZ_LayerGerEnhanceSpecial::create(3);
    for (QZ_LayerWindow* w : {static_cast<QZ_LayerWindow*>(v.lieutenant), static_cast<QZ_LayerWindow*>(v.assistant),
                              static_cast<QZ_LayerWindow*>(v.detail), static_cast<QZ_LayerWindow*>(v.rankUp),
                              static_cast<QZ_LayerWindow*>(v.breakthrough)})
        if (w) scene->addChild(w);
    v.feed = QZ_LayerGerUpdate::create(2);
    if (v.feed) {
        scene->addChild(v.feed);
        v.feed->addData(QZ_GerManager::getInstance()->getGerDataByUID(3));
        v.autoFeed = QZ_LayerGerAutoUpdate::create(2, v.feed->getChosenList());
        if (v.autoFeed) v.feed->pushLayer(v.autoFeed, false);
    }
    v.starUp = QZ_LayerStarGer::create(2);
    if (v.starUp) {
        scene->addChild(v.starUp);
        v.starUp->setAutoCount(3);
    }
    v.sell = QZ_LayerGerSell::create();
    if (v.sell) {
        scene->addChild(v.sell);
        v.sell->addToSell(3);
    }
    if (v.lieutenant) v.lieutenant->goUnlock(nullptr);
    if (v.assistant) v.assistant->goUnlock(nullptr);
    if (v.detail) v.detail->onNodeAttributeClick(nullptr);
    engine::safeRetain(v.list);
    engine::safeRetain(v.lieutenant);
    engine::safeRetain(v.assistant);
    engine::safeRetain(v.detail);
    engine::safeRetain(v.rankUp);
    engine::safeRetain(v.breakthrough);
    engine::safeRetain(v.feed);
    engine::safeRetain(v.autoFeed);
    engine::safeRetain(v.starUp);
    engine::safeRetain(v.sell);
    return v;
}

void drop(Views& v) {
    engine::safeRelease(v.list);
    engine::safeRelease(v.lieutenant);
    engine::safeRelease(v.assistant);
    engine::safeRelease(v.detail);
    engine::safeRelease(v.rankUp);
    engine::safeRelease(v.breakthrough);
    engine::safeRelease(v.feed);
    engine::safeRelease(v.autoFeed);
    engine::safeRelease(v.starUp);
    engine::safeRelease(v.sell);
}

}  // namespace

// The managers live across inputs on purpose; the per-input leak scan would take most of the time.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size == 0 || size > 60000) return 0;
    Views v = makeViews();
    fuzzsupport::forEachMessage(data, size, targets().size(), [&](size_t index, const uint8_t* body, size_t length) {
        const Target& t = targets()[index];
        SocketResponse* r = fuzzsupport::response(t.number, body, length);
        switch (t.reader) {
            case Reader::List:
                if (v.list) v.list->onServerMsgRecv(nullptr, r);
                break;
            case Reader::LieutenantSlot:
                if (v.lieutenant) v.lieutenant->onServerMsgRecv(nullptr, r);
                break;
            case Reader::AssistantSlot:
                if (v.assistant) v.assistant->onServerMsgRecv(nullptr, r);
                break;
            case Reader::Detail:
                if (v.detail) v.detail->onServerMsgRecv(nullptr, r);
                break;
            case Reader::RankUp:
                if (v.rankUp) v.rankUp->onServerMsgRecv(nullptr, r);
                break;
            case Reader::Breakthrough:
                if (v.breakthrough) v.breakthrough->sc_ger_up_rank(nullptr, r);
                break;
            case Reader::Feed:
                if (v.feed) v.feed->onServerMsgRecv(nullptr, r);
                break;
            case Reader::AutoFeed:
                if (v.autoFeed) v.autoFeed->onServerMsgRecv(nullptr, r);
                break;
            case Reader::StarUp:
                if (v.starUp) v.starUp->onServerMsgRecv(nullptr, r);
                break;
            case Reader::Sell:
                if (v.sell) v.sell->onServerMsgRecv(nullptr, r);
                break;
        }
        r->release();
    });
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    drop(v);
    engine::Director::getInstance()->mainLoop();
    // The managers and their tables stay for the next input; what the views left is cleared.
    for (int i = 0; i < QZ_TeamData::kPositions; ++i) QZ_TeamData::getInstance()->getTeamPos(i)->setGer(nullptr);
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
