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
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    fuzzsupport::shippedScreens("qz_fuzz_gerview_");
    fuzzsupport::runScene(true);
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
    fuzzsupport::Held hold;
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

void makeViews(Views& v) {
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
    QZ_LayerGerEquipment* page = QZ_LayerGerEquipment::create(1);
    scene->addChild(page);
    v.list = v.hold(QZ_NodeGerList::create(1, 0, 0));
    page->pushLayer(v.list, true);
    v.lieutenant = v.hold(QZ_NodeGerAid::create(50, 5, false));
    v.assistant = v.hold(QZ_NodeGerAid::create(50, 9, false));
    v.detail = v.hold(QZ_LayerGerDetail::createWithGerID(1, 0));
    v.rankUp = v.hold(QZ_LayerGerEnhance::create(1, 2));
    v.breakthrough = v.hold(QZ_LayerGerEnhanceSpecial::create(3));
    for (QZ_LayerWindow* w : {static_cast<QZ_LayerWindow*>(v.lieutenant), static_cast<QZ_LayerWindow*>(v.assistant),
                              static_cast<QZ_LayerWindow*>(v.detail), static_cast<QZ_LayerWindow*>(v.rankUp),
                              static_cast<QZ_LayerWindow*>(v.breakthrough)})
        if (w) scene->addChild(w);
    v.feed = v.hold(QZ_LayerGerUpdate::create(2));
    if (v.feed) {
        scene->addChild(v.feed);
        v.feed->addData(QZ_GerManager::getInstance()->getGerDataByUID(3));
        v.autoFeed = v.hold(QZ_LayerGerAutoUpdate::create(2, v.feed->getChosenList()));
        if (v.autoFeed) v.feed->pushLayer(v.autoFeed, false);
    }
    v.starUp = v.hold(QZ_LayerStarGer::create(2));
    if (v.starUp) {
        scene->addChild(v.starUp);
        v.starUp->setAutoCount(3);
    }
    v.sell = v.hold(QZ_LayerGerSell::create());
    if (v.sell) {
        scene->addChild(v.sell);
        v.sell->addToSell(3);
    }
    if (v.lieutenant) v.lieutenant->goUnlock(nullptr);
    if (v.assistant) v.assistant->goUnlock(nullptr);
    if (v.detail) v.detail->onNodeAttributeClick(nullptr);
}

// The views of the input hear its messages, then leave the scene (released when v goes).
void hearReplies(const uint8_t* data, size_t size) {
    Views v;
    makeViews(v);
    fuzzsupport::forEachResponse(data, size, targets(), [&](const Target& t, SocketResponse* r) {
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
    });
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
}

}  // namespace

// The managers live across inputs on purpose; the per-input leak scan would take most of the time.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size == 0 || size > 60000) return 0;
    hearReplies(data, size);
    engine::Director::getInstance()->mainLoop();
    // The managers and their tables stay for the next input; what the views left is cleared.
    for (int i = 0; i < QZ_TeamData::kPositions; ++i) QZ_TeamData::getInstance()->getTeamPos(i)->setGer(nullptr);
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    fuzzsupport::endInput();
    return 0;
}
