/*
 * Holds the claim cycle shared by the daily rows, while subclasses supply the kind, the table and
 * the drawing. onResetWnd fetches state and value and then draws; onCommitClicked sends the claim
 * and sets m_CanGet; the reply clears that flag and may open the reward popup through the daily
 * screen.
 */
#include "Game/Activity/QZ_LayerDailyRowBase.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"

namespace {
constexpr uint16_t kDrawReply = 11006;
}

QZ_LayerDailyRowBase::~QZ_LayerDailyRowBase() {
    // Unregistering comes first, so no reply can be delivered to a row that is being destroyed.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_current);
    engine::safeRelease(m_next);
}

bool QZ_LayerDailyRowBase::init(RewardTemplete* current, RewardTemplete* next, int index, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    m_current = current;
    m_next = next;
    engine::safeRetain(m_current);
    engine::safeRetain(m_next);
    m_index = index;
    QZ_LayoutFile::readInto(this, layout, this);
    QZ_Replies::registerAll(this, {kDrawReply}, callfuncND_selector(QZ_LayerDailyRowBase::onServerMsgRecv));
    return true;
}

QZ_LayerDailyReward* QZ_LayerDailyRowBase::screen() const { return QZ_LayerDailyReward::above(this); }

// State and value must be stored before drawRow, which paints from them.
void QZ_LayerDailyRowBase::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (QZ_LayerDailyReward* s = screen()) {
        m_IsGet = s->stateOfKind(kind());
        m_Value = s->valueOfKind(kind());
    } else {
        DailyRewardKit::KindState state = DailyRewardKit::stateOf(kind(), table());
        m_IsGet = state.isGet;
        m_Value = state.value;
    }
    drawRow();
}

void QZ_LayerDailyRowBase::showRewards(const RewardTemplete* row, engine::Node* const icons[], engine::Node* const texts[],
                                       int count) const {
    DailyRewardKit::showSlots(row, icons, texts, count, multiplier());
}

void QZ_LayerDailyRowBase::onCommitClicked(engine::Ref*) {
    ItemManager* items = ItemManager::getInstance();
    // The claim-all and coming-days buttons set 1 here, while a row's own claim sets 0.
    items->setGetDailyType(0);
    items->cs_daily_draw(kind());
    m_CanGet = true;
}

// 11006: u8 result; 1: u8 kind, u8 value, u8 state.
void QZ_LayerDailyRowBase::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0, claimed = 0;
    // An unreadable result stays 0 and so counts as a failed claim.
    r.u8(result);
    if (result != 1) {
        m_CanGet = false;
        return;
    }
    if (!r.u8(claimed) || claimed != kind()) return;
    dirty();
    // m_IsGet must still hold the state from before the claim. Had the redraw already run, the
    // screen's state would be 2 and the popup would be skipped. m_CanGet keeps a claim sent by
    // another button from opening this row's popup.
    if (m_IsGet != DailyRewardKit::kClaimable || !m_CanGet) return;
    m_CanGet = false;
    RewardTemplete* row = ItemManager::findRewardTemplete(table(), m_Value);
    QZ_LayerDailyReward* s = screen();
    if (!row || !s) return;
    s->showRowRewards(DailyRewardKit::multipliedRewards(row, multiplier()));
}
