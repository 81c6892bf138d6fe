/*
 * Makes one button of the activity bar, either a static one described by the activity data or one
 * for a money event. init picks the layout or the sprite frame, sets the caption, registers the
 * replies that concern this button and shows its first badge. Later replies call applyBadge or
 * applyMonthCard, which read the data managers again, while energyHint runs on a schedule for
 * layouts with an effect node. A press records the energy hint as seen and then hands the button's
 * index to the screen it stands in.
 */
#include "Game/Activity/QZ_LayerEventBtn.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/VersionManager.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace ActivityHubIds;
using namespace ActivityHubMsg;

namespace {
// A stored true means the hint of that energy window has been pressed. energyHint and onEventClick
// must use the same keys, or a press would not silence the hint.
constexpr const char* kEnergyKey1 = "isClickEnergy1_2";
constexpr const char* kEnergyKey2 = "isClickEnergy2_2";

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The start belongs to the window and the end does not: for 100 to 200, time 199 is inside and 200
// is outside. A missing window contains no time.
bool within(QZ_MoneyEventEnergy* window, int64_t t) {
    return window && window->getStartTime() <= t && t < window->getEnTime();
}

int64_t serverNow() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }
}  // namespace

QZ_LayerEventBtn* QZ_LayerEventBtn::create(int index, int32_t staticCount, int type) {
    (void)type;  // kept for the callers' signature; the button does not use it
    auto* button = new QZ_LayerEventBtn();
    return engine::autoreleasedIfInit(button, button->init(index, staticCount));
}

// Replies are unregistered before the nodes are released, since the reply handlers draw on those
// nodes.
QZ_LayerEventBtn::~QZ_LayerEventBtn() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pName);
    engine::safeRelease(size);
    engine::safeRelease(m_pIcon);
    engine::safeRelease(m_pMenuItem);
    engine::safeRelease(m_pNodeTre);
    engine::safeRelease(m_pTreNumber);
    engine::safeRelease(m_pNodeEffect);
    engine::safeRelease(m_pMonthCardEffect);
    engine::safeRelease(m_pOldUserEffect);
}

