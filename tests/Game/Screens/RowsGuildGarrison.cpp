// Rows of the guild garrison and force practice screens (Classes/Game/Guild) over the shipped
// station tables and the store fed by testsupport's PillageSample.
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "ScreenTable.h"
#include "support/GuildSample.h"
#include "support/PillageSample.h"

namespace screentest {
namespace {

void garrison() {
    testsupport::seedPlayersGuild();
    uint32_t own = QZ_GuildDataManager::getInstance()->getGuildID();
    testsupport::seedGarrison(2, {{1, own + 1, "魏", 1, 300, 1}, {2, own, "蜀", 2, 800, 2}}, 0);
    testsupport::seedTrophies({{0}, {1}, {2}, {3}});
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
};

}  // namespace screentest
