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
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Social/QZ_DataFriend.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_LayerFriendAdd.h"
#include "Game/Social/QZ_LayerInvite.h"
#include "Game/Social/QZ_LayerInviteHelp.h"
#include "Game/Social/QZ_LayerInviteUnite.h"
#include "Game/Social/QZ_NodeUnitInvite.h"
#include "Game/Social/inviteData.h"
#include "ScreenTable.h"
#include "engine/String.h"

namespace screentest {
namespace {

void gagNames() {
    // The array belongs to the shared chat manager and is not cleared first, so a second call
    // would list both names again.
    engine::Array* names = QZ_ChatDataManager::getInstance()->getGagArray();
    names->addObject(engine::String::create("Cao Cao"));
    // A name that contains tags, so the list is also built with text that could be taken for
    // markup.
    names->addObject(engine::String::create("<b>Liu Bei</b>"));
}

// Builds one message on channel 1. The text opens a tag and never closes it, which puts unbalanced
// markup into each chat row that shows it.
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
    // With the world list marked as asked, onWorldClicked is expected just to run, whereas the
    // guild tab still sends 12608 and waits for its list.
    chat->setAskWorldRecentList(true);
    QZ_RoleData::getInstance()->setLevel(30);
}

// Friend 5 to send to, and player 6 in the receive log.
void gifts() {
    // Appends to the shared gift data without clearing it, so calling this twice with no reset
    // between leaves two records for player 5 and two for player 6.
    QZ_EventGiftData* g = QZ_EventGiftData::getInstance();
    auto f = std::make_unique<p_gift_friend>();
    f->roleId = 5;
    f->name = "Zhao Yun";
    f->level = 30;
    // The list owns its records through unique_ptr; after the move f is empty and must not be
    // used. The same goes for r below.
    g->friendList().push_back(std::move(f));
    auto r = std::make_unique<p_gift_sendInfo>();
    // This id has to match the one a row passes to QZ_NodeSendBackGift::create. 6 finds this
    // record, while the "nobody" row passes 0, which neither list holds, and expects no request.
    r->roleId = 6;
    r->name = "Diao Chan";
    g->gettingRecordList().push_back(std::move(r));
}

// Makes one record for any of the three friend lists. Id, name and logout time vary by caller; the
// rest is the same for each player, so differences between cells come from the list they are in.
QZ_DataFriend* player(uint32_t id, const char* name, uint32_t logout) {
    QZ_DataFriend* f = QZ_DataFriend::create();
    f->setRoleID(id);
    f->name = name;
    f->setLevel(40);
    f->setRebornNum(1);
    f->setIsMale(true);
    f->setFightPower(123456);
    f->setLogoutTime(logout);
    f->guildName = "Wei";
    return f;
}

// Two friends, one enemy, two players to add.
void friendLists() {
    QZ_FriendManager* m = QZ_FriendManager::getInstance();
    // The lists are shared and two rows call this. Without the clearing, a second call would leave
    // four friends instead of two, and the numbered selectors such as onMailClicked#2 would no
    // longer fit the cells.
    for (engine::Array* a : {m->getFriendList(), m->getEnemyList(), m->getAddList()}) a->removeAllObjects();
    m->getFriendList()->addObject(player(21, "Guan Yu", 0));
    // The id lies above 2147483647, so it survives only where ids stay unsigned; as a signed
    // 32-bit value it would read -1294967296. The record also has a name with tags and a logout
    // time other than 0.
    m->getFriendList()->addObject(player(3000000000u, "<b>Zhang Fei</b>", 1000));
    m->getEnemyList()->addObject(player(23, "Lu Bu", 0));
    m->getAddList()->addObject(player(24, "Ma Chao", 0));
    m->getAddList()->addObject(player(25, "Huang Zhong", 0));
}

inviteData* invitee(uint32_t id, const char* name, bool paid) {
    inviteData* d = inviteData::create();
    d->setRoleID(id);
    d->name = name;
    d->setlevel(12);
    d->setisMale(true);
    d->setIspay(paid);
    return d;
}

// One invitee who has paid and one who has not, so the list is built with both kinds of row.
engine::Array* invitees() {
    engine::Array* a = engine::Array::create();
    a->addObject(invitee(31, "Xu Shu", true));
    a->addObject(invitee(32, "Pang Tong", false));
    return a;
}

engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    // Places the row at the middle of a 320 by 480 area before it is shown. A null row skips this
    // and goes on to push as it is.
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

}  // namespace

