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
#include "support/Prompts.h"

namespace mailtest {
namespace {

class MailScreensTest : public MailTest {
protected:
    QZ_MailMainView* window() {
        QZ_MailMainView* w = QZ_MailMainView::create();
        scene()->addChild(w);
        step();
        return w;
    }
};

TEST_F(MailScreensTest, TheWindowMakesACellPerMailAndTheMoreCell) {
    pushMails(1, {{5, 2}, {6, 1}});
    QZ_MailMainView* w = window();
    ASSERT_NE(w->getTable(), nullptr);
    EXPECT_EQ(w->numberOfCellsInTableView(w->getTable()), 3u);
    EXPECT_EQ(w->getCellCache().size(), 2u);
}

}  // namespace
}  // namespace mailtest
