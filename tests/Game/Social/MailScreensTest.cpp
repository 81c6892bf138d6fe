// The mail screens: the icon's count, the mail window's cells, tabs, select-all, one-key batch and
// reward popups, the cells' buttons and ages, the report list and the editor's checks.
#include <gtest/gtest.h>

#include "Common/TableView.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_MailEnter.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/Social/QZ_MailMainView.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "MailFixture.h"
#include "engine/Array.h"
#include "engine/EditBox.h"
#include "engine/TextFieldTTF.h"
#include "support/Prompts.h"

namespace mailtest {
namespace {

class MailScreensTest : public MailTest {
protected:
    // The step after adding the window lets it finish opening before a test looks at its cells or
    // sub layer.
    QZ_MailMainView* window() {
        QZ_MailMainView* w = QZ_MailMainView::create();
        scene()->addChild(w);
        step();
        return w;
    }
    template <class T>
    static T* sub(QZ_LayerWindow* w) {
        // Null without a window and also when the sub layer is of another type, so a non-null
        // result proves which popup is open.
        return w ? dynamic_cast<T*>(w->getSubLayer()) : nullptr;
    }
    template <class T>
    T* onScene() {
        // The child list is tested first, as it can be null, and only direct children of the scene
        // are searched, not what lies deeper.
        if (scene()->getChildren())
            for (engine::Ref* o : *scene()->getChildren())
                if (auto* t = dynamic_cast<T*>(o)) return t;
        return nullptr;
    }
    static Mail reward(uint64_t id, std::vector<std::pair<uint16_t, uint32_t>> items) {
        // Type 2 with items makes a mail that select-all takes; the type 1 mail without items in
        // the test below is left out.
        Mail m{id, 2};
        m.items = std::move(items);
        return m;
    }
    static std::string joined(const std::vector<uint64_t>& ids) {
        std::string out;
        for (uint64_t id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
        return out;
    }
    // One insertion into the editor's field, as the keyboard makes it.
    static void type(QZ_MailEdit* e, const std::string& text) {
        e->getTextField()->insertText(text.data(), text.size());
    }
};

TEST_F(MailScreensTest, TheIconCountsTheMailTabsOnly) {
    QZ_MailEnter* icon = QZ_MailEnter::create();
    scene()->addChild(icon);
    // Tab 4 gets three unread reports before the mail tab gets two, so a sum over the tabs would
    // give 5 where the icon must give 2.
    wire().push(11531).u8(4).u16(3).push();
    pushUnread({2});
    icon->dirty();
    step();
    EXPECT_EQ(QZ_MailEnter::unreadMail(), 2);
    pushUnread({0});
    wire().push(11531).u8(5).u16(4).push();
    step();
    EXPECT_EQ(QZ_MailEnter::unreadMail(), 0);
}

TEST_F(MailScreensTest, SelectAllTakesTheTickedRewardMailsAndMergesTheirRewards) {
    pushMails(1, {reward(1, {{10, 3}}), reward(2, {{10, 4}}), reward(3, {{11, 1}}), reward(4, {{12, 1}}),
                  reward(5, {{13, 1}}), {6, 1}});
    QZ_MailMainView* w = window();
    ASSERT_EQ(w->getCellCache().size(), 6u);
    w->onSelectAllClick(nullptr);
    // Select-all has already ticked mail 3, so this click takes the tick away, and its item 11
    // drops out of the rewards too.
    for (QZ_MailSubItem* cell : w->getCellCache())
        if (cell->getMailUid() == 3) cell->onSelectClick(nullptr);
    EXPECT_EQ(joined(w->collectBatch()), "5 4 2 1");
    // The batch runs 5 4 2 1, so the rewards come as 13, 12, 10. Mails 2 and 1 both hold item 10
    // and share one entry of 4 + 3 = 7 at index 2.
    ASSERT_EQ(w->getRewards()->count(), 3u);
    auto* first = static_cast<RewardTempleteValue*>(w->getRewards()->objectAtIndex(0));
    EXPECT_EQ(first->getValueID(), 13);
    auto* merged = static_cast<RewardTempleteValue*>(w->getRewards()->objectAtIndex(2));
    EXPECT_EQ(merged->getValueID(), 10);
    EXPECT_EQ(merged->getNumber(), 7u);
    w->onAutoGetClick(nullptr);
    ASSERT_EQ(wire().sentCount(11442), 1u);
    EXPECT_EQ(wire().lastSent(11442)->fields().u8(), 2);
}

TEST_F(MailScreensTest, NineRewardsOfABatchOpenTheMultiBoxAndOfATakeTheList) {
    std::vector<std::pair<uint16_t, uint32_t>> nine;
    for (uint16_t id = 20; id < 29; ++id) nine.push_back({id, 1});
    // Both mails hold the same nine ids, 20 to 28, so the merged batch still has nine kinds of
    // reward.
    pushMails(1, {reward(1, nine), reward(2, nine)});
    QZ_MailMainView* w = window();
    w->onSelectAllClick(nullptr);
    w->onAutoGetClick(nullptr);
    // The reply names no rewards, so the popup has to show those collected when the button was
    // clicked.
    wire().reply(11443).u8(1).u8(2).push();
    step();
    EXPECT_NE(sub<QZ_LayerMultiBoxShow>(w), nullptr);
    EXPECT_FALSE(w->getSelectAll());
    EXPECT_TRUE(w->getCellCache().empty());
    // Closed before the second half, so that the sub layer found there is the new popup and not
    // this one.
    w->getSubLayer()->popLayer(false);
    step();
    pushMails(1, {reward(3, nine)});
    step();
    ASSERT_FALSE(w->getCellCache().empty());
    w->getCellCache().front()->OnClickTake(nullptr);
    wire().reply(11407).u8(1).push();
    step();
    // The same nine rewards taken from a single cell, answered by 11407, open the list popup
    // instead of the multi box.
    EXPECT_NE(sub<QZ_LayerRewardMore>(w), nullptr);
}

TEST_F(MailScreensTest, ASystemToGuildSwitchKeepsTheCellsAGuildToPersonalOneDropsThem) {
    pushMails(1, {reward(1, {{10, 1}})});
    QZ_MailMainView* w = window();
    w->onSelectAllClick(nullptr);
    QZ_MailSubItem* cell = w->getCellCache().front();
    w->OnSelectUnion(nullptr);
    step();
    EXPECT_TRUE(w->getSelectAll());
    ASSERT_EQ(w->getCellCache().size(), 1u);
    // The pointer is compared, not just the count: the cell is the same object, not one built
    // again with the same mail.
    EXPECT_EQ(w->getCellCache().front(), cell);
    w->OnSelectPreson(nullptr);
    step();
    EXPECT_FALSE(w->getSelectAll());
    EXPECT_TRUE(w->getCellCache().empty());
    // The switch to the personal tab emptied the cells and the selection, so there is nothing to
    // send. Going back to the guild tab does not bring the selection back.
    w->onAutoGetClick(nullptr);
    w->OnSelectUnion(nullptr);
    w->onAutoGetClick(nullptr);
    EXPECT_EQ(wire().sentCount(11442), 0u);
}

TEST_F(MailScreensTest, AgesCountTheMidnightsPassed) {
    // What counts is the change of date, not the hours. At 01:00, 23 hours ago is 02:00 yesterday,
    // one midnight; 47 hours ago is 02:00 the day before, two. At 23:00, 23 hours ago is 00:00 of
    // the same day, so still today.
    struct Case {
        int hourNow;
        uint32_t hoursAgo;
        std::string text;
    } cases[] = {{1, 23, "1 days"}, {5, 2, "today"}, {1, 47, "2 days"}, {23, 23, "today"}, {0, 0, "today"}};
    for (const Case& c : cases) {
        // 2023-11-14 00:00 in Shanghai (the tests' zone) plus the hour.
        uint32_t now = 1699891200u + static_cast<uint32_t>(c.hourNow) * 3600u;
        EXPECT_EQ(QZ_MailSubItem::ageText(now, now - c.hoursAgo * 3600u), c.text) << c.hourNow << " " << c.hoursAgo;
    }
    // A mail stamped later than the clock reads as today; an unsigned 100 - 200 would wrap to a
    // huge age.
    EXPECT_EQ(QZ_MailSubItem::ageText(100, 200), "today");
}

TEST_F(MailScreensTest, TheEditorCutsTheTextAt84CountedBytes) {
    QZ_MailEdit* e = QZ_MailEdit::create("Liu");
    scene()->addChild(e);
    std::string cjk;
    // 28 characters of three bytes make 84, exactly the limit, so this text must pass untouched.
    for (int i = 0; i < 28; ++i) cjk += "\xE4\xB8\x80";
    type(e, cjk);
    EXPECT_EQ(e->getTextField()->getString(), cjk);
    clearPrompts();
    // One more would make 87 bytes. It is refused as a whole and the toast appears.
    type(e, "\xE4\xB8\x80");
    EXPECT_EQ(e->getTextField()->getString(), cjk);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000750)"));
    e->getTextField()->setString(std::string(83, 'a'));
    // This character takes two bytes, and 83 + 2 is over the limit. It is left out instead of
    // being cut in half, and the one-byte "b" after it still fits.
    type(e, "\xC3\xA9");
    EXPECT_EQ(e->getTextField()->getString().size(), 83u);
    type(e, "b");
    EXPECT_EQ(e->getTextField()->getString().size(), 84u);
    e->getTextField()->setString(std::string(80, 'a'));
    // Only four of the six bytes have room after 80, so the start of the insertion is kept and the
    // rest dropped.
    type(e, "123456");
    EXPECT_EQ(e->getTextField()->getString(), std::string(80, 'a') + "1234");
    EXPECT_EQ(QZ_MailEdit::withoutSixPerEmSpaces("L\xE2\x80\x86i\xE2\x80\x86u"), "Liu");
}

TEST_F(MailScreensTest, TheEditorChecksContentThenReceiverThenCharacters) {
    QZ_MailEdit* e = QZ_MailEdit::create();
    scene()->addChild(e);
    e->OnClickSend(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000748)"));
    // Content and receiver are both empty, yet only the content's message appears: the checks stop
    // at the first that fails.
    EXPECT_FALSE(testsupport::promptedLine("toast(30000749)"));
    e->getTextField()->setString("hi");
    e->OnClickSend(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000749)"));
    e->getRoleName()->setText("Liu");
    // A four-byte character in the content stops the mail, although content and receiver are now
    // both filled in.
    e->getTextField()->setString("hi \xF0\x9F\x98\x80");
    e->OnClickSend(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(50000131)"));
    EXPECT_EQ(wire().sentCount(11410), 0u);
    // The full-width comma and full stop take three bytes each and are accepted, so the check does
    // not turn down all text beyond ASCII.
    e->getTextField()->setString("hi\xEF\xBC\x8C\xE3\x80\x82");
    e->OnClickSend(nullptr, 0);
    ASSERT_EQ(wire().sentCount(11410), 1u);
    testsupport::WireFields f = wire().lastSent(11410)->fields();
    EXPECT_EQ(f.u32(), 0u);
    EXPECT_EQ(f.str(), "Liu");
    EXPECT_EQ(f.str(), "hi\xEF\xBC\x8C\xE3\x80\x82");
}

TEST_F(MailScreensTest, ASentMailClosesTheEditorARefusedOneKeepsIt) {
    QZ_MailMainView* w = window();
    w->OnWriteNewMail(nullptr);
    step();
    QZ_MailEdit* e = onScene<QZ_MailEdit>();
    ASSERT_NE(e, nullptr);
    wire().reply(11411).u8(2).push();
    step();
    // The refused mail leaves the very same editor on the scene, not a new one.
    EXPECT_EQ(onScene<QZ_MailEdit>(), e);
    wire().reply(11411).u8(1).push();
    step(2);
    EXPECT_EQ(onScene<QZ_MailEdit>(), nullptr);
    // Only the editor goes; the window that opened it stays.
    EXPECT_EQ(onScene<QZ_MailMainView>(), w);
}

TEST_F(MailScreensTest, AnEmptyReportPageShowsItsToast) {
    QZ_MailList* list = QZ_MailList::create();
    scene()->addChild(list);
    list->setCurrentTable(4);
    // The reply is for tab 4, the one the list was set to, and brings no reports.
    wire().reply(11511).u8(4).u16(0).u16(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(30000751)"));
}

TEST_F(MailScreensTest, TheWindowMakesACellPerMailAndTheMoreCell) {
    pushMails(1, {{5, 2}, {6, 1}});
    QZ_MailMainView* w = window();
    ASSERT_NE(w->getTable(), nullptr);
    // Two mails and the more cell make three rows, while the cache holds only the two mail cells.
    EXPECT_EQ(w->numberOfCellsInTableView(w->getTable()), 3u);
    EXPECT_EQ(w->getCellCache().size(), 2u);
}

}  // namespace
}  // namespace mailtest
