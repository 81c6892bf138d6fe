// Rows of the blood war (Classes/Game/BloodWar): the main screen and its sub-screens, the cards,
// rows and popups, on a run the manager's replies leave.
#include "Common/SerBuffer.h"
#include "Game/BloodWar/QZ_LayerBloodWarCompose.h"
#include "Game/BloodWar/QZ_LayerBloodWarEntrance.h"
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_LayerBloodWarGerInfo.h"
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"
#include "Game/BloodWar/QZ_LayerBloodWarPrepare.h"
#include "Game/BloodWar/QZ_LayerBloodWarReady.h"
#include "Game/BloodWar/QZ_LayerBloodWarReport.h"
#include "Game/BloodWar/QZ_LayerBloodWarReward.h"
#include "Game/BloodWar/QZ_LayerBloodWarSelect.h"
#include "Game/BloodWar/QZ_LayerBloodWarShop.h"
#include "Game/BloodWar/QZ_LayerBloodWarSkillInfo.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCardSelect.h"
#include "Game/BloodWar/QZ_NodeBloodWarReport.h"
#include "Game/BloodWar/QZ_NodeBloodWarShopBuff.h"
#include "Game/BloodWar/QZ_NodeBloodWarShopGood.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkill.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkillCompose.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkillSelect.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace screentest {
namespace {

// The second picked general is kFirstUid + 1, so 12. Rows that open a card or popup pass one of
// these two uids, which have to be in the delivered state.
constexpr uint64_t kFirstUid = 11;

// The fixtures all deliver to this one instance, so calls made in one row add up, as with
// baseInfo(5) followed by matching().
QZ_ManagerBloodWar* war() { return QZ_ManagerBloodWar::getInstance(); }

// Appends one general record. The order and width of the writes are the layout, so a changed field
// shifts whatever follows it in the buffer. The name is built from the uid: 11 gives "G11".
void ger(SerBuffer& b, uint16_t type, uint64_t uid) {
    b.WriteUINT16(type);
    b.Write(std::string("G") + std::to_string(uid));
    b.WriteUINT8(10);
    b.WriteUINT16(25);
    b.WriteUINT32(1000);
    b.WriteUINT32(200);
    b.Write(std::string("T"));
    b.WriteUINT64(uid);
    b.WriteUINT8(1);
}

// Writes a 16-bit count, then that many records with consecutive uids, all of type 1001. For
// example n = 3 and firstUid = 100 gives 100, 101 and 102; n = 0 writes the count alone.
void gers(SerBuffer& b, int n, uint64_t firstUid) {
    b.WriteUINT16(static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) ger(b, 1001, firstUid + static_cast<uint64_t>(i));
}

// Uses the same count-first form as gers, but the entries are bare 16-bit ids: {4, 5, 6} is
// written as 3, 4, 5, 6.
void skills(SerBuffer& b, std::initializer_list<uint16_t> ids) {
    b.WriteUINT16(static_cast<uint16_t>(ids.size()));
    for (uint16_t id : ids) b.WriteUINT16(id);
}

// 20204 in that state: 200 score for a 100-point box, 500 cash, the ticket 30001 (three owned)
// unless asked without; 3 offers, 2 picked generals (uids 11, 12), picked skills 1 and 2, the
// line-up: 11 in fight 1, 12 in slot 3 of fight 2 with skill 3.
void baseInfo(uint8_t state, bool ticket = true, uint8_t wins = 4, uint8_t losses = 1) {
    // The rows pass state 0 for the entrance, 1 for picking generals, 2 for picking skills, 3 for
    // composing and 5 for the prepare, reward and shop screens.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(state);
    b.WriteUINT16(50);
    // Passing false puts 4999 here in place of the ticket id, which is how the entrance's gold row
    // gets a run without a ticket.
    b.WriteUINT16(ticket ? 30001 : 4999);
    b.WriteUINT16(80);
    b.WriteUINT8(0);
    b.WriteUINT32(200);
    b.WriteUINT32(500);
    b.WriteUINT32(100);
    b.WriteUINT8(0);
    b.WriteUINT32(0);
    // The default is 4 wins and 1 loss, a run still going on; the prepare screen's "over" row
    // passes 12 and 0 to get a finished one.
    b.WriteUINT8(wins);
    b.WriteUINT8(losses);
    // Offered generals take uids 100 to 102, well apart from the picked 11 and 12, so the two
    // lists can't be confused.
    gers(b, 3, 100);
    skills(b, {4, 5, 6});
    gers(b, 2, kFirstUid);
    skills(b, {1, 2});
    // This count covers the line-up entries written by the loop and has to change with its uid
    // list.
    b.WriteUINT16(2);
    for (uint64_t uid : {kFirstUid, kFirstUid + 1}) {
        b.WriteUINT16(1001);
        b.WriteUINT64(uid);
        b.WriteUINT8(uid == kFirstUid ? 1 : 2);
        b.WriteUINT8(uid == kFirstUid ? 1 : 3);
        // Zero means no skill is bound, as for uid 11. Uid 12 carries skill 3, which is not among
        // the picked skills 1 and 2 written above.
        b.WriteUINT16(uid == kFirstUid ? 0 : 3);
        // A line-up entry ends with the general's whole record, although the type and uid already
        // stand at its head.
        ger(b, 1001, uid);
    }
    deliverReply(war(), 20204, b);
}

// Appends one fight without a count, so the caller writes that first. The won flag sets the first
// name and the result inside the record; the rest stays the same for either outcome.
void fight(SerBuffer& b, int size, bool won, uint64_t firstUid) {
    b.WriteUINT8(0);
    b.WriteUINT32(0);
    b.Write(std::string(won ? "ZhaoYun" : "Cao"));
    b.Write(std::string("ZhaoYun"));
    b.WriteUINT16(1);
    b.WriteUINT8(1);
    b.WriteUINT8(1);
    b.Write(std::string("Cao"));
    b.WriteUINT16(2);
    b.WriteUINT8(1);
    b.WriteUINT8(0);
    // The two sides get separate uid ranges 500 apart: size 3 from 210 gives 210 to 212 and 710 to
    // 712.
    gers(b, size, firstUid);
    gers(b, size, firstUid + 500);
    b.WriteUINT16(1);
    testsupport::FightRecordBuilder r;
    // Both outcomes use the same two fighters and the same single action; only the result value, 1
    // or 0, follows won.
    r.fighter(1, 1001, 1, 100, 100).fighter(2, 1001, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(won ? 1 : 0);
    // The record's bytes go in one at a time, unchanged, as the tail of the fight, so the next
    // fight starts right after them.
    for (uint8_t byte : r.body()) b.WriteUINT8(byte);
}

// Sizes 1, 3 and 6 cover small and full line-ups. Won, lost, won makes the series 2 to 1. The
// start uids are 10 apart, enough to keep sides of up to 6 from overlapping.
void threeFights(SerBuffer& b) {
    b.WriteUINT16(3);
    fight(b, 1, true, 200);
    fight(b, 3, false, 210);
    fight(b, 6, true, 220);
}

// 20242: a won series of three fights.
void series() {
    SerBuffer b;
    b.WriteUINT8(1);
    threeFights(b);
    deliverReply(war(), 20242, b);
}

// 20245: one report, replay id 5, of the same fights.
void reports() {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(1);
    // The report node's row creates its node with this same 5, so the two have to change together.
    b.WriteUINT32(5);
    b.WriteUINT64(1700000000);
    b.Write(std::string("ZhaoYun"));
    b.Write(std::string("ZhaoYun"));
    b.Write(std::string("Cao"));
    threeFights(b);
    deliverReply(war(), 20245, b);
}

// 20226 and 20221: goods 1 (3 left) and 3 (sold out); buff 1 (1 left).
void shopLists() {
    // After the leading 1 and the count come pairs of id and number left: (1, 3) and (3, 0). The
    // shop good rows create their nodes with the same pairs.
    SerBuffer goods;
    goods.WriteUINT8(1);
    goods.WriteUINT16(2);
    goods.WriteUINT16(1);
    goods.WriteUINT16(3);
    goods.WriteUINT16(3);
    goods.WriteUINT16(0);
    deliverReply(war(), 20226, goods);
    // Buffs are a reply of their own, so they need a fresh buffer; the goods bytes must not lead
    // it.
    SerBuffer buffs;
    buffs.WriteUINT8(1);
    buffs.WriteUINT16(1);
    buffs.WriteUINT16(1);
    buffs.WriteUINT16(1);
    deliverReply(war(), 20221, buffs);
}

// A pick target that lives as a child of the cell it listens to: each pick notes "picked N".
class PickProbe : public engine::Node {
public:
    explicit PickProbe(Ctx& c) : m_ctx(c) {}
    // Writes the pick into the row's context, which is how "picked 1001" gets into the expected
    // text.
    void picked(int id) { m_ctx.note("picked " + std::to_string(id)); }

private:
    // Held by reference, not owned: the context has to outlive the probe, and so the cell the
    // probe hangs on.
    Ctx& m_ctx;
};

// Hangs a new probe on the cell and returns it as the callback target. Releasing the creator's
// reference leaves the cell as owner, so the probe goes when the cell does and the returned
// pointer is good only while it is attached.
engine::Ref* pickProbe(Ctx& c, engine::Node* cell) {
    auto* probe = new PickProbe(c);
    if (cell) cell->addChild(probe);
    probe->release();
    return probe;
}

// Puts the manager into matching. Rows call it before they create their screen, so the screen is
// built in that state.
void matching() {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(30);
    deliverReply(war(), 20239, b);
}

}  // namespace

QZ_SCREEN_ROWS(bloodwar) = {
    {"QZ_LayerBloodWarMain", "", [](Ctx& c) { return c.push(QZ_LayerBloodWarMain::create()); },
        "onJunYueTaiClick: ran\n"
        "onStoreClick: +QZ_LayerBloodWarShop, -QZ_LayerBloodWarMain, send 20225, send 20220, removeALLMessage, wait(20), removeALLMessage, wait(20)\n"
        "onFightResultClick: +QZ_LayerBloodWarReport, -QZ_LayerBloodWarMain, send 20244, removeALLMessage, wait(20)\n"
        "onRewardClick: +QZ_LayerBloodWarReward, -QZ_LayerBloodWarMain\n"},
    {"QZ_LayerBloodWarMain", "matching", [](Ctx& c) {
         // While matching, the store, report and reward buttons are expected to ask for
         // confirmation and open nothing; the first button still just runs.
         matching();
         return c.push(QZ_LayerBloodWarMain::create()); },
        "onJunYueTaiClick: ran\n"
        "onStoreClick: removeALLMessage, confirm(90000202|90000229|90000204|90000205)\n"
        "onFightResultClick: removeALLMessage, confirm(90000202|90000229|90000204|90000205)\n"
        "onRewardClick: removeALLMessage, confirm(90000202|90000229|90000204|90000205)\n"},
    {"QZ_LayerBloodWarEntrance", "ticket", [](Ctx& c) {
         baseInfo(0);
         return c.push(QZ_LayerBloodWarEntrance::create()); },
        "onEnterClick: send 20206, removeALLMessage, wait(20)\n"},
    {"QZ_LayerBloodWarEntrance", "gold", [](Ctx& c) {
         // With no ticket, entry falls to gold, so both balances are set to zero. The click then
         // has to end in a toast, with no 20206 sent.
         baseInfo(0, false);
         QZ_RoleData::getInstance()->setGold(0);
         QZ_RoleData::getInstance()->setGoldBoune(0);
         return c.push(QZ_LayerBloodWarEntrance::create()); },
        "onEnterClick: toast(90000214)\n"},
    {"QZ_NodeBloodWarGerCard", "", [](Ctx& c) {
         baseInfo(3);
         return c.push(QZ_NodeBloodWarGerCard::create(kFirstUid, 0, 0)); },
        "onIconClick: +QZ_LayerBloodWarGerInfo\n"},
    {"QZ_LayerBloodWarSelect", "generals", [](Ctx& c) {
         baseInfo(1);
         return c.push(QZ_LayerBloodWarSelect::create()); },
        "onHelpClick: ran\n"},
    {"QZ_LayerBloodWarSelect", "skills", [](Ctx& c) {
         baseInfo(2);
         return c.push(QZ_LayerBloodWarSelect::create()); },
        "onHelpClick: ran\n"},
    {"QZ_NodeBloodWarGerCardSelect", "", [](Ctx& c) {
         auto* card = QZ_NodeBloodWarGerCardSelect::create(1001);
         // The probe needs an existing cell to attach to, hence create first. The cast turns the
         // probe's method into the cell's handler type, which is valid only because the target
         // passed beside it really is a PickProbe.
         card->addCallBack(pickProbe(c, card), static_cast<QZ_NodeBloodWarGerCardSelect::Handler>(&PickProbe::picked));
         return c.push(card); },
        "onGerClick: picked 1001\n"},
    {"QZ_LayerBloodWarPrepare", "", [](Ctx& c) {
         baseInfo(5);
         return c.push(QZ_LayerBloodWarPrepare::create()); },
        "onComposeClick: ran\n"
        "onMatchClick: send 20238, removeALLMessage, wait(20)\n"
        "onMatchCancelClick: hidden\n"
        "onRewardClick: hidden\n"},
    {"QZ_LayerBloodWarPrepare", "matching", [](Ctx& c) {
         // Same run as the row above plus matching: the match button gives way to cancel, and
         // composing now asks first, with a different message from cancelling.
         baseInfo(5);
         matching();
         return c.push(QZ_LayerBloodWarPrepare::create()); },
        "onComposeClick: removeALLMessage, confirm(90000202|90000206|90000204|90000205)\n"
        "onMatchClick: hidden\n"
        "onMatchCancelClick: removeALLMessage, confirm(90000202|90000203|90000204|90000205)\n"
        "onRewardClick: hidden\n"},
    {"QZ_LayerBloodWarPrepare", "over", [](Ctx& c) {
         // With 12 wins the run is over, so the reward button is the only one not hidden.
         baseInfo(5, true, 12, 0);
         return c.push(QZ_LayerBloodWarPrepare::create()); },
        "onComposeClick: hidden\n"
        "onMatchClick: hidden\n"
        "onMatchCancelClick: hidden\n"
        "onRewardClick: send 20251, removeALLMessage, wait(20)\n"},
    {"QZ_LayerBloodWarReady", "", [](Ctx& c) {
         series();
         return c.push(QZ_LayerBloodWarReady::create()); }, "(no selectors)\n"},
    {"QZ_LayerBloodWarFightResult", "", [](Ctx& c) {
         series();
         return c.push(QZ_LayerBloodWarFightResult::create(0)); },
        "onConfirmClick: ran\n"},
    {"QZ_LayerBloodWarReport", "", [](Ctx& c) {
         reports();
         return c.push(QZ_LayerBloodWarReport::create()); },
        "onCloseClick: -QZ_LayerBloodWarReport\n"},
    {"QZ_NodeBloodWarReport", "", [](Ctx& c) {
         reports();
         return c.push(QZ_NodeBloodWarReport::create(5)); },
        "onShowClicked: send 20247, removeALLMessage, wait(20)\n"},
    {"QZ_LayerBloodWarReward", "", [](Ctx& c) {
         // The fixture's 200 score covers the 100-point box, so opening is expected to send 20249.
         baseInfo(5);
         return c.push(QZ_LayerBloodWarReward::create()); },
        "onOpenClick: send 20249, removeALLMessage, wait(20)\n"
        "onCloseClick: -QZ_LayerBloodWarReward\n"},
    {"QZ_LayerBloodWarShop", "", [](Ctx& c) {
         baseInfo(5);
         // The lists set the node counts below: two goods and one buff. The goods are already
         // showing, so a buff click adds one node and removes two, while a goods click replaces
         // both.
         shopLists();
         return c.push(QZ_LayerBloodWarShop::create()); },
        "onGoodsClick: +QZ_NodeBloodWarShopGood, +QZ_NodeBloodWarShopGood, -QZ_NodeBloodWarShopGood, -QZ_NodeBloodWarShopGood\n"
        "onBuffClick: +QZ_NodeBloodWarShopBuff, -QZ_NodeBloodWarShopGood, -QZ_NodeBloodWarShopGood\n"
        "onCloseClick: -QZ_LayerBloodWarShop\n"},
    {"QZ_NodeBloodWarShopGood", "", [](Ctx& c) {
         baseInfo(5);
         return c.push(QZ_NodeBloodWarShopGood::create(1, 3)); },
        "onBuyClick: send 20228, removeALLMessage, wait(20)\n"},
    {"QZ_NodeBloodWarShopGood", "sold out", [](Ctx& c) { return c.push(QZ_NodeBloodWarShopGood::create(3, 0)); },
        "onBuyClick: toast(90000220)\n"},
    {"QZ_NodeBloodWarShopBuff", "", [](Ctx& c) {
         baseInfo(5);
         return c.push(QZ_NodeBloodWarShopBuff::create(1, 1)); },
        "onBuyClick: send 20223, removeALLMessage, wait(20)\n"},
    {"QZ_LayerBloodWarCompose", "", [](Ctx& c) {
         // Either tab click rebuilds the whole view: two cards, two skills and two compose cells
         // are added and as many removed, in line with the two picked generals, two picked skills
         // and two line-up entries.
         baseInfo(3);
         return c.push(QZ_LayerBloodWarCompose::create()); },
        "onSkillClick: +QZ_NodeBloodWarGerCard, +QZ_NodeBloodWarGerCard, +QZ_NodeBloodWarSkill, +QZ_NodeBloodWarSkill, +QZ_NodeBloodWarSkillCompose, +QZ_NodeBloodWarSkillCompose, -QZ_NodeBloodWarGerCard, -QZ_NodeBloodWarGerCard, -QZ_NodeBloodWarSkill, -QZ_NodeBloodWarSkill, -QZ_NodeBloodWarSkillCompose, -QZ_NodeBloodWarSkillCompose\n"
        "onTeamClick: +QZ_NodeBloodWarGerCard, +QZ_NodeBloodWarGerCard, +QZ_NodeBloodWarSkill, +QZ_NodeBloodWarSkill, +QZ_NodeBloodWarSkillCompose, +QZ_NodeBloodWarSkillCompose, -QZ_NodeBloodWarGerCard, -QZ_NodeBloodWarGerCard, -QZ_NodeBloodWarSkill, -QZ_NodeBloodWarSkill, -QZ_NodeBloodWarSkillCompose, -QZ_NodeBloodWarSkillCompose\n"
        "onEnterClick: ran\n"},
    {"QZ_NodeBloodWarSkillCompose", "bound", [](Ctx& c) {
         // Uid 12 with skill 3 is the pair that baseInfo binds in the line-up, so the arguments
         // agree with the manager's state.
         baseInfo(3);
         return c.push(QZ_NodeBloodWarSkillCompose::create(kFirstUid + 1, 3)); },
        "onGerClick: +QZ_LayerBloodWarGerInfo\n"
        "onSkillClick: ran\n"},
    {"QZ_NodeBloodWarSkill", "", [](Ctx& c) { return c.push(QZ_NodeBloodWarSkill::create(1)); },
        "onIconClick: +QZ_LayerBloodWarSkillInfo\n"},
    {"QZ_NodeBloodWarSkillSelect", "", [](Ctx& c) {
         auto* cell = QZ_NodeBloodWarSkillSelect::create(1);
         // Same probe pattern as for the general's cell, with this class's own Handler type; the
         // skill id 1 comes back as "picked 1".
         cell->addCallBack(pickProbe(c, cell), static_cast<QZ_NodeBloodWarSkillSelect::Handler>(&PickProbe::picked));
         return c.push(cell); },
        "onSkillClick: picked 1\n"},
    {"QZ_LayerBloodWarSkillInfo", "", [](Ctx& c) { return c.add(QZ_LayerBloodWarSkillInfo::create(3)); },
        "onCloseClicked: -QZ_LayerBloodWarSkillInfo\n"},
    {"QZ_LayerBloodWarGerInfo", "", [](Ctx& c) {
         baseInfo(3);
         return c.add(QZ_LayerBloodWarGerInfo::create(kFirstUid, 0, 0)); },
        "onCloseClicked: -QZ_LayerBloodWarGerInfo\n"},
};

QZ_SCREEN_OMISSIONS(bloodwar) = {
    {"BloodWarIds", "constants of the blood war's layout names and messages; not a class"},
};

}  // namespace screentest
