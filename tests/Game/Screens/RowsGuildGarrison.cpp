// Rows of the guild garrison and force practice screens (Classes/Game/Guild) over the shipped
// station tables and the store fed by testsupport's PillageSample.
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerGuildMemberInfo.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "Game/Guild/QZ_LayerPillageReplay.h"
#include "Game/Guild/QZ_LayerResultPillage.h"
#include "Game/Guild/QZ_NodeGuildMemberInfo.h"
#include "Game/Guild/QZ_NodePillageReplay.h"
#include "ScreenTable.h"
#include "support/GuildSample.h"
#include "support/PillageSample.h"

namespace screentest {
namespace {

// A result record the row keeps (the fight scene owns it in the game).
p_result_pillage* result(uint8_t side, uint8_t won, int32_t amount) {
    static p_result_pillage records[2];
    p_result_pillage& r = records[side];
    r.side = side;
    r.won = won;
    r.amount = amount;
    return &r;
}

void garrison() {
    testsupport::seedPlayersGuild();
    uint32_t own = QZ_GuildDataManager::getInstance()->getGuildID();
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2}}, 0);
    testsupport::seedTrophies({{0}, {1}, {2}, {3}});
    testsupport::seedMembers({{10001, "赵云", 1, 300, 2, 1}, {20002, "关羽", 0, 0, 0, 0}});
    testsupport::seedForce(2, 500, 3, 100000, 150);
    testsupport::seedReplays({{"赵云", "蜀", own, "曹仁", "魏", own + 1, 901, 1}});
}

}  // namespace

QZ_SCREEN_ROWS(guildgarrison) = {
    {"QZ_LayerGuildResStorage", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerGuildResStorage::create(true)); },
        "onResClick: ran\n"
        "onCloseClick: -QZ_LayerGuildResStorage\n"},
    {"QZ_LayerGuildPractice", "practice", [](Ctx& c) {
         testsupport::seedForce(2, 500, 3, 100000, 150, {{"张飞", 10}});
         return c.push(QZ_LayerGuildPractice::create()); },
        "onPracticeClick: send 13270, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerGuildPractice\n"},
    {"QZ_LayerGuildPractice", "level-up", [](Ctx& c) {
         testsupport::seedForce(2, 5000, 3, 100000, 150);
         return c.push(QZ_LayerGuildPractice::create()); },
        "onPracticeClick: removeALLMessage, confirm(||30000048|30000049)\n"
        "onCloseClick: -QZ_LayerGuildPractice\n"},
    {"QZ_LayerPillageReplay", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerPillageReplay::create()); },
        "onAttackClick: send 16108, removeALLMessage, wait(30)\n"
        "onDefenceClick: +QZ_NodePillageReplay, -QZ_NodePillageReplay, send 16108, removeALLMessage, wait(30)\n"
        "onOwnClick: +QZ_NodePillageReplay, -QZ_NodePillageReplay, send 16108, removeALLMessage, wait(30)\n"
        "onResourcesClick: -QZ_NodePillageReplay, send 16110, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerPillageReplay\n"},
    {"QZ_NodePillageReplay", "", [](Ctx& c) {
         garrison();
         auto* row = QZ_NodePillageReplay::create(0);
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "onReplayClick: send 16129, removeALLMessage, wait(30)\n"},
    {"QZ_LayerGuildMemberInfo", "", [](Ctx& c) {
         garrison();
         return c.push(QZ_LayerGuildMemberInfo::create()); },
        "onChangeHeaderClick: ran\n"
        "onClick1: hidden\n"
        "onClick2: hidden\n"
        "onClick3: hidden\n"
        "onClick4: hidden\n"
        "onClick5: hidden\n"
        "onClickComfirm: hidden\n"
        "onCloseClick: -QZ_LayerGuildMemberInfo\n"},
    {"QZ_LayerGuildMemberInfo", "chooser", [](Ctx& c) {
         garrison();
         auto* screen = QZ_LayerGuildMemberInfo::create();
         screen->onChangeHeaderClick(nullptr, 0);
         return c.push(screen); },
        "onChangeHeaderClick: hidden\n"
        "onClick1: ran\n"
        "onClick2: ran\n"
        "onClick3: ran\n"
        "onClick4: disabled\n"
        "onClick5: disabled\n"
        "onClickComfirm: send 16115, removeALLMessage, wait(30)\n"
        "onCloseClick: ran\n"},
    {"QZ_NodeGuildMemberInfo", "", [](Ctx& c) {
         garrison();
         auto* row = QZ_NodeGuildMemberInfo::create(0);
         row->setPosition(engine::Point(160, 240));
         return c.push(row); },
        "(no selectors)\n"},
    {"QZ_LayerResultPillage", "attack", [](Ctx& c) { return c.push(QZ_LayerResultPillage::create(result(0, 1, 300))); },
        "onBackClick: -QZ_LayerResultPillage, scene none\n"},
    {"QZ_LayerResultPillage", "defence", [](Ctx& c) { return c.push(QZ_LayerResultPillage::create(result(1, 0, -1))); },
        "onBackClick: -QZ_LayerResultPillage, scene none\n"},
};

}  // namespace screentest
