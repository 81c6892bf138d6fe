// The assistant page and its item page: usable slots and lock holders, the re-roll positions, the
// drags between slots, and the item page's values by rank.
#include "GerViewFixture.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerGerAssistant.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_layerGerAssisBackup.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

namespace gerview {
namespace {

// Assistant slot i is kept at team position 6 + i and goes over the wire as 7 + i, so slot 0 is
// position 6 in the team and 7 in a request. The helpers build the slots first and the page
// afterwards; a test that changes the team or slot data later has to call dirty() and step()
// before it looks at the page again.
class AssistantPageTest : public GerViewTest {
protected:
    // Slot i: opened when opened[i], with a general when filled[i]; all at level 1.
    void slots(std::initializer_list<bool> opened, std::initializer_list<bool> filled) {
        // Level 30 lies between the slot lock levels used here: 1 is reached, and the 40 that one
        // test sets is not.
        role()->setLevel(30);
        int i = 0;
        for (bool o : opened) {
            GerAssisPosData* p = QZ_TeamData::getInstance()->getAssisPosData(i);
            p->setLockLevel(1);
            p->setLock(o ? 1 : 0);
            p->setReputation(100);
            ++i;
        }
        i = 0;
        for (bool f : filled) {
            // Generals get the ids 301, 302 and 303, so the three slots hold different generals
            // even though their second number is the same.
            if (f) putInTeam(6 + i, addGer(301 + static_cast<uint64_t>(i), 1002));
            ++i;
        }
    }
    // Returns null when the page can't be created, so callers assert on the result before they use
    // it. The step after the push lets the page run once before a test reads it.
    QZ_LayerGerAssistant* page(int type = 1) {
        QZ_LayerWindow* host = QZ_LayerWindow::create();
        scene()->addChild(host);
        QZ_LayerGerAssistant* p = QZ_LayerGerAssistant::create(type);
        if (p) host->pushLayer(p, true);
        step();
        return p;
    }
    // Reads the last 15306 request: a 16-bit count, then one byte per position. The result is also
    // empty when no request was sent, so a test that expects silence checks sentCount instead.
    std::vector<int> rerollPositions() {
        const testsupport::WireRequest* r = wire().lastSent(15306);
        std::vector<int> out;
        if (!r) return out;
        auto f = r->fields();
        const int n = f.u16();
        for (int k = 0; k < n; ++k) out.push_back(f.u8());
        return out;
    }
    // The middle is taken in the node's own space and converted to world coordinates, so that
    // points of nodes with different parents can serve as start and end of one drag.
    engine::Point centreOf(engine::Node* n) {
        const engine::Size s = n->getContentSize();
        return n->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    }
};

// A lock holder appears only when at least two slots are usable. With {true, false, false} even
// the filled slot shows none; with {true, true, false} the first two show theirs and the empty
// third does not.
TEST_F(AssistantPageTest, LockHoldersFollowTheUsableSlots) {
    struct Case { bool filled[3]; bool holders[3]; } cases[] = {
        {{true, false, false}, {false, false, false}},
        {{true, true, false}, {true, true, false}},
        {{true, true, true}, {true, true, true}},
    };
    slots({true, true, true}, {true, true, true});
    GerData* gers[3];
    // The generals are remembered because the cases empty team positions and fill them again. The
    // last case leaves all three in place, which is what the page built after the loop starts
    // from.
    for (int i = 0; i < 3; ++i) gers[i] = QZ_TeamData::getInstance()->getTeamPos(6 + i)->getGer();
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) QZ_TeamData::getInstance()->getTeamPos(6 + i)->setGer(c.filled[i] ? gers[i] : nullptr);
        QZ_LayerGerAssistant* p = page();
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(p->getLockHolder(i)), c.holders[i]) << i;
    }
    // Two usable: locking one hides the other's holder; unlocking still works.
    QZ_LayerGerAssistant* p = page();
    QZ_TeamData::getInstance()->getTeamPos(8)->setGer(nullptr);
    // The general was taken out of the team data behind the page's back, so the page has to be
    // marked and stepped before two slots count as usable.
    p->dirty();
    step();
    p->onSkillLockStateChange(0);
    EXPECT_TRUE(p->isLocked(0));
    EXPECT_TRUE(shown(p->getLockHolder(0)));
    EXPECT_FALSE(shown(p->getLockHolder(1)));
    p->onSkillLockStateChange(0);
    EXPECT_FALSE(p->isLocked(0));
    EXPECT_TRUE(shown(p->getLockHolder(1)));
    p->onSkillLockStateChange(2);  // not usable: ignored
    EXPECT_FALSE(p->isLocked(2));
}

