// Kingdom war screens.
#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Game/CityWar/QZ_LayerQZWarFightResult.h"
#include "Game/CityWar/QZ_LayerQZWarSignUp.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "support/FightRecordBuilder.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }

// 16302: the stage, its end a minute on, the sign-up flag.
void stage(uint8_t stage, uint8_t signedUp) {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(stage);
    b.WriteUINT32(SocketClient::getInstance()->getServerTime() + 60);
    b.WriteUINT8(signedUp);
    deliverReply(war(), 16302, b);
}

// 16335: rank 1 Shu with an empty reward.
void balance() {
    SerBuffer b;
    b.WriteUINT16(1);
    for (uint8_t v : {2, 30, 4}) b.WriteUINT8(v);
    b.WriteUINT32(900);
    b.WriteUINT8(1);
    for (int i = 0; i < 5; ++i) b.WriteUINT32(0);
    b.WriteUINT16(0);
    b.WriteUINT16(0);
    b.WriteUINT8(3);
    deliverReply(war(), 16335, b);
}

// A replayed fight of the war over a fight scene.
sc_fight* warFight() {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, testsupport::smallFight().body());
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_request(&buffer);
    fight->fightType = 20;
    return fight;
}

template <class T>
T* firstBelow(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Ref* r : *node->getChildren())
        if (T* t = firstBelow<T>(static_cast<engine::Node*>(r))) return t;
    return nullptr;
}

}  // namespace

QZ_SCREEN_ROWS(qzwar) = {
    {"QZ_LayerQZWarFightResult", "", [](Ctx& c) -> engine::Node* {
         sc_fight* fight = warFight();
         QZ_SceneGame* game = firstBelow<QZ_SceneGame>(c.run(QZ_SceneGame::scene(fight)));
         return game ? c.add(QZ_LayerQZWarFightResult::create(fight, game)) : nullptr; },
        "onBackClick: -QZ_SceneGame, -QZ_LayerQZWarFightResult, scene none\n", 0.5f},
    {"QZ_LayerQZWarSignUp", "", [](Ctx& c) {
         stage(1, 0);
         QZ_RoleData::getInstance()->setQZWarVipLimit(0);
         return c.push(QZ_LayerQZWarSignUp::create()); },
        "onCloseClick: ran\n"
        "onSignClick: send 16305, removeALLMessage, wait(15)\n"
        "onTopClick1: hidden\n"
        "onTopClick2: hidden\n"
        "onTopClick3: hidden\n"},
    {"QZ_LayerQZWarSignUp", "balance", [](Ctx& c) {
         stage(4, 1);
         balance();
         return c.push(QZ_LayerQZWarSignUp::create()); },
        "onCloseClick: ran\n"
        "onSignClick: hidden\n"
        "onTopClick1: ran\n"
        "onTopClick2: ran\n"
        "onTopClick3: ran\n"},
};

QZ_SCREEN_OMISSIONS(qzwar) = {
    {"QZ_QZWarData", "the data manager names the horse effects' layouts for the map; it opens none"},
};

}  // namespace screentest
