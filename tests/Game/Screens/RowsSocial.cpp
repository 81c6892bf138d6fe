// Rows of the chat and friend screens (Classes/Game/Social).
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_LayerChatBoard.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/Social/QZ_LayerChatMain.h"
#include "Game/Social/QZ_LayerGagList.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "Game/Social/QZ_NodeGagUnit.h"
#include "Game/Social/QZ_NodeSendBackGift.h"
#include "Game/Social/QZ_NodeSendGift.h"
#include "ScreenTable.h"
#include "engine/String.h"

namespace screentest {
namespace {

void gagNames() {
    engine::Array* names = QZ_ChatDataManager::getInstance()->getGagArray();
    names->addObject(engine::String::create("Cao Cao"));
    names->addObject(engine::String::create("<b>Liu Bei</b>"));
}

QZ_ChatData* message(const char* name, uint32_t roleId) {
    QZ_ChatData* m = QZ_ChatData::create();
    m->setChannel(1);
    m->setName(name);
    m->setText("hello <b>");
    m->setTime(3600);
    m->setRoleID(roleId);
    return m;
}

// Two world messages of others; the world list counts as asked.
void worldChat() {
    QZ_ChatDataManager* chat = QZ_ChatDataManager::getInstance();
    chat->appendMessage(message("Cao Cao", 2));
    chat->appendMessage(message("Sun Quan", 3));
    chat->setAskWorldRecentList(true);
    QZ_RoleData::getInstance()->setLevel(30);
}

// Friend 5 to send to, and player 6 in the receive log.
void gifts() {
    QZ_EventGiftData* g = QZ_EventGiftData::getInstance();
    auto f = std::make_unique<p_gift_friend>();
    f->roleId = 5;
    f->name = "Zhao Yun";
    f->level = 30;
    g->friendList().push_back(std::move(f));
    auto r = std::make_unique<p_gift_sendInfo>();
    r->roleId = 6;
    r->name = "Diao Chan";
    g->gettingRecordList().push_back(std::move(r));
}

engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

}  // namespace

QZ_SCREEN_ROWS(social) = {
    {"QZ_LayerChatMain", "", [](Ctx& c) { return c.add(QZ_LayerChatMain::create()); }, "(no selectors)\n"},
    {"QZ_LayerChatList", "", [](Ctx& c) {
         worldChat();
         return c.push(QZ_LayerChatList::create(1)); },
        "onWorldClicked: ran\n"
        "onGuildClicked: -QZ_NodeChatInformation, -QZ_NodeChatInformation, -QZ_NodeChatInformation, "
        "-QZ_NodeChatInformation, -QZ_NodeChatInformation, -QZ_NodeChatInformation, send 12608, removeALLMessage, wait(3)\n"
        "onSendTouch: disabled\n"
        "onCommitClicked: toast()\n"
        "onGogClicked: +QZ_LayerGagList\n"
        "onBackClicked: -QZ_LayerChatList\n"},
    {"QZ_NodeChatInformation", "", [](Ctx& c) {
         auto* row = QZ_NodeChatInformation::create(message("Cao Cao", 2));
         if (row) row->setPosition(engine::Point(10, 240));
         return c.push(row); },
        "onClickRole: ran\n"},
    {"QZ_LayerChatBoard", "", [](Ctx& c) { return c.push(QZ_LayerChatBoard::create("Cao Cao", 2)); },
        "onMailClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerChatBoard, scene QZ_SceneMain, send 11901, send 15901, "
        "send 15604, send 11901, send 15901, send 15604, shell MISDKManager.showFlow\n"
        "onAddFriendClick: send 11708, removeALLMessage, wait(15)\n"
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"
        "onGagClick: -QZ_LayerChatBoard, send 12604\n"
        "onCloseClick: -QZ_LayerChatBoard\n"},
    {"QZ_LayerGagList", "", [](Ctx& c) {
         gagNames();
         return c.push(QZ_LayerGagList::create()); },
        "onCloseClick: -QZ_LayerGagList\n"},
    {"QZ_NodeGagUnit", "", [](Ctx& c) { return centred(c, QZ_NodeGagUnit::create("Cao Cao")); },
        "onDelClick: send 12605\n"},
    {"QZ_NodeSendGift", "", [](Ctx& c) {
         gifts();
         return centred(c, QZ_NodeSendGift::create(5)); },
        "onSendClick: send 16508\n"},
    {"QZ_NodeSendBackGift", "", [](Ctx& c) {
         gifts();
         return centred(c, QZ_NodeSendBackGift::create(6, 0)); },
        "onSendClick: send 16508, removeALLMessage, wait(30)\n"},
    {"QZ_NodeSendBackGift", "nobody", [](Ctx& c) { return centred(c, QZ_NodeSendBackGift::create(0, 0)); },
        "onSendClick: ran\n"},
};

}  // namespace screentest
