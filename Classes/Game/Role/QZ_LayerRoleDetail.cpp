/*
 * Shows the role record as a page of labels, runs four recovery count-downs and offers buttons for
 * energy, charging, talent, portrait and rebirth. The constructor registers for the numbers in
 * kNumbers; init() reads the layout, fills the labels and starts a tick once a second. The
 * displayed values come from QZ_RoleData on each write and are not cached here, so a message
 * handler only has to call the matching text method or tick(). Nodes the layout does not supply
 * stay null, and the code that writes to them tests for that.
 */
#include "Game/Role/QZ_LayerRoleDetail.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRebornMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RoleScreenIds.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

namespace {

// The screen's own messages, registered in this order.
const uint16_t kNumbers[] = {RoleMsg::kBuyEnergyResult, RoleMsg::kUpdateDiscovery, RoleMsg::kUpdateEnergy,
                             RoleMsg::kUpdatePvp,       RoleMsg::kUpdatePlunder,   role_screen::kTalentInfoReply};

// The talent page of the line-up command screen.
constexpr int kTalentGroup = 4, kTalentScreen = 53;

const std::string& text(const char* key) { return QZ_TextMgr::getText(key); }

// A label the layout does not bind is null, and its text is simply dropped, so callers need no
// test of their own.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

// "<caption>：<value>" with the caption from the language table.
template <class T>
std::string captioned(const char* key, T value) {
    return QZ_Format::fill("%s：%d", text(key), value);
}

}  // namespace

QZ_LayerRoleDetail* QZ_LayerRoleDetail::create() {
    QZ_LayerRoleDetail* screen = new QZ_LayerRoleDetail();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerRoleDetail::QZ_LayerRoleDetail() {
    // The destructor walks the same list, so a new message needs one entry in kNumbers, which
    // covers both ends, and a case in onServerMsgRecv().
    for (uint16_t number : kNumbers)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerRoleDetail::onServerMsgRecv), this);
}

QZ_LayerRoleDetail::~QZ_LayerRoleDetail() {
    if (SocketClient::isAlive())
        for (uint16_t number : kNumbers) SocketManager::getInstance()->unregisterResponseObject(number, this);
    // This list mirrors the bindings in onAssignCCBMemberVariable(); a member added there needs an
    // entry here as well, or its reference is not given back.
    for (engine::Node* member : std::initializer_list<engine::Node*>{
             roleName, roleTitle, roleLevel, roleExp, roleVip, roleGold, roleGoldUse, roleCoin, roleReputation,
             roleEnergy, roleEnergyNextRecoryTime, roleDiscoveryTime, roleDisNextRecoryTime, rolePVPTimes, m_pNextPvp,
             rolePlunderTimes, m_pNextPlunder, roleSinglePVPTImes, m_pRoleCard, m_pSpriteRebornTag, m_pItemReborn,
             m_pLabelReborn, m_pTalentName, m_pTalentAttr, m_pChangeNode})
        engine::safeRelease(member);
}

bool QZ_LayerRoleDetail::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    // The members are bound during this read, so everything that touches labels or sprites must
    // come after it. Without a root, init() still goes on and returns true.
    if (engine::Node* root = QZ_LayoutFile::readInto(nullptr, kLayout, this)) addChild(root, 1);
    fillLabels();
    QZ_RolePicture::applyPortrait(m_pRoleCard);
    refreshRebornFrame();
    // Nothing in this code fills these three nodes, so they are kept out of sight.
    hide(m_pTalentAttr);
    hide(m_pTalentName);
    hide(m_pChangeNode);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // With a limit of 80, a role at level 75 sees no entry before its first rebirth but keeps it
    // after one, whatever its level. This is decided once, so reaching the limit while the screen
    // is open does not bring the entry up.
    bool rebornEntry = role->getLevel() >= role->getRebornLimit() || role->getRebornNum() != 0;
    if (m_pLabelReborn) m_pLabelReborn->setVisible(rebornEntry);
    if (m_pItemReborn) m_pItemReborn->setVisible(rebornEntry);
    schedule(schedule_selector(QZ_LayerRoleDetail::tick), 1.0f);
    // The scheduled calls begin only after an interval. Without this direct call the energy
    // count-down would first show the raw next-point time that fillLabels() writes, and the other
    // three would show the layout's own text.
    tick(0);
    return true;
}

