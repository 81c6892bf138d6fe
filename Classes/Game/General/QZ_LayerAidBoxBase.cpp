/*
 * Runs the three locks of the lieutenant at m_position and passes server replies on to onReply.
 * Lock values are not stored here: lockOf reads them from the team data each time, and
 * showLockState turns them into button frames and m_lockCount. lockClick relies on that count, so
 * showLockState has to run again after a lock changes. keepLockFrames comes before the first
 * showLockState, and listen before the first click, because it starts the updates that end the
 * cool-down.
 */
#include "Game/General/QZ_LayerAidBoxBase.h"

#include <cstdio>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

constexpr const char* kWarnTitle = "10000316";
constexpr const char* kWarnGoOn = "10000381";
constexpr const char* kWarnStop = "10000382";

// None for a null image as well as for one that is not a sprite, since the cast yields null for
// both.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

// 24 bytes are enough: the longest 64-bit value takes 20 characters with its sign, plus the
// terminator.
std::string number(long long v) {
    char out[24];
    std::snprintf(out, sizeof out, "%lld", v);
    return out;
}

}  // namespace

QZ_LayerAidBoxBase::~QZ_LayerAidBoxBase() {
    QZ_Replies::unregisterAll(this);
    for (auto& frames : m_lockFrames) QZ_RELEASE_MEMBER_ARRAY(frames);
    QZ_RELEASE_MEMBER_ARRAY(m_pLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pPar);
    engine::safeRelease(m_pCostInfo);
    engine::safeRelease(m_pItemNum);
    engine::safeRelease(m_pGold);
}

bool QZ_LayerAidBoxBase::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The index is the lock number less one, so m_pLock[0] shows lock 1.
    QZ_BIND_MEMBER("m_pSpLock", engine::MenuItemImage*, m_pLock[0]);
    QZ_BIND_MEMBER("m_pAtkLock", engine::MenuItemImage*, m_pLock[1]);
    QZ_BIND_MEMBER("m_pHpLock", engine::MenuItemImage*, m_pLock[2]);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLock%d", engine::Node*, m_pNodeLock, 0);
    QZ_BIND_MEMBER_ARRAY("m_pPar%d", engine::Node*, m_pPar, 0);
    QZ_BIND_MEMBER("m_pCostInfo", engine::LabelTTF*, m_pCostInfo);
    QZ_BIND_MEMBER("m_pItemNum", engine::LabelTTF*, m_pItemNum);
    QZ_BIND_MEMBER("m_pGold", engine::LabelTTF*, m_pGold);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAidBoxBase::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAidBoxBase::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerAidBoxBase::listen() {
    QZ_TeamData::getInstance();  // registered first, so the line-up data parses before the box
    QZ_Replies::registerAll(this, {kLockReply, kUnlockReply, kRerollReply, kKeepReply},
                            callfuncND_selector(QZ_LayerAidBoxBase::onServerMsgRecv));
    // Without updates the cool-down set by a click would never run out and later clicks would be
    // ignored.
    scheduleUpdate();
}

void QZ_LayerAidBoxBase::update(float dt) {
    if (m_coolDown > 0) m_coolDown = m_coolDown > dt ? m_coolDown - dt : 0;
}

LieutenantData* QZ_LayerAidBoxBase::lieutenant() const { return QZ_TeamData::getInstance()->getLieutenantData(m_position); }

// k counts from 1; without a lieutenant every lock reads as 0, which is open.
uint8_t QZ_LayerAidBoxBase::lockOf(int k) const {
    LieutenantData* l = lieutenant();
    if (!l) return 0;
    return k == 1 ? l->getLock1() : k == 2 ? l->getLock2() : l->getLock3();
}

// Slot 0 keeps the open look and slot 1 the locked one. showLockState overwrites the normal image,
// so running this later could store a locked frame as the open one.
void QZ_LayerAidBoxBase::keepLockFrames() {
    for (int i = 0; i < 3; ++i) {
        if (!m_pLock[i]) continue;
        engine::assignRetained(m_lockFrames[i][0], frameOf(m_pLock[i]->getNormalImage()));
        engine::assignRetained(m_lockFrames[i][1], frameOf(m_pLock[i]->getSelectedImage()));
    }
}

void QZ_LayerAidBoxBase::showLockState() {
    m_lockCount = 0;
    for (int k = 1; k <= 3; ++k) {
        const bool locked = lockOf(k) == 1;
        if (locked) ++m_lockCount;
        engine::MenuItemImage* button = m_pLock[k - 1];
        auto* normal = button ? dynamic_cast<engine::Sprite*>(button->getNormalImage()) : nullptr;
        // A frame that was not kept leaves the button's picture as it is.
        if (engine::SpriteFrame* frame = m_lockFrames[k - 1][locked ? 1 : 0])
            if (normal) normal->setDisplayFrame(frame);
    }
}

// At most two locks may be set: with 1 and 2 locked, a click on 3 does nothing and starts no
// cool-down, while a click on 1 unlocks it. Requests count positions from 1, so position 0 is sent
// as 1.
void QZ_LayerAidBoxBase::lockClick(int k, float waitSeconds) {
    if (m_coolDown > 0) return;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    const auto slot = static_cast<unsigned char>(m_position + 1);
    if (lockOf(k) == 1) {
        QZ_Message::sharedQZ_Message()->showMessage("", waitSeconds);
        team->cs_ger_lieu_unlock_clo(slot, static_cast<unsigned char>(k));
    } else if (m_lockCount < 2) {
        QZ_Message::sharedQZ_Message()->showMessage("", waitSeconds);
        team->cs_ger_lieu_lock_clo(slot, static_cast<unsigned char>(k));
    } else {
        return;
    }
    m_coolDown = kLockCoolDown;
}

bool QZ_LayerAidBoxBase::warnsBeforeReroll() const {
    return QZ_TeamData::getInstance()->getUp4StarIsLocked(m_position);
}

// Only the first button calls back into this box; the second has no handler.
void QZ_LayerAidBoxBase::askBeforeReroll(const char* textKey, engine::SEL_MenuHandler goOn) {
    QZ_Message::sharedQZ_Message()->showMessage(
        QZ_TextMgr::getText(kWarnTitle).c_str(), QZ_TextMgr::getText(textKey).c_str(),
        QZ_TextMgr::getText(kWarnGoOn).c_str(), QZ_TextMgr::getText(kWarnStop).c_str(), this, goOn, nullptr);
}

void QZ_LayerAidBoxBase::showWealth(uint32_t held) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Widened before adding, so the sum of both gold amounts is not limited to a narrower type.
    if (m_pGold) m_pGold->setString(number(static_cast<long long>(role->getGold()) + role->getGoldBoune()));
    if (m_pItemNum) m_pItemNum->setString(number(held));
}

// 10464, 10466: u8 result; 10468: u8 kind, u8 result; 10475: u8 result (the line-up data read
// the rest).
void QZ_LayerAidBoxBase::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    // Holds the box until the end of the call, even if onReply drops its last other reference.
    engine::RetainScope keep(this);
    uint16_t n = 0;
    ReplyReader reader(QZ_Replies::open(data, n));
    uint8_t first = 0, second = 0;
    reader.u8(first);
    if (n == kRerollReply) reader.u8(second);
    // For replies other than the reroll, second stays 0 and first is the result.
    onReply(n, first, second);
}