bool QZ_LayerEventBtn::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The menu is only adjusted and not stored, so it has no release in the destructor.
    if (target == this && memberName == "menu") {
        // Lets the touches through to the scroll views the button stands in.
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pIcon", engine::Sprite*, m_pIcon);
    QZ_BIND_MEMBER("m_pMenuItem", engine::MenuItemImage*, m_pMenuItem);
    QZ_BIND_MEMBER("m_pNodeTre", engine::Node*, m_pNodeTre);
    QZ_BIND_MEMBER("m_pTreNumber", engine::LabelTTF*, m_pTreNumber);
    QZ_BIND_MEMBER("m_pNodeEffect", engine::Node*, m_pNodeEffect);
    QZ_BIND_MEMBER("m_pMonthCardEffect", engine::Node*, m_pMonthCardEffect);
    QZ_BIND_MEMBER("m_pOldUserEffect", engine::Node*, m_pOldUserEffect);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventBtn::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onEventClick", QZ_LayerEventBtn::onEventClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventBtn::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Sorts a button file into three cases: a name without ".ccbi" gives an empty string, which tells
// init to treat it as a sprite frame; an accepted layout name is returned as it is; a refused one
// is logged and replaced by the default layout.
std::string QZ_LayerEventBtn::layoutOfFile(const std::string& file) {
    if (file.find(".ccbi") == std::string::npos) return std::string();
    if (VersionManager::isSafeName(file)) return file;
    engine::log("QZ_LayerEventBtn: unsafe button file %s", file.c_str());
    return kDefaultButtonLayout;
}

bool QZ_LayerEventBtn::init(int index, int32_t staticCount) {
    if (!QZ_LayerWindow::init()) return false;
    m_index = index;
    m_staticCount = staticCount;
    // A positive staticCount makes the button static; zero or less makes it an event button.
    m_static = staticCount > 0;
    QZ_ActivityData* activities = QZ_ActivityData::getInstance();
    const uint8_t position = static_cast<uint8_t>(index);
    // The sign test matters because the cast would turn index -1 into position 255. m_file is kept
    // after loading, as it also decides which replies and which badge the button gets.
    m_file = m_static && index >= 0 ? activities->getBtnFileByIndex(position) : std::string(kDefaultButtonLayout);
    const std::string layout = layoutOfFile(m_file);
    if (!layout.empty()) {
        QZ_LayoutFile::readInto(this, layout, this);
    } else {
        QZ_LayoutFile::readInto(this, kFrameButtonLayout, this);
        // The sheet has to be in the cache before setFrame looks the frame up by name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonSheet);
        setFrame(m_file);
    }
    // Every static button shows its caption (the frame buttons and the layout buttons alike).
    if (m_static && m_pName && index >= 0) m_pName->setString(activities->getBtnNameByIndex(position));
    if (!m_static) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonSheet);
        engine::Array* events = QZ_MoneyEevntManager::getInstance()->getEventList();
        // With staticCount 0, index 2 is event 2. The subtraction is done in 64 bits so it cannot
        // overflow, and an index outside the event list leaves the layout's own picture and
        // caption.
        const int64_t at = int64_t(index) - staticCount;
        if (at >= 0 && at < int64_t(events->count())) {
            auto* event = static_cast<QZ_MoneyEevntData*>(events->objectAtIndex(static_cast<unsigned>(at)));
            setFrame(event->getIcon());
            if (m_pName) m_pName->setString(event->getName());
        }
    }
    setSelect(false);

    if (m_static) {
        // The call button registers nothing, so its badge is set once by the applyBadge call
        // below. The others get it there too and renew it with each reply.
        if (m_file == kCoinButton)
            QZ_Replies::registerAll(this, {kBuyResult, kCoinTimes}, callfuncND_selector(QZ_LayerEventBtn::onServerMsgRecv));
        else if (m_file == kTreasureButton)
            QZ_Replies::registerAll(this, {kTreasureInfo, kTreasureDraw, kTreasureFree},
                                    callfuncND_selector(QZ_LayerEventBtn::onServerMsgRecv));
        else if (m_file == kOldUserButton)
            QZ_Replies::registerAll(this, {kOldUserInfo, kOldUserReward}, callfuncND_selector(QZ_LayerEventBtn::onServerMsgRecv));
        else if (m_file == kPrayButton)
            QZ_Replies::registerAll(this, {kPrayInfo}, callfuncND_selector(QZ_LayerEventBtn::onServerMsgRecv));
        applyBadge();
    }
    const char* key = m_static && index >= 0 ? activities->getActivityNameByIndex(index) : nullptr;
    // key is tested first because building a string from a null pointer is undefined.
    if (key && std::string(key) == "redgift") QZ_EventGiftData::getInstance()->cs_redPacket_info();
    // The hint depends on the clock as well as on data, so it is scheduled instead of waiting for
    // a reply.
    if (m_pNodeEffect) {
        m_pNodeEffect->setVisible(false);
        schedule(schedule_selector(QZ_LayerEventBtn::energyHint));
    }
    // This goes by what the layout contains and not by m_file, so any button with this node
    // follows the month card.
    if (m_pMonthCardEffect) {
        QZ_Replies::registerAll(this, {kMonthCardReply}, callfuncND_selector(QZ_LayerEventBtn::onServerMsgRecv));
        applyMonthCard();
    }
    return true;
}

// All three button states get the same frame, so pressing or disabling the button does not change
// its picture. It needs the layout loaded first, because m_pMenuItem is bound there.
void QZ_LayerEventBtn::setFrame(const std::string& frame) {
    if (!m_pMenuItem || frame.empty()) return;
    engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    if (!f) return;  // no such frame: the layout's images stay
    m_pMenuItem->setNormalSpriteFrame(f);
    m_pMenuItem->setSelectedSpriteFrame(f);
    m_pMenuItem->setDisabledSpriteFrame(f);
}

// A layout without the size node reports a default-built size.
engine::Size QZ_LayerEventBtn::getSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_LayerEventBtn::setSelect(bool selected) { show(m_pIcon, selected); }

// The icon's visibility is itself the selection state, with no separate flag; a button without an
// icon is never selected.
bool QZ_LayerEventBtn::isSelect() const { return m_pIcon && m_pIcon->isVisible(); }

void QZ_LayerEventBtn::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Of the badges, only the pray one is renewed on a reset.
    if (m_static && m_file == kPrayButton) applyBadge();
}

