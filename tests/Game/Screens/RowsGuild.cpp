// Rows of the guild's screens (Classes/Game/Guild): the list, founding, the hub, the notice, the
// member and request pages with their rows, both management popups, contribution, the log and the
// cross-server ranking, on the player's guild of testsupport::seedPlayersGuild.
#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/QZ_LayerCreatGuild.h"
#include "Game/Guild/QZ_LayerGuidRankList.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildAgreeList.h"
#include "Game/Guild/QZ_LayerGuildContribution.h"
#include "Game/Guild/QZ_LayerGuildDeclaration.h"
#include "Game/Guild/QZ_LayerGuildLog.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Guild/QZ_LayerGuildNumberItem.h"
#include "Game/Guild/QZ_NodeGuildAgreeNumber.h"
#include "Game/Guild/QZ_NodeGuildAllZoneRankUnit.h"
#include "Game/Guild/QZ_NodeGuildAskNumber.h"
#include "Game/Guild/QZ_NodeGuildGetActivity.h"
#include "Game/Guild/QZ_NodeGuildLog.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "support/GuildSample.h"

namespace screentest {
namespace {

// The guild state is one shared object: the seeding helpers write to it and the rows read their
// entries back from it.
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }

// Two guilds of the browse list, ranked 1 and 2.
void browseList() {
    // Gives ids 301 and 302, named Guild1 and Guild2. The loop only appends, so Guild1 is at index
    // 0 only if the list was empty before the call.
    for (uint32_t k = 1; k <= 2; ++k) {
        auto* g = engine::autoreleased(new QZ_GuildTemplete());
        g->setGuildID(300 + k);
        g->setGuildName("Guild" + std::to_string(k));
        g->setGuildRank(k);
        g->setGuildLevel(1);
        guild()->getGuildListArray()->addObject(g);
    }
}

// A row drawn around its origin, put at the window's centre.
engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    // A null row skips the positioning and is still passed to the push.
    if (row) row->setPosition(engine::Point(160, 240));
    // These rows are QZ_LayerWindow objects, so they are pushed like full screens and not added as
    // plain nodes.
    return c.push(row);
}

// Seeds the player's guild and then looks the member up by role name, in that order, because the
// lookup searches the seeded data. The name has to be one that the sample guild contains.
QZ_GuildMemberTemplete* member(const char* name) {
    testsupport::seedPlayersGuild();
    return guild()->getMemberInfoByRoleName(name);
}

// Builds a ranking of one entry, independent of the guild singleton. The ranking screen takes the
// whole array, while the single ranking row takes the entry at index 0, so the array must never be
// empty.
engine::Array* rankers() {
    engine::Array* list = engine::Array::create();
    auto* r = engine::autoreleased(new QZ_FamilyFight_Ranker());
    r->setFamilyName("HuLao");
    r->setRank(1);
    list->addObject(r);
    return list;
}

}  // namespace

