/*
 * Draws one guild level's daily reward beside the next level's and carries out the claim for it.
 * What can be claimed is read from ItemManager on each redraw. A click registers for two server
 * messages and sends the request; the push switches the row to its claimed look, while the draw
 * reply ends the pending claim and passes the rewards to the enclosing daily reward screen. The
 * row itself never shows the reward popup.
 */
#include "Game/Activity/QZ_LayerDailyGuildUnit.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/SocketManager.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Guild/QZ_LayerGuildDailyReward.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"

using CampaignText::setText;
using CampaignText::show;

namespace {
constexpr uint16_t kGuildPush = 11004;
constexpr uint16_t kDrawReply = 11006;
// Any other state, or a row of another level, counts as not claimable.
constexpr uint8_t kGuildClaimable = 1;
constexpr uint8_t kGuildClaimed = 2;

// Generals "%s:%d", items "%s*%d" with the item template's name.
std::string guildText(const RewardTempleteValue* v, int64_t multiplier) {
    if (v->getType() == QZ_RewardData::kTypeGer) return DailyRewardKit::rewardText(v, multiplier);
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(v->getValueID());
    return QZ_Format::fill("%s*%d", t ? t->getItemName() : std::string(), static_cast<int64_t>(v->getNumber()) * multiplier);
}
}  // namespace

// A null current row is refused here because onResetWnd reads its ID without a check. A null next
// is allowed and means there is no higher level to show.
QZ_LayerDailyGuildUnit* QZ_LayerDailyGuildUnit::create(RewardTemplete* current, RewardTemplete* next) {
    if (!current) return nullptr;
    auto* row = new QZ_LayerDailyGuildUnit();
    return engine::autoreleasedIfInit(row, row->init(current, next));
}

// Registrations go first: a claim may still be waiting for its answers, and the receiver must not
// be called once the row is gone.
QZ_LayerDailyGuildUnit::~QZ_LayerDailyGuildUnit() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_current);
    engine::safeRelease(m_next);
    QZ_RELEASE_MEMBER_ARRAY(curIcon);
    QZ_RELEASE_MEMBER_ARRAY(curDesc);
    engine::safeRelease(curName);
    engine::safeRelease(bt2Get);
    engine::safeRelease(node2Get);
    engine::safeRelease(node2GetAlready);
    engine::safeRelease(tutorial2);
    engine::safeRelease(m_pHighLevel);
    QZ_RELEASE_MEMBER_ARRAY(next2desc);
}

