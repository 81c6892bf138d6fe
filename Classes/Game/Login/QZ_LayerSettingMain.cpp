/*
 * Builds the scrolling column of settings units and exchanges gift codes for rewards. init()
 * measures one unit and makes the scroll view; onEnter() then has onResetWnd() fill it from the
 * role's settings and what the platform supports. Units are numbered through m_unitCount as they
 * are added, and that number later gives each its place. For gift codes, cs_gift_request() sends
 * 12201 and remembers the code, and sc_gift_request() turns 12202 into a reward popup or a
 * message.
 */
#include "Game/Login/QZ_LayerSettingMain.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/ScrollViewEX.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_NodeUnit91.h"
#include "Game/Login/QZ_NodeUnitCode.h"
#include "Game/Login/QZ_NodeUnitFAQ.h"
#include "Game/Login/QZ_NodeUnitLock.h"
#include "Game/Login/QZ_NodeUnitLogout.h"
#include "Game/Login/QZ_NodeUnitMusic.h"
#include "Game/Login/QZ_NodeUnitPhoneNumber.h"
#include "Game/Login/QZ_NodeUnitRegist.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NodeShowPic.h"
#include "Game/Social/QZ_NodeUnitInvite.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The reward types given to RewardTempleteValue: currencies and items share 1, generals use 2.
constexpr uint8_t kItemReward = 1;
constexpr uint8_t kGerReward = 2;
// The currencies of the block's five amounts, in wire order.
constexpr uint16_t kAmountItems[5] = {21100, 21103, 21104, 21101, 21102};
// One item entry (u16 id, two u8, u16 number) and one general entry (three u16) on the wire.
constexpr uint32_t kEntryBytes = 6;

void addReward(engine::Array* list, uint8_t type, uint16_t id, uint32_t number) {
    RewardTempleteValue* value = RewardTempleteValue::create();
    value->setType(type)->setValueID(id)->setNumber(number);
    list->addObject(value);
}

// A count the block compares as signed: a negative one counts none.
uint32_t signedCount(ReplyReader& r) {
    int16_t count = 0;
    r.read(count);
    // A count of 0xFFFF on the wire reads as -1 and gives 0, not 65535 entries.
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}
}  // namespace

QZ_LayerSettingMain::QZ_LayerSettingMain() {
    QZ_Replies::registerAll(this, {LoginMsg::kGiftCodeReply}, callfuncND_selector(QZ_LayerSettingMain::onServerMsgRecv));
}

QZ_LayerSettingMain::~QZ_LayerSettingMain() {
    QZ_Replies::unregisterAll(this);
    // Only the two bound nodes are released here; the scroll view is a child of the panel, which
    // holds it.
    engine::safeRelease(m_pPanel);
    engine::safeRelease(m_pSize);
}

// The unit layout is read only for its "size" member; its root is not shown.
bool QZ_LayerSettingMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readMembersOnly(kUnitSizeLayout, this);
    // The height has to be known before onResetWnd() runs, as it sizes and places the whole column
    // with it. Without a "size" node the member keeps its earlier value.
    if (m_pSize) m_unitHeight = m_pSize->getContentSize().height;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pPanel) {
        // Called before the panel's size is read, so that the scroll view takes over any change it
        // makes. The scroll view starts without a container; onResetWnd() supplies one.
        PlatformHelper::convertScollerViewSuitable(m_pPanel);
        m_scrollView = ScrollViewEX::create(m_pPanel->getContentSize(), nullptr);
        if (m_scrollView) {
            m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
            m_pPanel->addChild(m_scrollView);
        }
    }
    return true;
}

bool QZ_LayerSettingMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("panel", engine::Node*, m_pPanel);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSettingMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onSoldClick", QZ_LayerSettingMain::onSoldClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSettingMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerSettingMain::onEnter() {
    QZ_LayerWindow::onEnter();
    // The column is rebuilt on each entry, so units whose conditions have changed since, such as a
    // phone number now bound, appear or drop out.
    onResetWnd();
}

