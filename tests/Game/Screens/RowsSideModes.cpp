// Rows of the side modes (Classes/Game/Dungeon): the divining screen with nothing waiting and with
// a result waiting, the second divining screen and the horse run's entry with plays left; the mining
// map empty and with mines, its markers, the own mine, the attack popup, the reports and their
// cell, the mining result, the partner and invitation lists with their row, the invitation tip,
// the buff popup, the terrace on a locked and on an unlocked page, its page
// picture and the fight scene's peri.
#include <initializer_list>

#include "Common/SerBuffer.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_LayerDiving.h"
#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"
#include "Game/Dungeon/QZ_LayerMineAttack.h"
#include "Game/Dungeon/QZ_LayerMineBuff.h"
#include "Game/Dungeon/QZ_LayerMineFriendList.h"
#include "Game/Dungeon/QZ_LayerMinePartnerInvite.h"
#include "Game/Dungeon/QZ_LayerMineReport.h"
#include "Game/Dungeon/QZ_LayerMineSelf.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeBattlePeri.h"
#include "Game/Dungeon/QZ_LayerResultMining.h"
#include "Game/Dungeon/QZ_NodeMine.h"
#include "Game/Dungeon/QZ_NodeMineFriendInvite.h"
#include "Game/Dungeon/QZ_NodeMineInviteTip.h"
#include "Game/Dungeon/QZ_NodeMineReport.h"
#include "Game/Dungeon/QZ_NodePeri.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Two of five divinations used, alterations 1 of 3 at 40 gold; waiting: a result of 12 star souls.
void divining(bool waiting) {
    // The data object is shared by the divining rows, so each field is written for both states; a
    // field set only when waiting could carry its value over into the idle row.
    QZ_DiviningData* d = QZ_DiviningData::getInstance();
    d->setAugurTimesLimit(5);
    d->setAugurTimes(2);
    // The state flag and the star souls have to agree: 1 with 12 when a result waits, 0 with 0
    // when none does. The idle row then expects onDivineClick to send and the change and collect
    // buttons to be hidden; the waiting row expects the reverse.
    d->setAugurState(waiting ? 1 : 0);
    d->setAlterTimesLimit(3);
    // One of three used leaves two alterations, so in the waiting row onChaneLifeClick is still
    // expected to send 13905.
    d->setAlterTimes(1);
    d->setAlterCost(40);
    d->setStarSoul(waiting ? 12 : 0);
    d->setStarSoulTotal(900);
}

// One peri as the rows write it: {10002, 2, 1} is peri 10002 at level 2 and in battle. Level 0
// stands for a peri not yet unlocked.
struct PeriState {
    uint32_t id, level, battle;
};

// The terrace info over the shipped peri table: the play times and the states.
void terraceInfo(uint32_t plays, std::initializer_list<PeriState> states) {
    // The body is built field by field in the order the reply is read, so adding, dropping or
    // resizing a write shifts everything behind it.
    SerBuffer b;
    b.WriteUINT8(0);
    b.WriteUINT32(plays);
    // Taken from the list itself, so the count cannot drift from the records below: the three
    // states of either terrace row give 3.
    b.WriteUINT16(static_cast<uint16_t>(states.size()));
    for (const PeriState& s : states) {
        b.WriteUINT32(s.id);
        b.WriteUINT32(s.level);
        // A fixed zero between level and battle that PeriState has no member for. It keeps each
        // record at four 32-bit values; without it the battle flag would land in this place and
        // the next record's id in the flag's.
        b.WriteUINT32(0);
        b.WriteUINT32(s.battle);
    }
    // Delivered to the shared terrace data, which is why the rows call this before they create the
    // screen.
    deliverReply(QZ_TerraceData::getInstance(), 16002, b);
}

// The map's mines: the player's own (type 3) and another's (type 1), or none.
void mines(bool listed) {
    SerBuffer b;
    int uid = QZ_RoleData::getInstance()->getUID();
    // Must equal the number of records the loop writes. An empty map is a reply too, with a body
    // that is just this zero count.
    b.WriteUINT16(listed ? 2 : 0);
    if (listed) {
        // Only the first element spells out the pair type; the braces of the second are converted
        // to it. Owner 4242 is the id by which the attack row looks its mine up, and the marker
        // row uses it as well.
        for (auto [owner, type] : {std::pair<uint32_t, uint32_t>{static_cast<uint32_t>(uid), 3}, {4242, 1}}) {
            b.WriteUINT32(owner);
            b.Write(std::string("owner"));
            b.Write(std::string(""));
            b.WriteUINT32(10);
            b.WriteUINT32(5000);
            b.WriteUINT32(type);
            b.WriteUINT8(3);
            b.WriteUINT8(1);
            b.WriteUINT32(100);
            b.WriteUINT32(3600);
            b.WriteUINT32(60);
        }
    }
    deliverReply(QZ_MiningDataManager::getInstance(), 13704, b);
}