void QZ_LayerEventBtn::applyBadge() {
    // Zero or less hides the badge and leaves its old number in place, unseen.
    auto count = [this](int n) {
        show(m_pNodeTre, n > 0);
        if (n > 0 && m_pTreNumber) m_pTreNumber->setString(QZ_Format::fill("%d", n));
    };
    if (m_file == kCoinButton) {
        QZ_RoleData* role = QZ_RoleData::getInstance();
        // A limit of 5 with 3 bought shows 2; with 5 bought the badge is hidden.
        count(role->getNowBuyLimit(kBuyTimesCoin) - role->getCoinBuyTimes());
    } else if (m_file == kCallButton) {
        std::vector<NoticeVecType> notices = NodeNotice::MainNodeNotice(kNoticeTypeExchange);
        // This badge carries no number: it shows only for a single notice with a nonzero flag, and
        // no notices or several hide it.
        show(m_pNodeTre, notices.size() == 1 && notices[0].itemCountFlag != 0);
    } else if (m_file == kTreasureButton) {
        count(QZ_KingTreasuresEventManager::getInstance()->getFreeTimes());
    } else if (m_file == kOldUserButton) {
        QZ_OldUserReturnData* back = QZ_OldUserReturnData::getInstance();
        show(m_pOldUserEffect, back->IsOpen() && back->IsCanGetMore());
    } else if (m_file == kPrayButton) {
        count(QZ_LimitTimeGodData::getInstance()->getFreeTimes());
    }
}

void QZ_LayerEventBtn::applyMonthCard() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The effect is hidden in one case only: the role has the month card and getRoleIsGetGift is
    // false.
    show(m_pMonthCardEffect, !role->getRoleIsMonthCard() || role->getRoleIsGetGift());
}

// The registered replies only re-apply the badge or hint; their managers read the contents.
void QZ_LayerEventBtn::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (number == kMonthCardReply) return applyMonthCard();
    if ((number == kBuyResult || number == kCoinTimes) && !m_pNodeTre) return;
    applyBadge();
}

// Window 0 hints until pressed or taken; window 1 until pressed while untaken; window 2 never.
void QZ_LayerEventBtn::energyHint(float) {
    if (!m_pNodeEffect) return;
    // Hiding first means that every early return below leaves the hint off.
    m_pNodeEffect->setVisible(false);
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    QZ_MoneyEventEnergy* first = events->getEventEnergyByIndex(0);
    QZ_MoneyEventEnergy* second = events->getEventEnergyByIndex(1);
    const int64_t t = serverNow();
    const char* key = nullptr;
    if (within(first, t)) {
        // Window 0 has priority: once its reward is taken the hint stays off until it ends, even
        // if window 1 is running too.
        if (first->getIsGet() == MoneyEventIds::kEnergyTaken) return;
        key = kEnergyKey1;
    } else if (within(second, t) && second->getIsGet() != MoneyEventIds::kEnergyTaken &&
               !settings()->getBoolForKey(kEnergyKey2)) {
        key = kEnergyKey2;
    } else {
        return;
    }
    // For window 1 the key was already tested above, so this test only decides window 0.
    m_pNodeEffect->setVisible(!settings()->getBoolForKey(key));
}

// The press is recorded before the screen is told to switch. The window is chosen in the same
// order as in energyHint, 0 before 1, so the key written is the one the hint reads.
void QZ_LayerEventBtn::onEventClick(engine::Ref*) {
    if (m_pNodeEffect) {
        m_pNodeEffect->setVisible(false);
        QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
        const int64_t t = serverNow();
        if (within(events->getEventEnergyByIndex(0), t))
            settings()->setBoolForKey(kEnergyKey1, true);
        else if (within(events->getEventEnergyByIndex(1), t) && !settings()->getBoolForKey(kEnergyKey2))
            settings()->setBoolForKey(kEnergyKey2, true);
    }
    // Event buttons have no activity type and pass -1 as their group.
    const int group = m_static ? QZ_ActivityData::getInstance()->getActivityTypeByIndex(m_index) : -1;
    // The activity entry screen is tried first and also takes the group, while the other screen
    // takes the index alone. Under neither of them the press switches nothing.
    if (auto* entry = engine::findAncestor<QZ_LayerActivityEntry>(this)) return entry->changeSubLayer(m_index, group);
    if (auto* hub = engine::findAncestor<QZ_LayerAllEvent>(this)) return hub->changeSubLayer(m_index);
}
