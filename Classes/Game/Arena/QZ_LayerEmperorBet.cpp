/*
 * Lets the player pick one of two fighters and one of three stakes, then sends the bet and waits
 * for the server's answer. The layout fills the items and labels, init keeps both pictures of each
 * item, and the two chosen indices decide which picture an item shows. setIDAndMoney and setRoleID
 * supply the amounts and ids that onBetClick later checks and sends, so they have to run before a
 * bet can carry real values. The bet is written to QZ_EmperorDataManager only when the reply
 * reports success.
 */
#include "Game/Arena/QZ_LayerEmperorBet.h"

#include <cstdlib>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace KingIds;

namespace {
// The frame comes back with one reference added, which the caller must release. An image that is
// missing or is not a Sprite gives null, and setFrame later skips that.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    engine::safeRetain(frame);
    return frame;
}
// Only the picture of the normal state is swapped. A chosen item therefore keeps its selected look
// while nobody is pressing it.
void setFrame(engine::MenuItemImage* item, engine::SpriteFrame* frame) {
    if (!item || !frame) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage())) sprite->setDisplayFrame(frame);
}
}  // namespace

QZ_LayerEmperorBet* QZ_LayerEmperorBet::create() {
    auto* screen = new QZ_LayerEmperorBet();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerEmperorBet::QZ_LayerEmperorBet() {
    QZ_Replies::registerAll(this, {kPlaceBetReply}, callfuncND_selector(QZ_LayerEmperorBet::onServerMsgRecv));
}

QZ_LayerEmperorBet::~QZ_LayerEmperorBet() {
    // Unregistering comes first, so that no reply can be delivered to a screen whose members are
    // already released.
    QZ_Replies::unregisterAll(this);
    for (int i = 0; i < 5; ++i) {
        engine::safeRelease(m_items[i]);
        engine::safeRelease(m_normal[i]);
        engine::safeRelease(m_selected[i]);
    }
    for (engine::LabelTTF** l : {&m_pRoleOneName, &m_pRoleTwoName, &m_pCoinOne, &m_pCoinTwo}) engine::safeRelease(*l);
    for (engine::LabelTTF*& l : m_pFiCoin) engine::safeRelease(l);
}

// The first chosen fighter is a random bit of the process's seeded generator; the stake the first.
bool QZ_LayerEmperorBet::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout has to be read before the loop below, because reading it is what fills m_items.
    QZ_LayoutFile::readInto(this, kBetLayout, this);
    for (int i = 0; i < 5; ++i)
        if (m_items[i]) {
            // Both frames are saved before the first setFrame call. That call overwrites the
            // normal image, so the unselected look could not be recovered from the item
            // afterwards.
            m_normal[i] = frameOf(m_items[i]->getNormalImage());
            m_selected[i] = frameOf(m_items[i]->getSelectedImage());
        }
    // The index is set directly, without chooseFighter, so nothing is repainted here; onResetWnd
    // draws the first highlight.
    m_fighter = static_cast<int>(lrand48() & 1);
    m_stake = 0;
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerEmperorBet::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Fighters and stakes share one array: 0 and 1 are the fighters, 2 to 4 the stakes. Stake 2,
    // for example, is item 4. onResetRole and onResetMoney rely on this order.
    QZ_BIND_MEMBER("m_pRoleOne", engine::MenuItemImage*, m_items[0]);
    QZ_BIND_MEMBER("m_pRoleTwo", engine::MenuItemImage*, m_items[1]);
    QZ_BIND_MEMBER("m_pFiCoin1Bt", engine::MenuItemImage*, m_items[2]);
    QZ_BIND_MEMBER("m_pFiCoin2Bt", engine::MenuItemImage*, m_items[3]);
    QZ_BIND_MEMBER("m_pFiCoin3Bt", engine::MenuItemImage*, m_items[4]);
    QZ_BIND_MEMBER("m_pRoleOneName", engine::LabelTTF*, m_pRoleOneName);
    QZ_BIND_MEMBER("m_pRoleTwoName", engine::LabelTTF*, m_pRoleTwoName);
    QZ_BIND_MEMBER("m_pCoinOne", engine::LabelTTF*, m_pCoinOne);
    QZ_BIND_MEMBER("m_pCoinTwo", engine::LabelTTF*, m_pCoinTwo);
    QZ_BIND_MEMBER_ARRAY("m_pFiCoin%d", engine::LabelTTF*, m_pFiCoin, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEmperorBet::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerEmperorBet::onCloseClick);
    QZ_BIND_MENU("onRoleOneClick", QZ_LayerEmperorBet::onRoleOneClick);
    QZ_BIND_MENU("onRoleTwoClick", QZ_LayerEmperorBet::onRoleTwoClick);
    QZ_BIND_MENU("onFiCoin1Click", QZ_LayerEmperorBet::oFiCoin1Click);
    QZ_BIND_MENU("onFiCoin2Click", QZ_LayerEmperorBet::oFiCoin2Click);
    QZ_BIND_MENU("oFiCoin3Click", QZ_LayerEmperorBet::oFiCoin3Click);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEmperorBet::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onBetClick", QZ_LayerEmperorBet::onBetClick);
    return nullptr;
}