// Slot 1 is closed by its lock flag and names the 100 reputation it needs. Slot 2 has the flag set
// to opened but is closed by level, and it holds no general.
TEST_F(AssistantPageTest, ClosedSlotsSayWhyAndAnEmptyOneShowsItsMarker) {
    slots({true, false, true}, {true, false, false});
    // The role is level 30, so a lock level of 40 closes the slot although its lock flag says
    // opened.
    QZ_TeamData::getInstance()->getAssisPosData(2)->setLockLevel(40);
    QZ_LayerGerAssistant* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(shown(p->getLevelLimit(0)));
    EXPECT_NE(p->getCard(0), nullptr);
    EXPECT_TRUE(shown(p->getLevelLimit(1)));
    EXPECT_EQ(textOf(p->getLevelLimit(1)), QZ_Format::fillKey("70000121", 100));
    EXPECT_TRUE(shown(p->getLevelLimit(2)));
    // A click on the slot closed by level answers with a prompt that names level 40.
    p->onGerSelMenuClick(2);
    EXPECT_NE(prompts().find(QZ_Format::fillKey("70000133", 40)), std::string::npos);
    // Lowering the level is enough to open the slot; since it has no general, the add marker
    // appears after the refresh.
    QZ_TeamData::getInstance()->getAssisPosData(2)->setLockLevel(1);
    p->dirty();
    step();
    EXPECT_TRUE(shown(p->getAddMarker(2)));
    // Opening the page, the click and the refresh together account for a single 15301 request.
    EXPECT_EQ(wire().sentCount(15301), 1u);
}

// Slot 2 is closed here and its position is still sent: with slot 1 locked, slots 0 and 2 remain,
// which go out as 7 and 9.
TEST_F(AssistantPageTest, AReRollNamesEveryUnlockedSlotOpenedOrNot) {
    slots({true, true, false}, {true, true, false});
    QZ_LayerGerAssistant* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->canReroll());
    p->onSkillLockStateChange(1);
    p->onRefreshClick(nullptr, 0);
    EXPECT_EQ(rerollPositions(), (std::vector<int>{7, 9}));
}

TEST_F(AssistantPageTest, AllLockedSaysSoAndSendsNothing) {
    slots({true, true, true}, {true, true, true});
    // The locks are put into the slot data before the page exists, so this also checks that a new
    // page takes over stored locks.
    for (int i = 0; i < 3; ++i) QZ_TeamData::getInstance()->getAssisPosData(i)->setSkillLock(1);
    QZ_LayerGerAssistant* p = page();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->isLocked(i));
    p->onRefreshClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(15306), 0u);
    EXPECT_NE(prompts().find(QZ_TextMgr::getText("70000137")), std::string::npos);
}

TEST_F(AssistantPageTest, DragsMoveOnlyOntoOpenedSlots) {
    slots({true, true, false}, {true, false, false});
    QZ_LayerGerAssistant* p = page();
    ASSERT_NE(p, nullptr);
    QZ_NodeGerCard* card = p->getCard(0);
    ASSERT_NE(card, nullptr);
    // The resting position is kept for an exact comparison after both failed drops.
    const engine::Point home = card->getPosition();
    // Onto the closed third slot, then outside: the card comes back, nothing is sent.
    drag(centreOf(p->getSlotItem(0)), centreOf(p->getSlotItem(2)));
    // The card needs some frames to travel back, so its position is compared only after ten steps.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(card->getPosition(), home);
    drag(centreOf(p->getSlotItem(0)), engine::Point(160, 20));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(card->getPosition(), home);
    EXPECT_EQ(wire().sentCount(10409), 0u);
    // Onto the opened second slot: 10409 with wire positions 7 and 8.
    drag(centreOf(p->getSlotItem(0)), centreOf(p->getSlotItem(1)));
    // This has to be an ASSERT: lastSent gives a null pointer when nothing was sent, and the next
    // line dereferences it.
    ASSERT_EQ(wire().sentCount(10409), 1u);
    auto f = wire().lastSent(10409)->fields();
    // The slot the drag started from comes first, then the target: slot 0 is 7 and slot 1 is 8.
    EXPECT_EQ(f.u8(), 7);
    EXPECT_EQ(f.u8(), 8);
}