void QZ_LayerSettingMain::addUnit(engine::Layer* container, engine::Node* unit) {
    // A null unit takes no number, so it leaves no gap in the column. The tag is the unit's place
    // from the top, starting at 0, and onResetWnd() relies on it.
    if (!unit) return;
    container->addChild(unit, 0, m_unitCount);
    ++m_unitCount;
}

void QZ_LayerSettingMain::addNodeToLayer(engine::Layer* container, int type) {
    if (!container) return;
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    QZ_ServerList* store = QZ_ServerList::getInstance();
    switch (type) {
    case kPhoneUnit:
        // Shown only while the role has no phone number and the show-code flag is 1, which the
        // first-login screen sets when 10002 carries code flag 2.
        if (!*QZ_RoleData::getInstance()->getPhoneNumber() && store->getIsShowCode() == 1)
            addUnit(container, QZ_NodeUnitPhoneNumber::create());
        break;
    case 2: addUnit(container, QZ_NodeUnitInvite::create()); break;
    case 3: addUnit(container, QZ_NodeUnitCode::create()); break;
    case 6: addUnit(container, QZ_NodeUnitMusic::create()); break;
    case 7: addUnit(container, QZ_NodeUnitLock::create()); break;
    case 8:
        // Either source is enough: a platform with guest accounts whose login state is set, or a
        // server store that marks the player as a guest.
        if ((platform->hasGuestAccount() && platform->getCurrentLoginState()) || store->getIsGuest())
            addUnit(container, QZ_NodeUnitRegist::create());
        break;
    case 9:
        if (platform->hasLogoutAccess()) addUnit(container, QZ_NodeUnitLogout::create());
        break;
    case 10: addUnit(container, QZ_NodeShowPic::create()); break;
    // An unknown type adds nothing and takes up no room.
    default: break;
    }
}

// A new column: units from the top in the order they were added, the scroll view at the top.
void QZ_LayerSettingMain::onResetWnd() {
    engine::Layer* container = engine::Layer::create();
    m_unitCount = 0;
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    if (platform->hasNodeSetting()) addUnit(container, QZ_NodeUnit91::create());
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const unsigned char* settings = role->getSettings();
    bool phoneAdded = false;
    for (uint16_t i = 0; i < role->getSettinglength(); ++i) {
        // The phone unit goes in front of the first setting above 2. With settings 2, 3, 6 the
        // order is invite, phone, code, music. If no setting is above 2, it follows the loop
        // instead; either way this method asks for it once, and addNodeToLayer() decides whether
        // it shows.
        if (!phoneAdded && settings[i] > 2) {
            addNodeToLayer(container, kPhoneUnit);
            phoneAdded = true;
        }
        addNodeToLayer(container, settings[i]);
    }
    if (!phoneAdded) addNodeToLayer(container, kPhoneUnit);
    if (platform->hasFAQAccess()) addUnit(container, QZ_NodeUnitFAQ::create());

    float width = m_pPanel ? m_pPanel->getContentSize().width : 0.0f;
    float panelHeight = m_pPanel ? m_pPanel->getContentSize().height : 0.0f;
    // The height counts the units really added, so it must be worked out after the last addUnit().
    float height = m_unitCount * m_unitHeight;
    container->setContentSize(engine::Size(width, height));
    if (engine::Array* units = container->getChildren()) {
        for (engine::Ref* r : *units) {
            auto* unit = static_cast<engine::Node*>(r);
            // Each unit sits at the middle of its slot, with y growing upwards. With 3 units of
            // height 100, tags 0, 1 and 2 get y 250, 150 and 50.
            unit->setPosition(engine::Point(width / 2, (m_unitCount - unit->getTag() - 0.5f) * m_unitHeight));
        }
    }
    m_container = container;
    if (m_scrollView) {
        m_scrollView->setContainer(container);
        // The offset lines up the column's top with the panel's top. A panel of 500 and a column
        // of 800 give -300; a column of 300 gives 200. The container is set first, since the
        // offset applies to it.
        m_scrollView->setContentOffset(engine::Point(0, panelHeight - height));
    }
}