// Two battle reports: one attack of the player's, one on the player's mine.
void reports() {
    SerBuffer b;
    // The count is written by hand and must follow the list of kinds in the loop below.
    b.WriteUINT16(2);
    for (uint8_t kind : {1, 2}) {
        // Gives the reports the distinct ids 101 and 102. Kind 1 is written first, and the report
        // cell row takes the report at index 0.
        b.WriteUINT64(100 + kind);
        b.WriteUINT8(kind);
        b.Write(std::string("attacker"));
        b.Write(std::string(""));
        b.Write(std::string("owner"));
        b.WriteUINT8(1);
        b.WriteUINT32(50);
        b.WriteUINT32(0);
    }
    deliverReply(QZ_MiningDataManager::getInstance(), 13733, b);
}

// One partner (a friend with a free guard place) or one invitation, by the number.
void partners(uint16_t number) {
    // The same body serves two replies: under 13715 the record is read back through
    // GetMineFriends, under 13721 through GetMinePartnerInvites. A change to the fields here
    // therefore touches both kinds of row.
    SerBuffer b;
    b.WriteUINT16(1);
    b.WriteUINT32(31);
    b.Write(std::string("partner"));
    b.WriteUINT8(1);
    b.WriteUINT32(20);
    b.WriteUINT32(3000);
    b.WriteUINT8(2);
    b.WriteUINT8(0);
    b.Write(std::string("guild"));
    deliverReply(QZ_MiningDataManager::getInstance(), number, b);
}

// The map's buttons do the same with and without mines (the markers are their own rows).
const char* const kMapPresses =
    "onMineAreaBtnClick: disabled\n"
    "onFightReportBtnClick: send 13732\n"
    "onHelpClick: +QZ_LayerMineHelp, -QZ_LayerMining\n"
    "onCloseClick: -QZ_LayerMining\n"
    "onMineDigBtnClick: send 13708\n"
    "onMineBufBtnClick: send 13725\n"
    "onMineRefreshBtnClick: send 13703\n";