// The slots and the drag are the same as in the successful move above; only the page type differs,
// so the type alone accounts for the missing 10409.
TEST_F(AssistantPageTest, TypeZeroDoesNotDrag) {
    slots({true, true, false}, {true, false, false});
    QZ_LayerGerAssistant* p = page(0);
    ASSERT_NE(p, nullptr);
    drag(centreOf(p->getSlotItem(0)), centreOf(p->getSlotItem(1)));
    EXPECT_EQ(wire().sentCount(10409), 0u);
}

// ---------------------------------------------------------------- the item page

class AssistantItemTest : public GerViewTest {
protected:
    // Every character of the string is one digit and becomes one row, in the order given: level n
    // has destiny number n * 10 and skill level n + 1. "024" therefore makes rows 0, 2 and 4 with
    // the numbers 0, 20 and 40. Rows are not sorted, which lets a test pass them out of order.
    void table(const char* levels) {
        std::string rows;
        for (const char* p = levels; *p; ++p) {
            const int lv = *p - '0';
            rows += "<destiny><itemLevel>" + std::to_string(lv) + "</itemLevel><destinyNumber>" +
                    std::to_string(lv * 10) + "</destinyNumber><skillLevel>" + std::to_string(lv + 1) +
                    "</skillLevel></destiny>";
        }
        writeTable("xml/item/ger_assistant_destiny.xml", "<root>" + rows + "</root>");
        ASSERT_TRUE(QZ_TeamData::getInstance()->initGerAssisDestiny());
    }
    // Puts an item of the given rank into the item list and ties it to assistant slot 1 through
    // its UID 77. The two UIDs have to agree, as the slot stores only that number.
    void item(uint8_t rank) {
        ItemData* it = engine::autoreleased(new ItemData());
        it->setItemUID(77);
        it->setItemID(30001);
        it->setItemRank(rank);
        ItemManager::getInstance()->itemDataArray->addObject(it);
        QZ_TeamData::getInstance()->getAssisPosData(1)->setItemUID(77);
    }
};

// With rank 3, "024" reaches rows 0 and 2, so the current value is 20 and the next row gives 40.
// In "420" the last row reached in table order is 0, which gives 0 rather than the 20 of row 2,
// and no row follows it, so the next value is 0 too.
TEST_F(AssistantItemTest, ValuesComeFromTheLastRowTheRankReaches) {
    struct Case { const char* levels; const char* cur; const char* next; } cases[] = {
        {"024", "20", "40"}, {"420", "0", "0"}};
    item(3);
    for (const Case& c : cases) {
        table(c.levels);
        QZ_layerGerAssisBackup* p = QZ_layerGerAssisBackup::create(1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(textOf(p->getCurDestiny()), c.cur) << c.levels;
        EXPECT_EQ(textOf(p->getNextDestiny()), c.next) << c.levels;
        EXPECT_EQ(p->getPos(), 1);
    }
}

// No item is tied to slot 0, so the page must still be created, with empty texts rather than
// zeros, and the enhance click answers with a prompt.
TEST_F(AssistantItemTest, NoItemLeavesTheValuesEmptyAndTheForgeSaysSo) {
    QZ_layerGerAssisBackup* p = QZ_layerGerAssisBackup::create(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf(p->getCurDestiny()), "");
    EXPECT_EQ(textOf(p->getItemName()), "");
    p->onItemEnhanceClick(nullptr, 0);
    EXPECT_NE(prompts().find(QZ_TextMgr::getText("70000130")), std::string::npos);
}

}  // namespace
}  // namespace gerview