// A selector found more than once is numbered in order. In QZ_LayerFriend the two friend cells
// supply onAddClicked and onAddClicked#2, both hidden, so #3 is the screen's own button, which
// opens QZ_LayerFriendAdd.
QZ_SCREEN_ROWS(social) = {
    {"QZ_LayerChatMain", "", [](Ctx& c) { return c.add(QZ_LayerChatMain::create()); }, "(no selectors)\n"},
    {"QZ_LayerChatList", "", [](Ctx& c) {
         // The messages and the asked flag must be set before the list is created on channel 1,
         // the channel that message() uses.
         worldChat();
         return c.push(QZ_LayerChatList::create(1)); },
        "onWorldClicked: ran\n"
        "onGuildClicked: -QZ_NodeChatInformation, -QZ_NodeChatInformation, -QZ_NodeChatInformation, "
        "-QZ_NodeChatInformation, -QZ_NodeChatInformation, -QZ_NodeChatInformation, send 12608, removeALLMessage, wait(3)\n"
        "onSendTouch: disabled\n"
        "onCommitClicked: toast(10000663)\n"
        "onGogClicked: +QZ_LayerGagList\n"
        "onBackClicked: -QZ_LayerChatList\n"},
    {"QZ_NodeChatInformation", "", [](Ctx& c) {
         // Shown by itself with a message of its own, so the row needs nothing in the chat
         // manager.
         auto* row = QZ_NodeChatInformation::create(message("Cao Cao", 2));
         if (row) row->setPosition(engine::Point(10, 240));
         return c.push(row); },
        "onClickRole: ran\n"},
    {"QZ_LayerChatBoard", "", [](Ctx& c) { return c.push(QZ_LayerChatBoard::create("Cao Cao", 2)); },
        "onMailClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerChatBoard, scene QZ_SceneMain, send 11901, send 15901, send 15604, send 11901, send 15901, send 15604, send 11701, removeALLMessage, wait(15), shell MISDKManager.showFlow\n"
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
    {"QZ_LayerFriend", "", [](Ctx& c) {
         friendLists();
         return c.push(QZ_LayerFriend::create()); },
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onMailClicked: +QZ_MailEdit, -QZ_LayerFriend\n"
        "onDelClicked: removeALLMessage, confirm(10000172|10000170|10000014|10000003)\n"
        "onAddClicked: hidden\n"
        "onCompareClicked#2: send 10419, removeALLMessage, wait(10)\n"
        "onMailClicked#2: +QZ_MailEdit, -QZ_LayerFriend\n"
        "onDelClicked#2: removeALLMessage, confirm(10000172|10000170|10000014|10000003)\n"
        "onAddClicked#2: hidden\n"
        "onFriendClicked: ran\n"
        "onEnemyClicked: send 11701, removeALLMessage, wait(999)\n"
        "onAddClicked#3: +QZ_LayerFriendAdd, -QZ_LayerFriend, send 11706, removeALLMessage, wait(999)\n"},
    {"QZ_LayerFriendAdd", "", [](Ctx& c) {
         // Uses the same data as the friend screen, but here the two players to add fill the
         // cells: add is expected to send 11708, and mail and delete are hidden.
         friendLists();
         return c.push(QZ_LayerFriendAdd::create()); },
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onMailClicked: hidden\n"
        "onDelClicked: hidden\n"
        "onAddClicked: send 11708, removeALLMessage, wait(60)\n"
        "onCompareClicked#2: send 10419, removeALLMessage, wait(10)\n"
        "onMailClicked#2: hidden\n"
        "onDelClicked#2: hidden\n"
        "onAddClicked#2: send 11708, removeALLMessage, wait(60)\n"
        "onSearchClicked: send 11706, removeALLMessage, wait(60)\n"
        "onCloseClicked: -QZ_LayerFriendAdd\n"},
    {"QZ_LayerInviteHelp", "", [](Ctx& c) { return c.push(QZ_LayerInviteHelp::create()); },
        "onInputCodeClick: editbox(10000711|10000705|10000014)\n"
        "onInvateRecordClick: send 11830, removeALLMessage, wait(15)\n"
        "onSMSSendClick: shell WeiboManager.postSMS\n"
        "onWeiBoSendClick: removeALLMessage, confirm(10000712|三国群英邀请：0区 ，邀请码0zzzzz|10000668|10000003)\n"
        "onWeiChatClicked: shell WeChatSDkManager.sendText\n"
        "onWebChatFriendClick: ran\n"
        "onWebChatGroupClick: ran\n"
        "onCloseClicked: -QZ_LayerInviteHelp\n"},
    {"QZ_LayerInvite", "", [](Ctx& c) { return c.push(QZ_LayerInvite::create(invitees())); },
        "onCloseClicked: -QZ_LayerInvite\n"},
    {"QZ_LayerInviteUnite", "", [](Ctx& c) {
         // The host list is created empty, so the row added below is the one invitee cell on it. A
         // host is needed because the mail press is expected to close QZ_LayerInvite.
         QZ_LayerInvite* list = QZ_LayerInvite::create(engine::Array::create());
         c.push(list);
         QZ_LayerInviteUnite* row = QZ_LayerInviteUnite::create(invitee(31, "Xu Shu", true));
         row->setPosition(engine::Point(160, 240));
         list->addChild(row, 5);
         return row; },
        "onMailClick: +QZ_MailEdit, -QZ_LayerInvite\n"},
    {"QZ_NodeUnitInvite", "", [](Ctx& c) {
         // The unit sits on the settings screen for the same reason: its press is expected to open
         // the help and take QZ_LayerSettingMain away.
         QZ_LayerSettingMain* settings = QZ_LayerSettingMain::create();
         c.push(settings);
         QZ_NodeUnitInvite* unit = QZ_NodeUnitInvite::create();
         unit->setPosition(engine::Point(160, 240));
         settings->addChild(unit, 50);
         return unit; },
        "onRewardDetailClick: +QZ_LayerInviteHelp, -QZ_LayerSettingMain, send 11801\n"},
};

// The cell's four selectors (compare, mail, delete and add) appear once per record in both rows,
// with those that do not apply to the list expected as hidden.
QZ_SCREEN_OMISSIONS(social) = {
    {"FriendCell", "the player cell that QZ_LayerFriend and QZ_LayerFriendAdd read per record; their rows press it"},
};

}  // namespace screentest