bool QZ_LayerRoleDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("roleName", LabelFX*, roleName);
    QZ_BIND_MEMBER("roleTitle", engine::LabelTTF*, roleTitle);
    QZ_BIND_MEMBER("roleLevel", engine::LabelTTF*, roleLevel);
    QZ_BIND_MEMBER("roleExp", engine::LabelTTF*, roleExp);
    QZ_BIND_MEMBER("roleVip", engine::LabelTTF*, roleVip);
    QZ_BIND_MEMBER("roleGold", engine::LabelTTF*, roleGold);
    QZ_BIND_MEMBER("roleGoldUse", engine::LabelTTF*, roleGoldUse);
    QZ_BIND_MEMBER("roleCoin", engine::LabelTTF*, roleCoin);
    QZ_BIND_MEMBER("roleReputation", engine::LabelTTF*, roleReputation);
    QZ_BIND_MEMBER("roleEnergy", engine::LabelTTF*, roleEnergy);
    QZ_BIND_MEMBER("roleEnergyNextRecoryTime", engine::LabelTTF*, roleEnergyNextRecoryTime);
    QZ_BIND_MEMBER("roleDiscoveryTime", engine::LabelTTF*, roleDiscoveryTime);
    QZ_BIND_MEMBER("roleDisNextRecoryTime", engine::LabelTTF*, roleDisNextRecoryTime);
    QZ_BIND_MEMBER("rolePVPTimes", engine::LabelTTF*, rolePVPTimes);
    QZ_BIND_MEMBER("m_pNextPvp", engine::LabelTTF*, m_pNextPvp);
    QZ_BIND_MEMBER("rolePlunderTimes", engine::LabelTTF*, rolePlunderTimes);
    QZ_BIND_MEMBER("m_pNextPlunder", engine::LabelTTF*, m_pNextPlunder);
    QZ_BIND_MEMBER("roleSinglePVPTImes", engine::LabelTTF*, roleSinglePVPTImes);
    QZ_BIND_MEMBER("m_pRoleCard", engine::Sprite*, m_pRoleCard);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    QZ_BIND_MEMBER("m_pItemReborn", engine::MenuItem*, m_pItemReborn);
    QZ_BIND_MEMBER("m_pLabelReborn", engine::LabelTTF*, m_pLabelReborn);
    QZ_BIND_MEMBER("m_pTalentName", engine::LabelTTF*, m_pTalentName);
    QZ_BIND_MEMBER("m_pTalentAttr", engine::LabelTTF*, m_pTalentAttr);
    QZ_BIND_MEMBER("m_pChangeNode", engine::Node*, m_pChangeNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRoleDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onBuyEnergeClick", QZ_LayerRoleDetail::onBuyEnergeClick);
    QZ_BIND_MENU("onChargeClick", QZ_LayerRoleDetail::onChargeClick);
    QZ_BIND_MENU("onRebornClick", QZ_LayerRoleDetail::onRebornClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRoleDetail::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerRoleDetail::onCommitClicked);
    QZ_BIND_CONTROL("onDetailClicked", QZ_LayerRoleDetail::onDetailClicked);
    QZ_BIND_CONTROL("changeTalentClick", QZ_LayerRoleDetail::changeTalentClick);
    QZ_BIND_CONTROL("changePicClick", QZ_LayerRoleDetail::changePicClick);
    return nullptr;
}