// The index is the button's place on the screen, while optionId is the value sent to the server
// with the bet. An index of 3 or more is ignored.
void QZ_LayerEmperorBet::setIDAndMoney(uint8_t index, uint8_t optionId, uint32_t coins) {
    if (index >= 3) return;
    m_options[index].id = optionId;
    m_options[index].coins = coins;
    if (m_pFiCoin[index]) m_pFiCoin[index]->setString(QZ_Format::fill("%d", coins));
}

// A fighter not in the bracket shows " " and counts as nothing staked.
void QZ_LayerEmperorBet::setRoleID(uint8_t index, uint32_t roleId, uint32_t coins) {
    if (index >= 2) return;
    Fighter& f = m_fighters[index];
    // Id and coins are stored even when the search below finds nobody; known then tells onBetClick
    // whether the coins count.
    f.roleID = roleId;
    f.coins = coins;
    f.known = false;
    const QZ_EmperorData* found = nullptr;
    for (engine::Ref* o : *QZ_EmperorDataManager::getInstance()->getBetArray()) {
        auto* player = static_cast<QZ_EmperorData*>(o);
        if (player->getRoleID() == roleId) {
            found = player;
            break;
        }
    }
    engine::LabelTTF* name = index == 0 ? m_pRoleOneName : m_pRoleTwoName;
    engine::LabelTTF* coin = index == 0 ? m_pCoinOne : m_pCoinTwo;
    f.known = found != nullptr;
    if (name) name->setString(found ? found->getName() : std::string(" "));
    if (coin) coin->setString(found ? QZ_Format::fill("%d", coins) : std::string(" "));
}

// Both rows are painted from the stored indices, so calling this again changes no choice.
void QZ_LayerEmperorBet::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    onResetRole();
    onResetMoney();
}

void QZ_LayerEmperorBet::onResetRole() {
    // Each item is set on every pass, chosen or not, which clears the earlier highlight without
    // having to remember it.
    for (int i = 0; i < 2; ++i) setFrame(m_items[i], m_fighter == i ? m_selected[i] : m_normal[i]);
}

void QZ_LayerEmperorBet::onResetMoney() {
    for (int i = 0; i < 3; ++i) setFrame(m_items[2 + i], m_stake == i ? m_selected[2 + i] : m_normal[2 + i]);
}

void QZ_LayerEmperorBet::chooseFighter(int fighter) {
    // A tap on the fighter already chosen keeps the choice; it does not toggle it off, so one
    // fighter is always selected.
    if (fighter == m_fighter) return;
    m_fighter = fighter;
    onResetRole();
}

void QZ_LayerEmperorBet::chooseStake(int stake) {
    if (stake == m_stake) return;
    m_stake = stake;
    onResetMoney();
}

void QZ_LayerEmperorBet::onRoleOneClick(engine::Ref*) { chooseFighter(0); }
void QZ_LayerEmperorBet::onRoleTwoClick(engine::Ref*) { chooseFighter(1); }
void QZ_LayerEmperorBet::oFiCoin1Click(engine::Ref*) { chooseStake(0); }
void QZ_LayerEmperorBet::oFiCoin2Click(engine::Ref*) { chooseStake(1); }
void QZ_LayerEmperorBet::oFiCoin3Click(engine::Ref*) { chooseStake(2); }

// The pool's sum is taken in 64 bits, so two large amounts cannot wrap below the limit.
void QZ_LayerEmperorBet::onBetClick(engine::Ref*, unsigned int) {
    const Fighter& f = m_fighters[m_fighter];
    const Option& o = m_options[m_stake];
    int64_t staked = f.known ? static_cast<int64_t>(f.coins) : 0;
    // A total equal to the limit still passes: 1,999,999,000 staked plus 1,000 is accepted, plus
    // 1,001 is refused. In 32 bits 4,000,000,000 plus 500,000,000 would wrap to 205,032,704 and
    // pass.
    if (staked + static_cast<int64_t>(o.coins) > kPoolLimit) return KingPrompts::toastKey("10000507");
    // The player's coins are checked second, so when both checks fail only the pool message
    // appears.
    if (static_cast<int64_t>(QZ_RoleData::getInstance()->getCoin()) < static_cast<int64_t>(o.coins))
        return KingPrompts::toastKey("10000508");
    QZ_EmperorDataManager* e = QZ_EmperorDataManager::getInstance();
    // The position comes from the manager, not from this screen. Nothing is stored and the screen
    // stays open until the reply arrives.
    e->cs_emperor_role_bet(e->getNowBetPos(), o.id, f.roleID);
}

void QZ_LayerEmperorBet::onCloseClick(engine::Ref*) { popLayer(true); }

// 12814 after the manager: u8 result; 1 stores the stake and the fighter and shows "10000509".
void QZ_LayerEmperorBet::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    // Other message numbers are logged and dropped before any byte of the body is read.
    if (number != kPlaceBetReply) return;
    ReplyReader r(buffer);
    // Any result other than 1 leaves the manager's bet untouched and shows no message here.
    if (r.get<uint8_t>() == 1) {
        const Option& o = m_options[m_stake];
        std::string stake = QZ_Format::fill("%d", o.coins);
        QZ_EmperorDataManager* e = QZ_EmperorDataManager::getInstance();
        // These three values describe one bet and are set together, so the manager does not hold a
        // new amount beside an old fighter.
        e->setIsBet(1);
        e->setBetMoney(o.coins);
        e->setBetRoleID(m_fighters[m_fighter].roleID);
        KingPrompts::toast(QZ_Format::fillKey("10000509", stake));
    }
    popLayer(true);
}