// In the expected text a plus names an object that a click brings up and a minus one that it takes
// away, repeated once per object. Buttons that ask the server show the message number and the wait
// that follows. The rows get their data from the shared guild object, so each builder seeds what
// its screen reads before creating it.
QZ_SCREEN_ROWS(guild) = {
    {"QZ_LayerGuild", "", [](Ctx& c) {
         // The list must be filled before the screen is created on its list page.
         browseList();
         return c.push(QZ_LayerGuild::create(kmGuildPageList)); },
        "OnSearchClicked: toast(30000129)\n"
        "OnSelectSystem: ran\n"
        "OnCreateClicked: +QZ_LayerCreatGuild, send 13221, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_LayerGuild\n"},
    {"QZ_NodeGuildAskNumber", "", [](Ctx& c) {
         browseList();
         // Takes Guild1, the first entry just added. The array hands back a general object
         // pointer, hence the cast; it is valid because browseList() adds nothing but
         // QZ_GuildTemplete objects.
         auto* g = static_cast<QZ_GuildTemplete*>(guild()->getGuildListArray()->objectAtIndex(0));
         return centred(c, QZ_NodeGuildAskNumber::create(g, true)); },
        "onJoinClick: send 13209, removeALLMessage, wait(15)\n"
        "onCancelJoinClick: hidden\n"},
    {"QZ_LayerCreatGuild", "", [](Ctx& c) { return c.push(QZ_LayerCreatGuild::create()); },
        "onSilverClick: toast(30000007)\n"
        "onGoldClick: toast(30000007)\n"
        "onCloseClick: -QZ_LayerCreatGuild\n"},
    {"QZ_LayerGuildMain", "", [](Ctx& c) {
         // The hub leads to many pages, but those that need server data are not opened by the
         // click: the member button, for example, stops at sending 13217 and waiting. Only local
         // pages, such as the log or the declaration, appear with a plus.
         testsupport::seedPlayersGuild();
         // The storage length belongs to a different singleton from the guild data, so this row
         // sets it separately.
         QZ_UnionStorageData::getInstance()->setStorageMaxLen(20);
         return c.push(QZ_LayerGuildMain::create()); },
        "onShowClick: ran\n"
        "onHideClick: hidden\n"
        "onMemberlicked: send 13217, removeALLMessage, wait(15)\n"
        "onManagerlicked: +QZ_LayerGuildManager\n"
        "onChatClicked: +QZ_LayerChatList, send 12608, removeALLMessage, wait(3)\n"
        "onLogClicked: +QZ_LayerGuildLog\n"
        "onRankClicked: send 13525, removeALLMessage, wait(15)\n"
        "onTeamChangeClicked: +QZ_LayerGuildDeclaration\n"
        "onCloseClick: -QZ_LayerGuildMain, send 11001\n"
        "onContributionClicked: +QZ_LayerGuildContribution, -QZ_LayerGuildMain\n"
        "onStorageClicked: send 13257, removeALLMessage, wait(30)\n"
        "onTechnologyClicked: send 14201, removeALLMessage, wait(9)\n"
        "onWarClicked: send 13501, removeALLMessage, wait(30)\n"
        "onTranscriptClicked: send 14301, removeALLMessage, wait(30)\n"
        "onSecretShopClicked: send 10706, removeALLMessage, wait(9)\n"
        "onUnrivalledClick: send 15703, send 15705\n"
        "onBaseClick: send 16119, send 16127, send 16112, send 16110, send 13268, send 16103, removeALLMessage, wait(30)\n"
        "onRespackClick: send 16110, send 16103, removeALLMessage, wait(30)\n"
        "onPracticeClick: send 13268, removeALLMessage, wait(30)\n"
        "onShipyardClick: send 16401, removeALLMessage, wait(5)\n"},
    {"QZ_LayerGuildDeclaration", "", [](Ctx& c) {
         // The notice page is created without arguments and takes the guild from the shared data,
         // so the seeding comes first.
         testsupport::seedPlayersGuild();
         return c.push(QZ_LayerGuildDeclaration::create()); },
        "Input: ran\n"
        "onCloseClicked: -QZ_LayerGuildDeclaration\n"
        "onChangeClicked: send 13225, removeALLMessage, wait(15)\n"
        "Cannel: -QZ_LayerGuildDeclaration\n"},
    {"QZ_LayerGuildMember", "members", [](Ctx& c) {
         // First of three rows for one class, which differ in the page constant passed to
         // create(). The minus entries show how many rows each page holds: three members here, two
         // requests and one gift in the next two. Changing the sample guild's numbers therefore
         // changes these expected texts too.
         testsupport::seedPlayersGuild();
         return c.push(QZ_LayerGuildMember::create(kmGuildPageMember)); },
        "onGuildMemberClicked: ran\n"
        "onGuildVerifyClicked: +QZ_LayerGuildAgreeList, -QZ_LayerGuildMember\n"
        "onActivityGetClicked: +QZ_NodeGuildGetActivity, -QZ_LayerGuildNumberItem, -QZ_LayerGuildNumberItem, -QZ_LayerGuildNumberItem, send 13248\n"
        "onMemberCloseClick: -QZ_LayerGuildMember\n"
        "onGuildOrderClicked: hidden\n"
        "onGuildRefuseClicked: hidden\n"
        "onActivityGetAllClicked: hidden\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerGuildMember", "requests", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // On this page the order and refuse buttons are live, while the other two pages hide
         // them. The member tab swaps the rows in place: two request rows go, three member rows
         // come, and the screen itself stays.
         return c.push(QZ_LayerGuildMember::create(kmGuildPageRequest)); },
        "onGuildMemberClicked: +QZ_LayerGuildNumberItem, +QZ_LayerGuildNumberItem, +QZ_LayerGuildNumberItem, -QZ_NodeGuildAgreeNumber, -QZ_NodeGuildAgreeNumber, send 13248, send 13217\n"
        "onGuildVerifyClicked: ran\n"
        "onActivityGetClicked: +QZ_NodeGuildGetActivity, -QZ_NodeGuildAgreeNumber, -QZ_NodeGuildAgreeNumber, send 13248\n"
        "onMemberCloseClick: -QZ_LayerGuildMember\n"
        "onGuildOrderClicked: +QZ_NodeGuildAgreeNumber, +QZ_NodeGuildAgreeNumber, -QZ_NodeGuildAgreeNumber, -QZ_NodeGuildAgreeNumber\n"
        "onGuildRefuseClicked: send 13215, removeALLMessage, wait(15)\n"
        "onActivityGetAllClicked: hidden\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerGuildMember", "gifts", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Only this page shows the get-all button. One click sends both the message of a single
         // gift row (13246) and that of a single member row (13244), then 13248.
         return c.push(QZ_LayerGuildMember::create(kmGuildPageActivity)); },
        "onGuildMemberClicked: +QZ_LayerGuildNumberItem, +QZ_LayerGuildNumberItem, +QZ_LayerGuildNumberItem, -QZ_NodeGuildGetActivity, send 13248, send 13217\n"
        "onGuildVerifyClicked: +QZ_LayerGuildAgreeList, -QZ_LayerGuildMember\n"
        "onActivityGetClicked: send 13248\n"
        "onMemberCloseClick: -QZ_LayerGuildMember\n"
        "onGuildOrderClicked: hidden\n"
        "onGuildRefuseClicked: hidden\n"
        "onActivityGetAllClicked: send 13246, send 13244, send 13246, send 13248, removeALLMessage, mask(2), removeALLMessage, wait(15), removeALLMessage, wait(15), removeALLMessage, wait(15), removeALLMessage\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerGuildNumberItem", "", [](Ctx& c) {
         // member() runs while the arguments are evaluated, so the guild is seeded before the row
         // is created from the member it returns.
         return centred(c, QZ_LayerGuildNumberItem::create(member("ZhangFei"), true)); },
        "onGiveActivityClicked: send 13244, removeALLMessage, wait(15)\n"
        "onMemberFunctionClicked: ran\n"
        "onDetailClicked: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_NodeGuildGetActivity", "", [](Ctx& c) {
         // Built from a member like the row above, but its activity button sends 13246 where the
         // member row sends 13244.
         return centred(c, QZ_NodeGuildGetActivity::create(member("GuanYu"), true)); },
        "onGiveActivityClicked: send 13246, removeALLMessage, wait(15)\n"
        "onMemberFunctionClicked: ran\n"
        "onDetailClicked: ran\n"},
    {"QZ_LayerGuildAgreeList", "", [](Ctx& c) {
         // This screen answers to the same eight selectors as QZ_LayerGuildMember, with which it
         // shares a base. Its tabs behave differently, though: the member and the gift tab both
         // close it and open QZ_LayerGuildMember, whereas the member screen changes its own rows.
         testsupport::seedPlayersGuild();
         return c.push(QZ_LayerGuildAgreeList::create()); },
        "onGuildMemberClicked: +QZ_LayerGuildMember, -QZ_LayerGuildAgreeList\n"
        "onGuildVerifyClicked: ran\n"
        "onActivityGetClicked: +QZ_LayerGuildMember, -QZ_LayerGuildAgreeList\n"
        "onMemberCloseClick: -QZ_LayerGuildAgreeList\n"
        "onGuildOrderClicked: ran\n"
        "onGuildRefuseClicked: send 13215, removeALLMessage, wait(15)\n"
        "onActivityGetAllClicked: hidden\n"
        "onCloseClick: ran\n"},
    {"QZ_NodeGuildAgreeNumber", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Needs at least one join request in the sample guild; the first one is used.
         auto* r = static_cast<QZ_GuildRequestTemplete*>(guild()->getGuildRequestArray()->objectAtIndex(0));
         return centred(c, QZ_NodeGuildAgreeNumber::create(r)); },
        "onAgreeClick: send 13213, removeALLMessage, wait(35)\n"},
    {"QZ_LayerGuildMemberManager", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // The popup is given a role name and not a member object, so the name must match a member
         // of the seeded guild. onKickClicked and onKickClick are separate selectors with
         // different outcomes: the first sends 13219, the second is disabled.
         return c.push(QZ_LayerGuildMemberManager::create("ZhangFei", 20003)); },
        "onKickClicked: send 13219, removeALLMessage, wait(15), removeALLMessage, wait(5)\n"
        "onTurnUpClicked: send 13241, removeALLMessage, wait(15), removeALLMessage, wait(45)\n"
        "onTurnDownClicked: disabled\n"
        "onTurnOverClicked: removeALLMessage, confirm(30000133|30000134|30000127|30000128)\n"
        "onKickClick: disabled\n"
        "onCloseClicked: -QZ_LayerGuildMemberManager\n"},
    {"QZ_LayerGuildManager", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Leaving and dissolving both stop at a confirmation, so no message number appears for
         // outGuild or onCannelFamily; the click alone sends nothing.
         return c.push(QZ_LayerGuildManager::create()); },
        "onTeamRankClicked: -QZ_LayerGuildManager, removeALLMessage, wait(15)\n"
        "onTeamCodeClicked: toast(30000037)\n"
        "onTeamNumberClicked: +QZ_LayerGuildMember, -QZ_LayerGuildManager\n"
        "outGuild: removeALLMessage, confirm(|30000039|30000035|30000036)\n"
        "onCannelFamily: removeALLMessage, confirm(|30000043|30000044)\n"
        "onCloseClick: -QZ_LayerGuildManager\n"},
    {"QZ_LayerGuildContribution", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // All seven contribution buttons share message 13236, and the text records its number but
         // not its content, so the lines differ only in the selector name.
         return c.push(QZ_LayerGuildContribution::create()); },
        "onLowContributionClicked: send 13236, removeALLMessage, wait(45)\n"
        "onMediumContributionClicked: send 13236, removeALLMessage, wait(45)\n"
        "onHighContributionClicked: send 13236, removeALLMessage, wait(45)\n"
        "onHighContribution1Clicked: send 13236, removeALLMessage, wait(45)\n"
        "onHighContribution2Clicked: send 13236, removeALLMessage, wait(45)\n"
        "onHighContribution3Clicked: send 13236, removeALLMessage, wait(45)\n"
        "onHighContribution4Clicked: send 13236, removeALLMessage, wait(45)\n"
        "onCloseClicked: -QZ_LayerGuildContribution\n"},
    {"QZ_LayerGuildLog", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // The log page reads its entries from the seeded guild; the next row shows one such entry
         // by itself.
         return c.push(QZ_LayerGuildLog::create()); },
        "onCloseClick: -QZ_LayerGuildLog\n"},
    {"QZ_NodeGuildLog", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Index 0 requires the sample guild to have at least one log entry.
         auto* e = static_cast<QZ_GuildLogTemplete*>(guild()->getGuildLogArray()->objectAtIndex(0));
         return centred(c, QZ_NodeGuildLog::create(e)); },
        "(no selectors)\n"},
    {"QZ_LayerGuidRankList", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // The ranking is passed in as an argument. Of the four selectors only onCloseClick is the
         // screen's own; the other three belong to QZ_LayerGuild, and they must be named both in
         // the expected text and in the list at the end of the row.
         return c.push(QZ_LayerGuidRankList::create(rankers())); },
        "OnSearchClicked: QZ_LayerGuild's\n"
        "OnSelectSystem: QZ_LayerGuild's\n"
        "OnCreateClicked: QZ_LayerGuild's\n"
        "onCloseClick: -QZ_LayerGuidRankList\n",
        1.5f, "QZ_LayerGuild: OnSearchClicked OnSelectSystem OnCreateClicked"},
    {"QZ_NodeGuildAllZoneRankUnit", "", [](Ctx& c) {
         // The cast holds because rankers() puts only QZ_FamilyFight_Ranker objects into its
         // array.
         return centred(c, QZ_NodeGuildAllZoneRankUnit::create(
                               static_cast<QZ_FamilyFight_Ranker*>(rankers()->objectAtIndex(0)))); },
        "(no selectors)\n"},
};

// Both names are base classes. They are exercised through the classes derived from them, so a new
// derived screen or row needs an entry in the table above, not here.
QZ_SCREEN_OMISSIONS(guild) = {
    {"GuildMemberRow", "the base of the member and energy rows, which have their rows"},
    {"GuildMemberPages", "the base of the member screen and the join-request screen, which have their rows"},
};

}  // namespace screentest