// A title id without a title row shows an empty title name.
void QZ_LayerRoleDetail::fillLabels() {
    // Runs once, from init(). Later only the four counters and their count-downs are written
    // again, so name, title, level, experience, gold and the rest keep the values they had when
    // the screen opened.
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (roleName) roleName->setString(role->getName());
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(role->getTitle());
    setText(roleTitle, QZ_Format::fill("%s：%s", text("70000072"), title ? title->getTitleName() : ""));
    setText(roleLevel, QZ_Format::fillKey("70000073", role->getLevel()));
    int level = role->getLevel();
    // getExpByLevel() is used as a running total, so the text shows progress within the level. If
    // it gives 1000 for level 4 and 1600 for level 5, a level 5 role with 1250 experience shows
    // 250/600.
    long long base = role->getExpByLevel(level - 1);
    long long inLevel = static_cast<long long>(role->getEXP()) - base;
    long long levelSpan = role->getExpByLevel(level) - base;
    setText(roleExp, QZ_Format::fill("%s：%lld/%lld", text("70000074"), inLevel, levelSpan));
    setText(roleVip, captioned("70000075", role->getVipLevel()));
    // Both kinds of gold are shown as one sum. It is formed in 64 bits, so 2000000000 and
    // 500000000 add up to 2500000000 instead of overflowing a 32-bit int.
    setText(roleGold, captioned("10000109", static_cast<long long>(role->getGold()) + role->getGoldBoune()));
    setText(roleGoldUse, captioned("70000076", role->getGoldUsed()));
    setText(roleCoin, captioned("10000105", role->getCoin()));
    setEnergyText();
    setText(roleEnergyNextRecoryTime, captioned("70000077", role->getNextEnergyTime()));
    setDiscoveryText();
    setPvpText();
    setPlunderText();
    setText(roleSinglePVPTImes, QZ_Format::fillKey("70000078", role->getRandomPVPTime(), role->getRandomPVPTimeMax()));
    setText(roleReputation, QZ_Format::fillKey("70000079", role->getReputation()));
}

// Called when the screen is filled, after an energy purchase, and by tick() once the next point is
// overdue. The three methods below have the same form because tick() calls all four through one
// pointer type.
void QZ_LayerRoleDetail::setEnergyText() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(roleEnergy, QZ_Format::fillKey("10000539", role->getEnergy(), role->getEnergyMax()));
}

void QZ_LayerRoleDetail::setDiscoveryText() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(roleDiscoveryTime, QZ_Format::fillKey("10000541", role->getDiscoveryTimes(), role->getDiscoveryTimesMax()));
}

void QZ_LayerRoleDetail::setPvpText() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(rolePVPTimes, QZ_Format::fillKey("10000542", role->getPVPTimes(), role->getPVPTimesMax()));
}

void QZ_LayerRoleDetail::setPlunderText() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(rolePlunderTimes, QZ_Format::fillKey("10000543", role->getPlunderTimes(), role->getPlunderTimesMax()));
}

void QZ_LayerRoleDetail::refreshRebornFrame() {
    int n = QZ_RoleData::getInstance()->getRebornNum();
    // A role without a rebirth keeps the sprite as the layout left it. QZ_LayerRebornMain also
    // calls this method after a successful rebirth, so it must work at times other than init().
    if (n == 0 || !m_pSpriteRebornTag) return;
    m_pSpriteRebornTag->setVisible(true);
    // A number without a table row leaves the sprite visible with the picture it already has.
    if (RebornTemplete* row = QZ_RolePicture::getRebornTemByNum(n))
        QZ_RolePicture::apply(m_pSpriteRebornTag, row->getFramePic());
}

int64_t QZ_LayerRoleDetail::secondsTo(uint32_t nextTime, uint32_t serverTime) {
    // Both times are widened to signed 64 bits before subtracting, so a past time gives a negative
    // result. For 100 and 130 this is -30, where unsigned 32-bit arithmetic would wrap to
    // 4294967266, and tick() would not see that the time has passed.
    return static_cast<int64_t>(nextTime) - static_cast<int64_t>(serverTime);
}

