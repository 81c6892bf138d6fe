/*
 * Draws the sign-up page from the record that the money events' manager keeps, and turns presses
 * into requests to that manager. The one value that matters across redraws is the number of days
 * already drawn, which decides whether a stamp plays its timeline. A press only sends a request;
 * the reply reaches onServerMsgRecv, which redraws through onResetWnd and then reads the rewards
 * from the same buffer for a popup or a message. The layout has to be read before the first
 * redraw, because the redraw fills the nodes that the layout binds.
 */
#include "Game/Activity/QZ_LayerEventEmperor.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace ActivityHubIds;
namespace T = ActivityHubText;

namespace {
// Reward kinds 1 to 5 count up from this id: kind 1 gives 21100 and kind 3 gives 21102.
constexpr uint16_t kFirstCurrency = 21100;
constexpr uint8_t kItemKind = 6;
constexpr uint8_t kGeneralKind = 7;
constexpr uint8_t kRewardItem = 1;
constexpr uint8_t kRewardGeneral = 2;

QZ_MoneySignEmperor* sign() { return QZ_MoneyEevntManager::getInstance()->getSignEmperor(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Reads a layout into the holder and plays the sequence; none when the file is missing.
void loadPlaying(engine::Node* holder, const char* file, const char* sequence) {
    // readInto hands the animation manager back through this variable, and it is released below
    // after use. A null sequence leaves the layout as it was loaded.
    engine::LayoutAnimationManager* manager = nullptr;
    engine::Node* root = QZ_LayoutFile::readInto(holder, file, nullptr, manager);
    if (root && manager && sequence) manager->runAnimationsForSequenceNamed(sequence);
    engine::safeRelease(manager);
}
}  // namespace

QZ_LayerEventEmperor* QZ_LayerEventEmperor::create() {
    auto* page = new QZ_LayerEventEmperor();
    return engine::autoreleasedIfInit(page, page->init());
}

// Days signed before the page was opened count as seen, so their stamps are drawn without the
// timeline. With 2 days signed, index 2 is the first stamp that can animate.
QZ_LayerEventEmperor::QZ_LayerEventEmperor() { m_seenDays = sign()->getSignDay(); }

QZ_LayerEventEmperor::~QZ_LayerEventEmperor() {
    // The registrations call back into this page, so they are dropped before its members are
    // released.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeEffect);
    QZ_RELEASE_MEMBER_ARRAY(m_pBt);
    engine::safeRelease(m_pNodeBox);
    engine::safeRelease(m_pNodeNormal);
    engine::safeRelease(m_pNodeEmperor);
    engine::safeRelease(m_pRoleName);
}

bool QZ_LayerEventEmperor::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeEffect%d", engine::Sprite*, m_pNodeEffect, 0);
    QZ_BIND_MEMBER_ARRAY("m_pBt%d", engine::ControlButton*, m_pBt, 1);
    QZ_BIND_MEMBER("m_pNodeBox", engine::Node*, m_pNodeBox);
    QZ_BIND_MEMBER("m_pNodeNormal", engine::Node*, m_pNodeNormal);
    QZ_BIND_MEMBER("m_pNodeEmperor", engine::Node*, m_pNodeEmperor);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventEmperor::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("clickActive", QZ_LayerEventEmperor::clickActive);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventEmperor::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onBegClick", QZ_LayerEventEmperor::onBegClick);
    QZ_BIND_CONTROL("onGetRewardClick", QZ_LayerEventEmperor::onGetRewardClick);
    return nullptr;
}

bool QZ_LayerEventEmperor::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this,
                            {MoneyEventMsg::kSignInfoReply, MoneyEventMsg::kSignRewardReply, MoneyEventMsg::kSignUpReply},
                            callfuncND_selector(QZ_LayerEventEmperor::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kEmperorLayout, this);
    onResetWnd();
    return true;
}

void QZ_LayerEventEmperor::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_MoneySignEmperor* s = sign();
    const bool emperor = s->getIsEmperor() != 0;
    show(m_pNodeNormal, !emperor);
    show(m_pNodeEmperor, emperor);
    const char* stamp = emperor ? kEmperorStampLayout : kStampLayout;
    const int days = s->getSignDay();
    m_animated = -1;
    for (int i = 0; i < kStamps; ++i) {
        show(m_pNodeEffect[i], false);
        if (!m_pNode[i]) continue;
        // The old stamp goes first, or a further redraw would lay a new one on top of it.
        m_pNode[i]->removeAllChildrenWithCleanup(true);
        // With 3 days signed, indexes 0 to 2 get a stamp and 3 and 4 stay empty.
        if (i >= days) continue;
        // Fresh is the first stamp past the days already drawn. Going from 2 to 3 days animates
        // index 2; a jump from 2 to 4 also animates index 2 alone, since m_seenDays is raised to 4
        // before index 3 is reached. The next redraw with the same count animates none.
        const bool fresh = i == m_seenDays;
        loadPlaying(m_pNode[i], stamp, fresh ? "Default Timeline" : nullptr);
        if (fresh) {
            m_animated = i;
            m_seenDays = days;
        }
    }
    // Index 0 is the normal page's button and index 1 the emperor's. It can be pressed while the
    // record's sign flag is 0.
    if (engine::ControlButton* button = m_pBt[emperor ? 1 : 0]) button->setEnabled(s->getIsSign() == 0);
    if (m_pRoleName) m_pRoleName->setString(s->getEmperorName());
    // The box waits up to and including kBoxWaitDays signed days. Beyond that the record's box
    // flag decides between "closed" for a box already taken and "open" for one still to take.
    m_boxSequence = days <= kBoxWaitDays ? "wait" : s->getisGetBox() ? "closed" : "open";
    if (m_pNodeBox) {
        m_pNodeBox->removeAllChildrenWithCleanup(true);
        loadPlaying(m_pNodeBox, kBoxLayout, m_boxSequence.c_str());
    }
}