// Both rewards are stored before the redraw, and the layout is read before it too, since
// onResetWnd fills the bound nodes from them.
bool QZ_LayerDailyGuildUnit::init(RewardTemplete* current, RewardTemplete* next) {
    if (!QZ_LayerWindow::init()) return false;
    m_current = current;
    m_next = next;
    engine::safeRetain(m_current);
    engine::safeRetain(m_next);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerDailyGuildUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("curIcon%d", engine::Node*, curIcon, 1);
    QZ_BIND_MEMBER_ARRAY("curDesc%d", engine::Node*, curDesc, 1);
    QZ_BIND_MEMBER("curName", engine::LabelTTF*, curName);
    QZ_BIND_MEMBER("bt2Get", engine::MenuItem*, bt2Get);
    QZ_BIND_MEMBER("node2Get", engine::Node*, node2Get);
    QZ_BIND_MEMBER("node2GetAlready", engine::Node*, node2GetAlready);
    QZ_BIND_MEMBER("tutorial2", engine::Node*, tutorial2);
    QZ_BIND_MEMBER("m_pHighLevel", engine::Node*, m_pHighLevel);
    QZ_BIND_MEMBER_ARRAY("next2desc%d", engine::Node*, next2desc, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyGuildUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerDailyGuildUnit::onCommitClicked);
    QZ_BIND_MENU("onGuildClicked", QZ_LayerDailyGuildUnit::onGuildClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyGuildUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerDailyGuildUnit::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    DailyRewardKit::showSlots(m_current, curIcon, curDesc, kRewards, 1, guildText);
    // No icon array is passed, so the next level's rewards appear as texts only.
    DailyRewardKit::showSlots(m_next, nullptr, next2desc, kRewards, 1, guildText);
    if (!m_next) {
        show(m_pHighLevel, false);
        for (engine::Node* n : next2desc) show(n, false);
    }
    setText(curName, QZ_Format::fill("%d", m_current->getID()));
    ItemManager* items = ItemManager::getInstance();
    // Both conditions are needed. With daily level 3 and state 1, the row with ID 3 is claimable;
    // the row with ID 4 is not, nor is row 3 once the state is 2. node2Get and node2GetAlready are
    // exclusive, so each row that can't be claimed shows the latter.
    bool claimable = m_current->getID() == items->getDailyGuildLv() && items->getDailyGuildState() == kGuildClaimable;
    if (bt2Get) bt2Get->setEnabled(claimable);
    show(node2Get, claimable);
    show(node2GetAlready, !claimable);
}

// The state is checked again at the click because it may have changed since the last redraw. Both
// messages are registered before the request goes out, so that an answer can't arrive without a
// receiver. m_pending then blocks further clicks until 11006 comes.
void QZ_LayerDailyGuildUnit::onCommitClicked(engine::Ref*) {
    ItemManager* items = ItemManager::getInstance();
    if (m_pending || items->getDailyGuildState() != kGuildClaimable) return;
    QZ_Replies::registerAll(this, {kGuildPush, kDrawReply}, callfuncND_selector(QZ_LayerDailyGuildUnit::onServerMsgRecv));
    items->setGetDailyType(0);
    items->cs_daily_draw(ItemManager::kDailyGuildKind);
    m_pending = true;
}

// 11004: u8 state, u8 level (state 2: claimed). 11006: u8 result; 1: u8 kind, u8 value, u8 state.
void QZ_LayerDailyGuildUnit::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    if (number == kGuildPush) {
        uint8_t state = 0;
        // Only the state byte is read; the level after it isn't needed. The registration ends
        // after the first push, whatever state it carried.
        if (r.u8(state) && state == kGuildClaimed) {
            if (bt2Get) bt2Get->setEnabled(false);
            show(node2GetAlready, true);
            show(node2Get, false);
        }
        if (SocketManager::exists()) SocketManager::getInstance()->unregisterResponseObject(kGuildPush, this);
        return;
    }
    if (number != kDrawReply) return;
    // Reset before the result is read, so a refused or truncated reply also ends the wait and a
    // later click can register and send again.
    m_pending = false;
    if (SocketManager::exists()) SocketManager::getInstance()->unregisterResponseObject(kDrawReply, this);
    // The zero defaults make a reply that is cut short fail the checks below, as neither result 0
    // nor kind 0 is accepted.
    uint8_t result = 0, kind = 0, value = 0;
    r.u8(result);
    r.u8(kind);
    if (result != 1 || kind != ItemManager::kDailyGuildKind || !r.u8(value)) return;
    // The reply's value picks the row from the guild table, so the rewards shown are those of the
    // level the server names, even if it differs from m_current.
    RewardTemplete* row = ItemManager::findRewardTemplete(ItemManager::getInstance()->getGuildRewardArray(), value);
    QZ_LayerDailyReward* s = QZ_LayerDailyReward::above(this);
    if (!row || !s) return;
    engine::Array* rewards = engine::Array::create();
    for (RewardTempleteValue* v : row->getRewardValues()) rewards->addObject(v);
    s->showRowRewards(rewards);
}

// The swap is made on the enclosing screen, not on this row. The guild screen is created only once
// that screen is found, and nothing happens if either is lacking.
void QZ_LayerDailyGuildUnit::onGuildClicked(engine::Ref*) {
    if (QZ_LayerDailyReward* s = QZ_LayerDailyReward::above(this))
        if (QZ_LayerGuildDailyReward* guild = QZ_LayerGuildDailyReward::create()) s->replaceLayer(guild, false);
}