// Per counter: 0 at its maximum; otherwise the seconds to its next point, and a time already
// past shows the count again and 0 until the record changes.
void QZ_LayerRoleDetail::tick(float) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Read once, so all four count-downs are measured against the same moment.
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // One row per counter lets a single loop serve all four. resetCount names the method that
    // rewrites the count text, and countDown may be null because setText() accepts that.
    struct Counter {
        int count, max;
        uint32_t next;
        void (QZ_LayerRoleDetail::*resetCount)();
        engine::LabelTTF* countDown;
    };
    // Built anew on each call, since the rows copy counts and times out of the role record; a
    // static table would freeze the values of the first tick.
    const Counter counters[] = {
        {role->getEnergy(), role->getEnergyMax(), role->getNextEnergyTime(), &QZ_LayerRoleDetail::setEnergyText,
         roleEnergyNextRecoryTime},
        {role->getDiscoveryTimes(), role->getDiscoveryTimesMax(), role->getNextDscvTime(),
         &QZ_LayerRoleDetail::setDiscoveryText, roleDisNextRecoryTime},
        {role->getPVPTimes(), role->getPVPTimesMax(), role->getNextPvpcvTime(), &QZ_LayerRoleDetail::setPvpText,
         m_pNextPvp},
        {role->getPlunderTimes(), role->getPlunderTimesMax(), role->getNextPlundercvTime(),
         &QZ_LayerRoleDetail::setPlunderText, m_pNextPlunder},
    };
    for (const Counter& c : counters) {
        int64_t remaining = 0;
        // A count above its maximum, such as 12 of 10, is treated like a full one: the next time
        // is ignored and the count-down shows 0.
        if (c.count < c.max) {
            remaining = secondsTo(c.next, now);
            // At exactly 0 the count text is not rewritten yet; that begins on a later tick, when
            // the time lies in the past. The value is then raised to 0 so that no negative minutes
            // or seconds are shown.
            if (remaining < 0) {
                (this->*c.resetCount)();
                remaining = 0;
            }
        }
        // 125 seconds become 2 and 5. Minutes are not carried into hours, so 3700 seconds become
        // 61 and 40.
        setText(c.countDown, QZ_Format::fillKey("10000540", remaining / 60, remaining % 60));
    }
}

bool QZ_LayerRoleDetail::belowTalentLimit() const {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Reaching the limit exactly is enough. A true result means the player has already been shown
    // the message, so callers just stop, and each click should ask only once.
    if (role->getLevel() >= role->getTalentLimit()) return false;
    QZ_Message::sharedQZ_Message()->showMessage(text("60000041").c_str());
    return true;
}

void QZ_LayerRoleDetail::openChangePic() {
    // The new screen is a child of this one, so this screen has to stay open beneath it;
    // changePicClick() therefore does not close it, unlike changeTalentClick().
    if (QZ_LayerChangePic* screen = QZ_LayerChangePic::create()) addChild(screen, getZOrder() + 1);
}

void QZ_LayerRoleDetail::onCommitClicked(engine::Ref*, unsigned int) { closeDeferred(); }

void QZ_LayerRoleDetail::onDetailClicked(engine::Ref*, unsigned int) {}

void QZ_LayerRoleDetail::changeTalentClick(engine::Ref*, unsigned int) {
    // The test comes before the close, so a refused click leaves this screen open with the
    // message.
    if (belowTalentLimit()) return;
    closeDeferred();
    // If no main scene is running, the click only closes this screen.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kTalentGroup, kTalentScreen, false);
}

void QZ_LayerRoleDetail::changePicClick(engine::Ref*, unsigned int) {
    if (!belowTalentLimit()) openChangePic();
}

void QZ_LayerRoleDetail::onBuyEnergeClick(engine::Ref*) {
    // Nothing of this object is used after the close call; the purchase goes through QZ_RoleData
    // and does not depend on the screen. onChargeClick() follows the same order.
    closeDeferred();
    QZ_RoleData::getInstance()->buyEenergy();
}

void QZ_LayerRoleDetail::onChargeClick(engine::Ref*) {
    closeDeferred();
    QZ_RoleData::getInstance()->goCharge();
}

void QZ_LayerRoleDetail::onRebornClick(engine::Ref*) { pushLayer(QZ_LayerRebornMain::create(), true); }

// 10106 rewrites the energy (its body is not read); the role's own update of 10114 to 10117 came
// first, so the count-down reads the new values; 15402 opens the head-picture screen without the
// level check.
void QZ_LayerRoleDetail::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // Called only to learn the number, which would otherwise stay 0 and fall through to the
    // default case.
    static_cast<SocketResponse*>(response)->startReading(number);
    switch (number) {
        // Only the count text changes here; the count-down beside it follows with the next
        // scheduled tick.
        case RoleMsg::kBuyEnergyResult: setEnergyText(); break;
        case RoleMsg::kUpdateEnergy:
        case RoleMsg::kUpdateDiscovery:
        case RoleMsg::kUpdatePvp:
        // Whichever counter the message concerns, all four count-downs are worked out again. The
        // argument is unused, so 0 serves as well as a real interval.
        case RoleMsg::kUpdatePlunder: tick(0); break;
        case role_screen::kTalentInfoReply: openChangePic(); break;
        default: break;
    }
}
