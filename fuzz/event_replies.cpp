// Random bodies for every reply and push of the event dungeons: the event manager's 48 numbers,
// both world-boss panels' 16, the last-fight report's open answers and the Changban screen's 8,
// over a running scene (fight replies push their fight scene) with a small Changban table and a
// line-up of two generals. The first byte of each message picks the target, a 16-bit length the
// body's size; several messages an input, so what one leaves (rankings, reports, marks) reaches
// the next. Every screen and manager goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Plays each input as a run of messages to the event manager and four screens, calling the
// reader's onServerMsgRecv directly instead of going through the registry. targets() pairs each
// number with its reader, and the list is built once, on the first call. Managers, line-up and
// screens are then made for each accepted input and dropped by teardown() at its end. The table
// has to be on disk before the first manager exists, because the manager reads it when it is made.
enum class Reader { Manager, FirstPanel, SecondPanel, Report, Changban };

struct Target {
    uint16_t number;
    Reader reader;
};

// A number can stand in the list twice: 11202 is there for the first panel (11200 + 2) and again
// for the report. A message reaches only the reader of the entry that was picked.
std::vector<Target> targets() {
    std::vector<Target> out;
    for (uint16_t n : QZ_EventManager::getInstence()->getReplyNumbers()) out.push_back({n, Reader::Manager});
    for (uint16_t offset : {2, 3, 6, 12, 13, 14, 17, 18, 20, 21, 24, 25, 27, 32, 42, 44}) {
        // The sum is an int, which braces refuse to narrow, hence the casts; offset 44 gives 11244
        // here and 12444 below.
        out.push_back({static_cast<uint16_t>(11200 + offset), Reader::FirstPanel});
        out.push_back({static_cast<uint16_t>(12400 + offset), Reader::SecondPanel});
    }
    for (uint16_t n : {11202, 11203}) out.push_back({n, Reader::Report});
    for (uint16_t n : {10410, 13404, 13406, 13408, 13410, 13411, 13413, 13415}) out.push_back({n, Reader::Changban});
    return out;
}

void writeTables(const std::string& res) {
    // ID 301 is the dungeon each input makes current; 302 leaves out most attributes, so rows with
    // absent values are read too.
    const uint8_t cb[] = R"(<root><Dungeon ID="301" Number="1" Name="a" activeneedpass="0" costenergy="0" maxtimes="1" coin="1" exprole="1" expgeneral="1" dropitem1="30001" dropitem2="0" boss_postion="000100" addMorale="0" dungeon_icon="1" dungeon_level="5" canupnum="1"/><Dungeon ID="302" Number="2" Name="b" maxtimes="1" canupnum="1"/></root>)";
    // The minus one keeps the literal's closing NUL out of the XML.
    fuzzsupport::writeFile(res + "xml/changbanpo_dungeon.xml", cb, sizeof(cb) - 1);
}

void teardown() {
    // The scene and the pooled objects go before the managers, so whatever a screen asks of a
    // manager while it is destroyed still finds the old instance.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_EventManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        writeTables(fuzzsupport::tableRoot("qz_fuzz_event_replies_", "xml"));
        std::vector<Target> t = targets();
        // Drops the manager that targets() made, so the first input starts with its own.
        teardown();
        return t;
    }();
    // data[0] is read below, so an empty input must stop here. A single byte still opens and
    // closes the screens, with no message between.
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_EventManager* events = QZ_EventManager::getInstence();
    events->setCBDungeonID(301);
    events->setCBTimes(1);
    for (int i = 0; i < 2; ++i) {
        GerData* ger = GerData::create();
        // The two generals share a type, so the ids 1 and 2 tell them apart.
        ger->setGerID(static_cast<uint64_t>(i + 1));
        ger->setGerTypeID(1001);
        QZ_TeamData::getInstance()->getTeamPos(i)->setGer(ger);
    }
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
    QZ_NodeHuLao* first = QZ_NodeHuLao::create();
    QZ_NodeNanMan* second = QZ_NodeNanMan::create();
    // An odd first byte opens the report with 0, an even one with 2; that byte is not part of any
    // message.
    QZ_NodeHuLaoPreReport* report = QZ_NodeHuLaoPreReport::create(data[0] % 2 ? 0 : 2);
    QZ_LayerChangban* changban = QZ_LayerChangban::create();
    // The casts give the braced list one element type, which the loop needs.
    for (QZ_LayerWindow* w : {static_cast<QZ_LayerWindow*>(first), static_cast<QZ_LayerWindow*>(second),
                              static_cast<QZ_LayerWindow*>(report), static_cast<QZ_LayerWindow*>(changban)})
        host->addChild(w);
    fuzzsupport::forEachResponse(data + 1, size - 1, kTargets, [&](const Target& t, SocketResponse* response) {
        switch (t.reader) {
            case Reader::Manager: events->onServerMsgRecv(nullptr, response); break;
            case Reader::FirstPanel: first->onServerMsgRecv(nullptr, response); break;
            case Reader::SecondPanel: second->onServerMsgRecv(nullptr, response); break;
            case Reader::Report: report->onServerMsgRecv(nullptr, response); break;
            case Reader::Changban: changban->onServerMsgRecv(nullptr, response); break;
        }
    });
    teardown();
    return 0;
}