// Where an expected line ends in a class name with 's, as in the QZ_LayerDiving and
// QZ_LayerMineReport rows, the selector is left to that class. The last string of such a row lists
// the same selectors after the same class name, so the two have to be changed together.
QZ_SCREEN_ROWS(side_modes) = {
    {"QZ_LayerDivining", "idle", [](Ctx& c) {
         // The state has to be in place before create; the same holds for the other rows here that
         // fill shared data first.
         divining(false);
         return c.push(QZ_LayerDivining::create()); },
        "onDivineClick: send 13903\n"
        "onChaneLifeClick: hidden\n"
        "onCollectClick: hidden\n"
        "onDivineAutoClick: ran\n"
        "onDetailClicked: +QZ_LayerDiviningHelp\n"},
    {"QZ_LayerDivining", "waiting", [](Ctx& c) {
         divining(true);
         return c.push(QZ_LayerDivining::create()); },
        "onDivineClick: hidden\n"
        "onChaneLifeClick: send 13905\n"
        "onCollectClick: send 13907\n"
        "onDivineAutoClick: ran\n"
        "onDetailClicked: +QZ_LayerDiviningHelp\n"},
    {"QZ_LayerDiving", "", [](Ctx& c) { return c.push(QZ_LayerDiving::create()); },
        "onDivineClick: QZ_LayerDivining's\n"
        "onChaneLifeClick: ran\n"
        "onCollectClick: ran\n"
        "onDivineAutoClick: QZ_LayerDivining's\n"
        "onDetailClicked: ran\n",
        1.5f, "QZ_LayerDivining: onDivineClick onDivineAutoClick"},
    {"QZ_LayerHorseRunMain", "", [](Ctx& c) {
         // With two plays left the match button is expected to send 17103 and wait for the answer.
         QZ_MiniGameData::getInstance()->setHorseRunLeftCount(2);
         return c.push(QZ_LayerHorseRunMain::create()); },
        "onMatchClick: send 17103, removeALLMessage, wait(5)\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerMining", "empty", [](Ctx& c) {
         // Delivers an empty list instead of skipping the reply, so the map is built from an
         // answer in both variants and both can be held against the same presses.
         mines(false);
         return c.push(QZ_LayerMining::create());
     },
     kMapPresses},
    {"QZ_LayerMining", "listed", [](Ctx& c) {
         mines(true);
         return c.push(QZ_LayerMining::create());
     },
     kMapPresses},
    {"QZ_LayerMineSelf", "owned", [](Ctx& c) {
         QZ_MiningDataManager* m = QZ_MiningDataManager::getInstance();
         // Two digs are left, and onStartDigBtnClick is expected to send 13729.
         m->setDigTimes(2);
         // Changes the manager's own record in place, with no reply delivered. Owning type 1 goes
         // with the first of the six buy buttons being hidden, while the other five are expected
         // to send 13712.
         m->GetSelfMineData()->setMineTypeID(1);
         // Guard 0 leaves the mine without a guard, the case in which onBtnGuadClick is expected
         // to send 13714.
         m->GetSelfMineData()->setGuardID(0);
         return c.push(QZ_LayerMineSelf::create());
     },
     "onBtnBuyClick: hidden\n"
     "onBtnBuyClick#2: send 13712\n"
     "onBtnBuyClick#3: send 13712\n"
     "onBtnBuyClick#4: send 13712\n"
     "onBtnBuyClick#5: send 13712\n"
     "onBtnBuyClick#6: send 13712\n"
     "onCloseClick: -QZ_LayerMineSelf\n"
     "onBtnGuadClick: send 13714\n"
     "onStartDigBtnClick: send 13729\n"
     "onRefreshBtnClick: send 13710\n"},
    {"QZ_LayerMineAttack", "", [](Ctx& c) {
         // Puts the mine of owner 4242 into the manager, where the lookup two lines down finds it
         // by that owner id.
         mines(true);
         QZ_MiningDataManager::getInstance()->setAttackTimes(2);
         QZ_MineDataUnit* mine = QZ_MiningDataManager::getInstance()->GetMineData(4242);
         // The popup takes the mine itself, not a pointer, so a failed lookup has to end in a null
         // node here before anything is dereferenced.
         return mine ? c.push(QZ_LayerMineAttack::create(*mine)) : nullptr;
     },
     "onAttackBtnClick: send 13706, removeALLMessage, wait(15)\n"
     "onCloseClick: -QZ_LayerMineAttack\n"},
    {"QZ_LayerMineReport", "", [](Ctx& c) {
         // Both reports are in the manager before the screen that lists them is created.
         reports();
         return c.push(QZ_LayerMineReport::create());
     },
     "onMineAreaBtnClick: -QZ_LayerMineReport\n"
     "onFightReportBtnClick: QZ_LayerMining's\n"
     "onHelpClick: QZ_LayerMining's\n"
     "onCloseClick: -QZ_LayerMineReport\n"
     "onMineDigBtnClick: QZ_LayerMining's\n"
     "onMineBufBtnClick: QZ_LayerMining's\n"
     "onMineRefreshBtnClick: QZ_LayerMining's\n",
     1.5f, "QZ_LayerMining: onFightReportBtnClick onHelpClick onMineDigBtnClick onMineBufBtnClick onMineRefreshBtnClick"},
    {"QZ_NodeMineReport", "", [](Ctx& c) {
         reports();
         QZ_NodeMineReport* cell = QZ_NodeMineReport::create();
         // The check covers the cell only. The report is dereferenced directly, so reports() must
         // have run first. Index 0 is the player's own attack, for which the replay button is
         // expected to be the one on show.
         if (cell) cell->refreshData(*QZ_MiningDataManager::getInstance()->GetMineReportByIndex(0));
         return c.add(cell);
     },
     "OnClickAgree: hidden\n"
     "OnClickRefuse: hidden\n"
     "OnClickReply: hidden\n"
     "OnClickDelete: hidden\n"
     "OnClickTake: hidden\n"
     "OnClickReplay: send 13735\n"
     "OnClickBeatBack: hidden\n"
     "onSelectClick: hidden\n"},
    {"QZ_LayerResultMining", "", [](Ctx& c) { return c.push(QZ_LayerResultMining::create(30, true)); },
     "onCloseClick: -QZ_LayerResultMining, scene none\n"},
    {"QZ_LayerMineFriendList", "", [](Ctx& c) {
         // 13715 fills the partner list; the invitation screen in the next row needs the same
         // record under 13721.
         partners(13715);
         return c.push(QZ_LayerMineFriendList::create());
     },
     "OnClose: -QZ_LayerMineFriendList\n"},
    {"QZ_LayerMinePartnerInvite", "", [](Ctx& c) {
         partners(13721);
         return c.push(QZ_LayerMinePartnerInvite::create());
     },
     "OnClose: -QZ_LayerMinePartnerInvite\n"},
    {"QZ_NodeMineFriendInvite", "invite", [](Ctx& c) {
         partners(13715);
         // The argument goes with the kind of record: 0 for a partner, where the invite button
         // shows, and 1 for an invitation, where agree and decline show instead.
         QZ_NodeMineFriendInvite* row = QZ_NodeMineFriendInvite::create(0);
         if (row) row->refreshData(QZ_MiningDataManager::getInstance()->GetMineFriends().at(0));
         return c.add(row);
     },
     "onInviteClicked: send 13717, send 13708, removeALLMessage, toast(80000035)\n"
     "onAgreeClicked: hidden\n"
     "onDeclineClicked: hidden\n"},
    {"QZ_NodeMineFriendInvite", "answer", [](Ctx& c) {
         partners(13721);
         QZ_NodeMineFriendInvite* row = QZ_NodeMineFriendInvite::create(1);
         // Relies on the single invitation delivered just above. Both answers are expected to go
         // out under the same number, 13722.
         if (row) row->refreshData(QZ_MiningDataManager::getInstance()->GetMinePartnerInvites().at(0));
         return c.add(row);
     },
     "onInviteClicked: hidden\n"
     "onAgreeClicked: send 13722\n"
     "onDeclineClicked: send 13722\n"},
    {"QZ_NodeMineInviteTip", "", [](Ctx& c) {
         // The tip is built with an invitation waiting, and pressing it is expected to send 13720.
         partners(13721);
         return c.add(QZ_NodeMineInviteTip::create());
     },
     "onMineInviteClick: send 13720\n"},
    {"QZ_LayerMineBuff", "", [](Ctx& c) {
         // The popup gets its offer through create, so it is filled by hand here and no reply is
         // delivered.
         QZ_MineBuffInfo info;
         info.buyLimit = 2;
         info.price = 0;
         info.duration = 3600;
         return c.push(QZ_LayerMineBuff::create(info));
     },
     "onUseBuffBtnClick: send 13727\n"
     "onCloseClick: -QZ_LayerMineBuff\n"},
    {"QZ_NodeMine", "empty", [](Ctx& c) { return c.add(QZ_NodeMine::create(-1, "")); },
     "onMineBtnClicked: toast(80000054)\n"},
    {"QZ_NodeMine", "listed", [](Ctx& c) {
         mines(true);
         // Type 1 and the name repeat the second record of mines(). The empty marker of the row
         // above is made with type -1 and no name, and answers a press with a toast instead of a
         // request.
         QZ_NodeMine* m = QZ_NodeMine::create(1, "owner");
         // The owner is not among the arguments of create, so it is set afterwards and has to be
         // there before the press.
         if (m) m->setOwnerID(4242);
         return c.add(m);
     },
     "onMineBtnClicked: send 13738\n"},
    {"QZ_LayerTerrace", "locked", [](Ctx& c) {
         // The page that opens is that of 10001, at level 0: unlocking is expected to be offered
         // while the update, play and battle buttons are hidden. The levels of the other two do
         // not alter that.
         terraceInfo(0, {{10001, 0, 0}, {10002, 2, 1}, {10003, 5, 0}});
         return c.push(QZ_LayerTerrace::create());
     },
     "onUpdateClick: hidden\n"
     "onPlayClick: hidden\n"
     "onBattleClick: hidden\n"
     "onBattleClick#2: hidden\n"
     "onUnlockClick: send 16004, removeALLMessage, wait(5)\n"
     "onCloseClick: -QZ_LayerTerrace\n"
     "OnClickHelp: +QZ_LayerTerraceHelp\n"},
    {"QZ_LayerTerrace", "unlocked", [](Ctx& c) {
         // Raising 10001 to level 2 turns the same page into an unlocked one. As 10002 is the peri
         // marked for battle, onBattleClick is expected to ask with a confirm box before anything
         // is sent.
         terraceInfo(3, {{10001, 2, 0}, {10002, 2, 1}, {10003, 5, 0}});
         return c.push(QZ_LayerTerrace::create());
     },
     "onUpdateClick: toast(60000123)\n"
     "onPlayClick: toast(60000174)\n"
     "onBattleClick: removeALLMessage, confirm(|60000110|60000111|30000013)\n"
     "onBattleClick#2: hidden\n"
     "onUnlockClick: hidden\n"
     "onCloseClick: -QZ_LayerTerrace\n"
     "OnClickHelp: +QZ_LayerTerraceHelp\n"},
    {"QZ_NodePeri", "", [](Ctx& c) {
         QZ_NodePeri* n = QZ_NodePeri::create();
         // The picture is chosen after creation, by peri id. There is nothing to press, so the row
         // comes down to building the node with a picture in it.
         if (n) n->showPeriPic(10002);
         return c.add(n);
     },
     "(no selectors)\n"},
    {"QZ_NodeBattlePeri", "", [](Ctx& c) {
         QZ_NodeBattlePeri* n = QZ_NodeBattlePeri::create();
         if (n) n->showPeriPic(10001);
         return c.add(n);
     },
     "(no selectors)\n"},
};

}  // namespace
}  // namespace screentest
