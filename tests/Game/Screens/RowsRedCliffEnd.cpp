// Rows of the red cliff battle's kill list with its hero row, the end screen and the phrase chat
// (Classes/Game/RedCliff).
#include "Common/SocketClient.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatMain.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeHero.h"
#include "Game/RedCliff/QZ_NodeKillList.h"
#include "Game/RedCliff/QZ_NodeRedCliffChat.h"
#include "Game/RedCliff/QZ_NodeRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"
#include "support/NodeLookup.h"
#include "support/RedCliffSample.h"

namespace screentest {
namespace {

// Covers the screens around the end of a red cliff battle, namely the kill list, the end screen
// and the phrase chat, with the results expected from their clicks. Lists and chat are delivered
// as server messages before the screen that shows them is created, while single rows are filled by
// hand and centred. The current player's role id is used throughout, so one entry is the player's
// own.
uint32_t own() { return static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()); }

// Two players a camp, the own one of Shu; the same four as the kill list and as both end lists.
void ranks(testsupport::WireFrame& f) {
    // The count of 4 covers this line and the next. An entry is role id, name, three 16-bit
    // numbers and the camp, 3 for Shu and 2 for Wei. The entries are appended to the caller's
    // frame, so a message can hold the list more than once.
    f.u16(4).u32(own()).str("Me").u16(3).u16(1).u16(1).u8(3).u32(5).str("Mate").u16(1).u16(0).u16(0).u8(3);
    f.u32(6).str("Wei").u16(2).u16(2).u16(0).u8(2).u32(7).str("Wei2").u16(0).u16(1).u16(0).u8(2);
}

// Delivers a battle with two named ships and then two chat messages from the same two roles.
void shipsAndChat() {
    testsupport::CliffMain m;
    m.endTime = SocketClient::getInstance()->getServerTime() + 3600;
    m.ships = {{own(), 3, 1, 3001, 0, 0, 0, 3001, 1, 0, 0, "Me"}, {6, 2, 1, 2001, 0, 0, 0, 2001, 1, 0, 0, "Wei"}};
    testsupport::deliverCliffMain(m);
    testsupport::WireFrame f(16473);
    // A message has a 64-bit zero, the sender's role id and the phrase number: the player says
    // phrase 1 and role 6 phrase 2. It carries no name; the ships delivered above hold one for
    // both ids.
    f.u8(1).u8(0).u16(2).u64(0).u32(own()).u32(1).u64(0).u32(6).u32(2);
    testsupport::deliverToCliff(f);
}

// A null window is not positioned but is still passed to push.
engine::Node* centred(Ctx& c, QZ_LayerWindow* w) {
    if (w) w->setPosition(engine::Point(160, 240));
    return c.push(w);
}

}  // namespace

QZ_SCREEN_ROWS(redcliff_end) = {
    {"QZ_NodeHero", "", [](Ctx& c) {
         RankInfoTemplete* e = RankInfoTemplete::create();
         e->setRoleId(own());
         e->setRoleName("Me");
         e->setRoleCamp(3);
         QZ_NodeHero* row = QZ_NodeHero::create();
         // The entry is completed before it is handed to the row.
         row->setInfo(e);
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_NodeKillList", "", [](Ctx& c) {
         testsupport::WireFrame f(16432);
         ranks(f);
         testsupport::deliverToCliff(f);
         return c.push(QZ_NodeKillList::create()); },
        "onCloseClick: -QZ_NodeKillList\n"},
    {"QZ_NodeRedCliffEnd", "", [](Ctx& c) {
         testsupport::WireFrame f(16441);
         // The reward comes ahead of the lists: 100 in the first of five amounts, and two empty
         // item lists.
         f.u8(1).u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
         // Written twice because the end message has two lists, one directly after the other.
         ranks(f);
         ranks(f);
         testsupport::deliverToCliff(f);
         return c.push(QZ_NodeRedCliffEnd::create()); },
        "onCloseClick: send 16410, removeALLMessage, wait(5)\n"},
    {"QZ_LayerRedCliffChatMain", "", [](Ctx& c) {
         shipsAndChat();
         return c.push(QZ_LayerRedCliffChatMain::create()); },
        "onCloseClick: -QZ_LayerRedCliffChatMain\n"
        "onSendClick: +QZ_LayerRedCliffChatSend\n"},
    {"QZ_NodeRedCliffChat", "", [](Ctx& c) {
         QZ_NodeRedCliffChat* row = QZ_NodeRedCliffChat::create();
         row->setInfo("Me:", "Go");
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_LayerRedCliffChatSend", "", [](Ctx& c) {
         shipsAndChat();
         return c.push(QZ_LayerRedCliffChatSend::create()); },
        "onCloseClick: -QZ_LayerRedCliffChatSend\n"},
    {"QZ_NodeRedCliffChatSend", "", [](Ctx& c) {
         QZ_NodeRedCliffChatSend* row = QZ_NodeRedCliffChatSend::create();
         // Outside the picker a click on the phrase only runs, with no request listed.
         row->setInfo(1, "Go");
         return centred(c, row); },
        "onContentClick: ran\n"},
    // The picker's first row sends phrase 1; the picker closes 0.2 s later.
    {"QZ_NodeRedCliffChatSend", "in the picker", [](Ctx& c) -> engine::Node* {
         shipsAndChat();
         engine::Node* picker = c.push(QZ_LayerRedCliffChatSend::create());
         // Returns a phrase row from inside the picker, so the click also reaches the picker:
         // 16470 is sent and the picker goes away.
         return testsupport::findNode<QZ_NodeRedCliffChatSend>(picker); },
        "onContentClick: -QZ_LayerRedCliffChatSend, send 16470, removeALLMessage, wait(5)\n"},
};

}  // namespace screentest