void QZ_LayerSettingMain::onSoldClick(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
}

// 12201: string gift code.
bool QZ_LayerSettingMain::cs_gift_request(const std::string& code) {
    // An empty code is refused here: nothing is sent, and the code remembered from an earlier
    // request stays.
    if (code.empty()) {
        message()->showMessage(text("10000693"));
        return false;
    }
    message()->showMessage(" ", 60.0f);
    sendStringRequest(LoginMsg::kGiftCode, code);
    // Kept for the reply, since result 4 shows the code within its message.
    m_lastCode = code;
    return true;
}

void QZ_LayerSettingMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == LoginMsg::kGiftCodeReply) sc_gift_request(b);
}

// The block: u16 (ignored); u32 amounts of 21100, 21103, 21104, 21101, 21102; a 16-bit item count
// compared as signed, per item u16 type id, two u8 (ignored), u16 number; a 16-bit general count
// compared as signed, per general two u16 (ignored), u16 type id (number 1). Amounts of 0 give no
// entry; a block cut short gives the entries read before the cut.
engine::Array* QZ_LayerSettingMain::readGiftRewards(SerBuffer* b) {
    ReplyReader r(b);
    return readGiftRewards(r);
}

// Takes a reader that is already under way, so sc_gift_request() can go on right after the result
// byte.
engine::Array* QZ_LayerSettingMain::readGiftRewards(ReplyReader& r) {
    engine::Array* list = engine::Array::create();
    r.skip(2);
    for (uint16_t item : kAmountItems) {
        // Starts at 0 for each currency, so no amount carries over from the one before.
        uint32_t amount = 0;
        r.read(amount);
        if (amount) addReward(list, kItemReward, item, amount);
    }
    // The count is read from the same reader before the entries begin. An item takes 2 + 1 + 1 + 2
    // = 6 bytes, which is kEntryBytes; a change to the fields read below must change that constant
    // too.
    for (auto each = r.entries(signedCount(r), kEntryBytes); each.next();) {
        uint16_t id = 0, number = 0;
        uint8_t unused = 0;
        if (!r.read(id) || !r.read(unused) || !r.read(unused) || !r.read(number)) break;
        addReward(list, kItemReward, id, number);
    }
    for (auto each = r.entries(signedCount(r), kEntryBytes); each.next();) {
        uint16_t unused = 0, id = 0;
        // Three u16 also make 6 bytes, and only the last is the general's id.
        if (!r.read(unused) || !r.read(unused) || !r.read(id)) break;
        addReward(list, kGerReward, id, 1);
    }
    return list;
}

// 12202: u8 result (1 the reward block follows; 2 to 6 refusals; other values "10000701").
void QZ_LayerSettingMain::sc_gift_request(SerBuffer* b) {
    ReplyReader r(b);
    // Clears the wait message before a result is shown; done later, it would remove that message
    // as well.
    message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    switch (result) {
    case 1:
        if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(readGiftRewards(r), 0)) pushLayer(popup, false);
        break;
    case 2: message()->showMessage(text("10000697")); break;
    case 3: message()->showMessage(text("10000698")); break;
    case 4:
        // The joined text replaces the bare code in m_lastCode, which also keeps it alive for
        // c_str(). The next code sent overwrites it.
        m_lastCode = QZ_TextMgr::getText("10000699") + m_lastCode;
        message()->showMessage(m_lastCode.c_str());
        break;
    case 5: message()->showMessage(text("10000030")); break;
    case 6: message()->showMessage(text("10000700")); break;
    // Also covers a result that stays at its starting 0.
    default: message()->showMessage(text("10000701")); break;
    }
}
