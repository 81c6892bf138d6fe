// Rows of the king and emperor contests (Classes/Game/Arena): the king's main screen in each of
// its panels, history, ranking, buff popup and rows, and both rule screens.
#include <string>

#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Arena/QZ_LayerEmperorHelp.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerKingAddBuffer.h"
#include "Game/Arena/QZ_LayerKingHelp.h"
#include "Game/Arena/QZ_LayerKingRank.h"
#include "Game/Arena/QZ_LayerKingRankUnit.h"
#include "Game/Arena/QZ_LayerKingReport.h"
#include "Game/Arena/QZ_LayerRpUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// The contest as an enter reply leaves it: state, round, signed up.
QZ_KingDataManager* king(uint8_t state, uint8_t round, bool joined) {
    SerBuffer b;
    b.WriteUINT32(2000000000);
    b.WriteUINT8(state);
    b.WriteUINT8(round);
    b.WriteUINT16(30);
    b.WriteUINT32(4);
    b.Write(std::string("Cao"));
    b.WriteUINT16(5);
    b.WriteUINT8(2);
    b.WriteUINT8(joined ? 1 : 0);
    b.WriteUINT16(12);
    QZ_KingDataManager* k = QZ_KingDataManager::getInstance();
    deliverReply(k, 12102, b);
    return k;
}

QZ_KingFightUnit* fight(const char* first, const char* second, uint8_t type) {
    QZ_KingFightUnit* f = QZ_KingFightUnit::create();
    f->setFirstName(first);
    f->setSecondName(second);
    f->setType(type);
    f->setFightReplayUID(77);
    return f;
}

QZ_KingFightUnitDescrible* separator(uint8_t type) {
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    d->setType(type);
    d->setDescrible("S");
    return d;
}

engine::Node* kingScreen(Ctx& c, uint8_t state, uint8_t round, bool joined, uint8_t vip = 2) {
    QZ_RoleData::getInstance()->setVipLevel(vip);
    king(state, round, joined);
    return c.push(QZ_LayerKing::create());
}

QZ_SCREEN_ROWS(king) = {
    {"QZ_LayerKing", "joined", [](Ctx& c) { return kingScreen(c, 1, 2, true); },
        "onChargeClick: hidden\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: +QZ_LayerKingAddBuffer\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "sign-up", [](Ctx& c) { return kingScreen(c, 1, 1, false); },
        "onChargeClick: hidden\n"
        "onJoinClick: send 12110, removeALLMessage, wait(60)\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "vip", [](Ctx& c) { return kingScreen(c, 1, 1, true, 1); },
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerKing, scene QZ_SceneMain, send 11901, send 15901, send 15604, "
        "send 12106, shell MISDKManager.showFlow\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "full", [](Ctx& c) { return kingScreen(c, 2, 1, false); },
        "onChargeClick: hidden\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: toast()\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKingReport", "", [](Ctx& c) -> engine::Node* {
         king(3, 4, true);
         QZ_LayerKingReport* report = QZ_LayerKingReport::create();
         if (!report) return nullptr;
         engine::Array* list = engine::Array::create();
         list->addObject(separator(3));
         list->addObject(fight("ZhaoYun", "B", 0x81));
         list->addObject(separator(2));
         report->reSetData(list, 2, 1, 0);
         return c.push(report); },
        "onStarOneListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarTowListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarThreeListClick: send 12150, removeALLMessage, wait(60)\n"
        "onRankSelfClick: ran\n"
        "onRankAllClick: hidden\n"
        "onCloseClick: -QZ_LayerKingReport\n"},
    {"QZ_LayerKingReport", "own", [](Ctx& c) -> engine::Node* {
         king(1, 1, true);
         QZ_LayerKingReport* report = QZ_LayerKingReport::create();
         if (!report) return nullptr;
         engine::Array* list = engine::Array::create();
         list->addObject(fight("A", "B", 0x02));
         report->reSetData(list, 1, 1, 0);
         report->onRankSelfClick(nullptr, 0);
         return c.push(report); },
        "onStarOneListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarTowListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarThreeListClick: send 12150, removeALLMessage, wait(60)\n"
        "onRankSelfClick: hidden\n"
        "onRankAllClick: +QZ_LayerRpUnit\n"
        "onCloseClick: -QZ_LayerKingReport\n"},
    {"QZ_LayerRpUnit", "fight", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(fight("A", "B", 0x81))); },
        "onClickReport: send 12140, removeALLMessage, wait(60)\n"},
    {"QZ_LayerRpUnit", "header", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(separator(2))); },
        "(no selectors)\n"},
    {"QZ_LayerRpUnit", "winner", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(separator(3))); },
        "(no selectors)\n"},
    {"QZ_LayerKingRank", "", [](Ctx& c) -> engine::Node* {
         king(1, 2, true);
         QZ_LayerKingRank* rank = QZ_LayerKingRank::create();
         if (!rank) return nullptr;
         engine::Array* rows = engine::Array::create();
         QZ_KingRankUnit* row = QZ_KingRankUnit::create();
         row->setName("ZhaoYun");
         row->setToatlScore(9);
         rows->addObject(row);
         rank->resetData(2, rows, 0);
         return c.push(rank); },
        "onCloseClick: -QZ_LayerKingRank\n"},
    {"QZ_LayerKingRankUnit", "", [](Ctx& c) -> engine::Node* {
         QZ_LayerKingRankUnit* row = QZ_LayerKingRankUnit::create();
         QZ_KingRankUnit* data = QZ_KingRankUnit::create();
         data->setName("A");
         data->setScore3(5);
         if (row) row->setData(data, 3);
         return c.push(row); },
        "(no selectors)\n"},
    {"QZ_LayerKingAddBuffer", "", [](Ctx& c) {
         king(1, 2, true);
         return c.push(QZ_LayerKingAddBuffer::create()); },
        "onBufferOneClick: send 12120, removeALLMessage, wait(60)\n"
        "onBufferTowClick: send 12120, removeALLMessage, wait(60)\n"
        "onDetailCloseClick: -QZ_LayerKingAddBuffer\n"},
    {"QZ_LayerKingHelp", "", [](Ctx& c) { return c.push(QZ_LayerKingHelp::create()); },
        "onTodayClick: -QZ_LayerKingHelp\n"},
    {"QZ_LayerEmperorHelp", "", [](Ctx& c) { return c.push(QZ_LayerEmperorHelp::create()); },
        "onCloseClick: -QZ_LayerEmperorHelp\n"},
};

QZ_SCREEN_OMISSIONS(king) = {
    {"KingIds", "constants of the king and emperor contests' message numbers and layout names; not a class"},
    {"QZ_LayerContestHelp", "the base of the two contests' rule screens, which have rows"},
};

}  // namespace
}  // namespace screentest
