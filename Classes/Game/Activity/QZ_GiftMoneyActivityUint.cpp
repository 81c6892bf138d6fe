/*
 * Shows one rebate and runs its claim. setActivityID stores the id and redraws at once, and
 * onResetWnd pulls the matching item from QZ_GiftMoneyManager, so the row holds an id and not a
 * copy of the data. A click registers the row for the claim reply and sends the request through
 * the manager. onServerMsgRecv ends that registration, disables the button, shows what was granted
 * and marks the row for redraw.
 */
#include "Game/Activity/QZ_GiftMoneyActivityUint.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_DataRebateInfo.h"
#include "Game/Activity/QZ_DataRebateReward.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

using namespace GiftMoneyIds;

namespace {
struct LineLook {
    const char* text;
    uint16_t icon;
};
// By line type: 1 coin, 2 gold, 3 reputation; others no text and the coin's icon.
LineLook lookOf(uint8_t type) {
    switch (type) {
    case 1: return {"10000105", 21100};
    case 2: return {"10000109", 21101};
    case 3: return {"10000108", 21102};
    default: return {nullptr, 21100};
    }
}
}  // namespace

QZ_GiftMoneyActivityUint* QZ_GiftMoneyActivityUint::create() {
    auto* row = new QZ_GiftMoneyActivityUint();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_GiftMoneyActivityUint::~QZ_GiftMoneyActivityUint() {
    // A claim may still be waiting for its reply when the row goes away; the registration must go
    // with it, or the reply would call a destroyed row.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(activity_name);
    engine::safeRelease(status);
    engine::safeRelease(get_gift_btn);
    engine::safeRelease(size);
    QZ_RELEASE_MEMBER_ARRAY(item);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(name);
}

bool QZ_GiftMoneyActivityUint::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The row is passed as its own binding owner, so the binding methods below fill the members. A
    // member may stay null, which is why each use tests it first.
    QZ_LayoutFile::readInto(this, kUnitLayout, this);
    return true;
}

bool QZ_GiftMoneyActivityUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("activity_name", engine::LabelTTF*, activity_name);
    QZ_BIND_MEMBER("status", engine::LabelTTF*, status);
    QZ_BIND_MEMBER("get_gift_btn", engine::MenuItem*, get_gift_btn);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, item, 1);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, name, 1);
    return false;
}

engine::SEL_MenuHandler QZ_GiftMoneyActivityUint::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onClickCollect", QZ_GiftMoneyActivityUint::onClickCollect);
    return nullptr;
}

engine::SEL_ControlHandler QZ_GiftMoneyActivityUint::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_GiftMoneyActivityUint::getSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_GiftMoneyActivityUint::setActivityID(uint8_t id) {
    m_id = id;
    onResetWnd();
}

// Reads the manager's current data on each call. An id without a rebate leaves the row as it was;
// a line the rebate does not have hides its slot.
void QZ_GiftMoneyActivityUint::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_DataRebateItem* rebate = QZ_GiftMoneyManager::getInstance()->getRebateItemByActivityID(m_id);
    if (!rebate) return;
    setStatus(rebate->getStatus());
    if (activity_name) activity_name->setString(rebate->getName());
    for (int i = 0; i < kLines; ++i) {
        if (QZ_DataRebateInfo* line = rebate->getRebateInfoByIndex(static_cast<unsigned>(i)))
            setRebateInfoByIndex(line, i);
        else if (item[i])
            item[i]->setVisible(false);
    }
}

void QZ_GiftMoneyActivityUint::setStatus(uint8_t state) {
    if (!m_textsRead) {
        // Slot s holds the text of id 10000344 + s, so slot 0 reads "10000344". The extra last
        // slot serves any state of kStates or above, which keeps the lookup below inside the
        // array.
        for (int s = 0; s < kStates; ++s) m_statusTexts[s] = QZ_TextMgr::getText(QZ_Format::fill("%d", 10000344 + s));
        m_statusTexts[kStates] = QZ_TextMgr::getText(kOtherState);
        m_textsRead = true;
    }
    if (status) status->setString(m_statusTexts[state < kStates ? state : kStates]);
    if (get_gift_btn) get_gift_btn->setEnabled(state == kClaimable);
}

// Fills slot i, counted from 0. A ratio of 0 hides the slot. Type 2 with a rebate of 500, for
// example, shows the text of "10000109" followed by "*500" and the icon of item 21101.
void QZ_GiftMoneyActivityUint::setRebateInfoByIndex(const QZ_DataRebateInfo* line, int i) {
    if (i < 0 || i >= kLines || !line) return;
    if (line->getRatio() == 0) {
        if (item[i]) item[i]->setVisible(false);
        return;
    }
    if (item[i]) item[i]->setVisible(true);
    LineLook look = lookOf(line->getType());
    if (name[i] && look.text)
        name[i]->setString(QZ_Format::fill("%s*%d", QZ_TextMgr::getText(look.text), line->getRebate()));
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(look.icon);
    engine::Sprite* icon = t && !t->icon.empty() ? engine::Sprite::create(t->icon) : nullptr;
    if (!icon || !m_pIcon[i]) return;
    // The old icon is removed only once a new one exists. Without the removal each redraw would
    // stack another sprite on the slot.
    m_pIcon[i]->removeAllChildren();
    m_pIcon[i]->addChild(icon);
}

void QZ_GiftMoneyActivityUint::onClickCollect(engine::Ref*) {
    // Registered before the request goes out, so the row is already listening when the reply
    // arrives.
    SocketClient::getInstance()->registerResponseObject(
        kClaimReply, callfuncND_selector(QZ_GiftMoneyActivityUint::onServerMsgRecv), this);
    // This message stands while the claim is pending; onServerMsgRecv takes it down.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_GiftMoneyManager::getInstance()->cs_activity_rebate_get_reward(m_id);
}

// 11956: u8 result; 1: u16 n, n x (u32 coin, u32 gold, u32 reputation). The manager has marked
// the item claimed.
void QZ_GiftMoneyActivityUint::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (number != kClaimReply) return;
    // The row listens for one reply per click. If it stayed registered, it would also take the
    // reply to another row's claim as its own.
    SocketClient::getInstance()->unregisterResponseObject(kClaimReply, this);
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kClaimFailed).c_str());
        return;
    }
    // Disabled right away, without waiting for the redraw.
    if (get_gift_btn) get_gift_btn->setEnabled(false);
    uint16_t n = 0;
    engine::Array* values = engine::Array::create();
    if (r.u16(n)) {
        for (uint32_t i : r.entries(n, QZ_DataRebateReward::kWireBytes)) {
            (void)i;
            QZ_DataRebateReward* reward = QZ_DataRebateReward::create(r);
            // An entry that cannot be read ends the loop, and the rewards gathered before it are
            // still shown.
            if (!reward) break;
            reward->getRewardTemplateValueArray(values);
        }
    }
    if (values->count() > 0)
        if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) QZ_RewardData::pushRewardLayer(popup);
    dirty();
}