// Asks for the box reward; the answer comes as kSignRewardReply and ends in the reward popup.
void QZ_LayerEventEmperor::clickActive(engine::Ref*) { QZ_MoneyEevntManager::getInstance()->cs_activity_sign_get_reward(); }

void QZ_LayerEventEmperor::onBegClick(engine::Ref*, unsigned) { QZ_MoneyEevntManager::getInstance()->cs_activity_sign_up(); }

// Sends the same request as onBegClick. The message shown after the reply depends on the emperor
// flag, not on which of the two was pressed.
void QZ_LayerEventEmperor::onGetRewardClick(engine::Ref*, unsigned) {
    QZ_MoneyEevntManager::getInstance()->cs_activity_sign_up();
}

engine::Array* QZ_LayerEventEmperor::readRewards(ReplyReader& r) {
    engine::Array* rewards = engine::Array::create();
    uint16_t n = 0;
    r.read(n);
    // A reward takes 9 bytes: 1 for the kind and 4 for each of the two numbers.
    for (auto each = r.entries(n, 9); each.next();) {
        uint8_t kind = 0;
        uint32_t skipped = 0, value = 0;
        // The skipped number still has to be read to reach the value behind it. A short buffer
        // ends the loop and keeps the rewards read so far.
        if (!r.read(kind) || !r.read(skipped) || !r.read(value)) break;
        RewardTempleteValue* reward = RewardTempleteValue::create();
        if (kind >= 1 && kind <= 5) {
            reward->setType(kRewardItem);
            reward->setValueID(static_cast<uint16_t>(kFirstCurrency + kind - 1));
            reward->setNumber(value);
        } else if (kind == kItemKind || kind == kGeneralKind) {
            reward->setType(kind == kItemKind ? kRewardItem : kRewardGeneral);
            // A value of 0x4E210005 splits into id 0x4E21, which is 20001, and count 5.
            reward->setValueID(static_cast<uint16_t>(value >> 16));
            reward->setNumber(value & 0xFFFF);
        } else {
            engine::log("unkown reward type:%d", kind);
            // All 9 bytes of the unknown entry are already consumed, so the next one starts at the
            // right place.
            continue;
        }
        rewards->addObject(reward);
    }
    return rewards;
}

std::string QZ_LayerEventEmperor::rewardText(engine::Array* rewards) {
    std::string out;
    for (unsigned i = 0; rewards && i < rewards->count(); ++i) {
        auto* reward = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        std::string name;
        if (reward->getType() == kRewardGeneral) {
            // The general's name comes as a heap array that this method has to free once it is
            // copied.
            if (char* real = QZ_GerManager::getInstance()->getGerRealName(reward->getValueID(), 0)) {
                name = real;
                delete[] real;
            }
        } else if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(reward->getValueID())) {
            name = item->getItemName();
        }
        out += QZ_Format::fill("%sx%d,", name.c_str(), int(reward->getNumber()));
    }
    // Even an entry without a name, such as "x5,", is 3 characters long, so a list with rewards
    // loses its trailing comma while an empty or null list stays an empty string.
    if (out.size() > 2) out.pop_back();
    return out;
}

// 11946: the record (the manager's). 11948 / 11950: u8 result, then for 1 the rewards
// (readRewards); the manager has stored the box flag or the sign-up.
void QZ_LayerEventEmperor::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // This reply carries no result byte for the page to check; the redraw takes everything from
    // the manager's record.
    if (number == MoneyEventMsg::kSignInfoReply) return onResetWnd();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.read(result) || result != 1) return;
    // The redraw comes before the rewards are shown, so the page behind the popup or message
    // already has the new stamp and box. readRewards then carries on in the buffer right after the
    // result byte.
    onResetWnd();
    engine::Array* rewards = readRewards(r);
    if (number == MoneyEventMsg::kSignRewardReply) {
        if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0)) EventHub::pushPopup(this, popup);
        return;
    }
    const bool emperor = sign()->getIsEmperor() != 0;
    const std::string body = QZ_Format::fillKey(emperor ? T::kEmperorSigned : T::kSignedText, rewardText(rewards).c_str());
    QZ_Message::sharedQZ_Message()->showMessage(text(emperor ? T::kEmperorTitle : T::kSignedTitle).c_str(), body.c_str(),
                                                text(T::kOk).c_str());
}
