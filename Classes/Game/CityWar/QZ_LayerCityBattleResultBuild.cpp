/*
 * Lets the player hire guards for one city and keeps prices, rice and the member table current.
 * The three grade buttons and the member hire meet in addGuard, which puts up a wait and sends the
 * request. An accepted hire starts a chain in onServerMsgRecv: the prices are asked for, stored in
 * m_prices and redrawn, and then the fighters are requested. The city detail and the prices are
 * held by reference, while rice and members are read from the guild manager when needed.
 */
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_NodeCityBattleFreedomHire.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
constexpr float kWait = 20;
// The kinds 1 to 3 are the guard grades and 4 is a member. The price of a kind lies at index kind
// - 1, so the member's price is entry 3.
constexpr uint32_t kHireMember = 4;
// Colours of the price labels: red when the guild's rice does not cover the price, green when it
// does.
const engine::Color3B kShort(255, 0, 0), kEnough(0, 255, 0);
}  // namespace

QZ_LayerCityBattleResultBuild* QZ_LayerCityBattleResultBuild::create(CB_CityDetail* detail, engine::Array* prices,
                                                                     int option) {
    auto* screen = new QZ_LayerCityBattleResultBuild();
    return engine::autoreleasedIfInit(screen, screen->init(detail, prices, option));
}

QZ_LayerCityBattleResultBuild::QZ_LayerCityBattleResultBuild() {
    data();
    // Just the hire reply at first. The price reply is registered when a hire has succeeded, so
    // prices asked for elsewhere are not taken for the end of a hire.
    QZ_Replies::registerAll(this, {kAddGuardReply}, callfuncND_selector(QZ_LayerCityBattleResultBuild::onServerMsgRecv));
}

QZ_LayerCityBattleResultBuild::~QZ_LayerCityBattleResultBuild() {
    QZ_Replies::unregisterAll(this);
    // The table calls back into this object, so it is detached before the members are released.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_detail);
    engine::safeRelease(m_prices);
    // The layout binding retains what it stores, so a member added to onAssignCCBMemberVariable
    // needs its release here too. m_table is missing from the list because it belongs to m_pScroll
    // as a child.
    QZ_RELEASE_MEMBER_ARRAY(m_pCost);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pGuardNum, m_pNodeBuild, m_pNodeHire, m_pGuildRice, m_pMenuSelected, m_pMenuHireClose, m_pNodeCommonHire,
             m_pNodeFreedomHire, m_pButtonFreedomHire, m_pButtonCommonHire, m_pScroll, m_pNodeSize})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleResultBuild::init(CB_CityDetail* detail, engine::Array* prices, int option) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_detail, detail);
    // A null list becomes an empty one, so onResetWnd can count the entries and a later price
    // reply has an array to fill. A list passed in is shared, not copied, so the caller sees new
    // prices as well.
    engine::assignRetained(m_prices, prices ? prices : engine::Array::create());
    m_option = option;
    QZ_MessageBox3::addBackdrop(this, kPriority);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Reads the row layout just to bind its members. m_pNodeSize has to be bound before the next
    // line takes the cell size from it, and the table needs that size when it loads.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_pNodeSize) m_cell = m_pNodeSize->getContentSize();
    if (m_pScroll) {
        m_table = TableView::create(this, m_pScroll->getContentSize());
        // Lower priorities are served first: the buttons at -63 get a touch before the table at
        // -62, which swallows the touches it takes.
        m_table->setTouchPriority(kPriority);
        m_table->setSwallowsTouches(true);
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        // Puts member 0 at the top of the list.
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
    show(m_pNodeCommonHire, true);
    show(m_pNodeFreedomHire, false);
    // The casts give the list one element type. The dynamic_cast leaves out null members and nodes
    // that are not layers.
    for (engine::Node* n : {static_cast<engine::Node*>(m_pButtonFreedomHire), static_cast<engine::Node*>(m_pButtonCommonHire),
                            m_pMenuHireClose, m_pMenuSelected})
        if (auto* layer = dynamic_cast<engine::Layer*>(n)) layer->setTouchPriority(kButtonPriority);
    onResetWnd();
    return true;
}

void QZ_LayerCityBattleResultBuild::onEnter() {
    QZ_LayerWindow::onEnter();
    engine::log("QZ_LayerCityBattleResultBuild::onEnter");
    if (m_table) m_table->setTouchPriority(m_table->getTouchPriority());
}

// Gives 0 without a detail, so the requests below can be built without a test of their own.
uint32_t QZ_LayerCityBattleResultBuild::cityID() const { return m_detail ? m_detail->getCityID() : 0; }

void QZ_LayerCityBattleResultBuild::onResetWnd() {
    show(m_pNodeHire, true);
    show(m_pNodeBuild, false);
    uint64_t rice = guild()->getRice();
    // The loop reads entries 0 to 3, so it needs at least four prices.
    if (m_prices->count() > 3) {
        for (int i = 0; i < 4; ++i) {
            uint32_t price = priceAt(m_prices, static_cast<unsigned>(i));
            // The three grades put the price into a text from the table; the member hire shows the
            // bare number.
            setText(m_pCost[i], i < 3 ? QZ_Format::fillKey("30000830", price) : QZ_Format::fill("%d", price));
            // Rice equal to the price is enough: with a price of 500, 500 is green and 499 is red.
            if (m_pCost[i]) m_pCost[i]->setColor(rice < price ? kShort : kEnough);
        }
    }
    setText(m_pGuardNum, QZ_Format::fill("%d", data()->getGuarderTimes()));
    setText(m_pGuildRice, QZ_Format::fill("%llu", rice));
    // Asks for the row count and the rows again, so changes in the guild's members show up here.
    if (m_table) m_table->reloadData();
}

// Shared end of all hires. The wait stays up across the hire reply and, on success, the price
// reply that follows it.
void QZ_LayerCityBattleResultBuild::addGuard(uint32_t kind, uint32_t roleID) {
    wait(kWait);
    data()->cs_family_city_add_guard(cityID(), kind, roleID);
}

// The one hire that names a role; the three grades send 0 as the role id.
void QZ_LayerCityBattleResultBuild::onFreeHire(uint32_t roleID) { addGuard(kHireMember, roleID); }
void QZ_LayerCityBattleResultBuild::onLowGuardClicked(engine::Ref*) { addGuard(1, 0); }
void QZ_LayerCityBattleResultBuild::onMediumGuardClicked(engine::Ref*) { addGuard(2, 0); }
void QZ_LayerCityBattleResultBuild::onHighGuardClicked(engine::Ref*) { addGuard(3, 0); }
void QZ_LayerCityBattleResultBuild::onCloseClicked(engine::Ref*) { popLayer(true); }

// The two tab handlers are mirror images: each shows its own node and hides the other, so one of
// them is visible at a time.
void QZ_LayerCityBattleResultBuild::onCommonHireClick(engine::Ref*, unsigned int) {
    show(m_pNodeCommonHire, true);
    show(m_pNodeFreedomHire, false);
}

void QZ_LayerCityBattleResultBuild::onFreedomHireClick(engine::Ref*, unsigned int) {
    show(m_pNodeCommonHire, false);
    show(m_pNodeFreedomHire, true);
}

// 15222: u32 city id, u32, u8 result. 15230: the guard prices.
void QZ_LayerCityBattleResultBuild::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    // The first stage of the chain. The second stage needs no test of its number, since the price
    // reply is the other message this screen registers for.
    if (number == kAddGuardReply) {
        uint32_t city = 0, unused = 0;
        uint8_t result = 0;
        r.u32(city);
        r.u32(unused);
        if (!r.u8(result)) return;
        // A refused hire ends here: no new prices are asked for and the wait goes down.
        if (result != 0) return unwait();
        // Registered before the request is sent, and dropped again when the reply is in, so one
        // hire takes one price reply. The wait is kept on purpose until then.
        QZ_Replies::registerAll(this, {kNpcConsumeReply}, callfuncND_selector(QZ_LayerCityBattleResultBuild::onServerMsgRecv));
        ::data()->cs_family_city_npc_consume(cityID());
        return;
    }
    unwait();
    unlisten(this, kNpcConsumeReply);
    // Without readable prices the chain stops, with neither a redraw nor a request for the
    // fighters.
    if (!readGuardPrices(r, m_prices)) return;
    dirty();
    ::data()->cs_family_city_fighters(cityID());
}

// --- the member table

engine::Size QZ_LayerCityBattleResultBuild::cellSizeForTable(TableView*) { return m_cell; }

// A missing member list counts as empty, so the table has no rows.
unsigned QZ_LayerCityBattleResultBuild::numberOfCellsInTableView(TableView*) {
    engine::Array* members = guild()->getGuildMemberArray();
    unsigned n = members ? members->count() : 0;
    engine::log("pMemberArray size=%d", static_cast<int>(n));
    return n;
}

TableViewCell* QZ_LayerCityBattleResultBuild::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Array* members = guild()->getGuildMemberArray();
    // The list is fetched anew for each row and may have become shorter since the rows were
    // counted; such an index gives an empty cell.
    if (!members || idx >= members->count()) return cell;
    auto* member = static_cast<QZ_GuildMemberTemplete*>(members->objectAtIndex(idx));
    if (auto* row = QZ_NodeCityBattleFreedomHire::create(member->getMemberRoleID())) {
        // Places the row at the middle of the cell: a cell of 400 by 80 gives (200, 40).
        row->setPosition(engine::Point(m_cell.width * 0.5f, m_cell.height * 0.5f));
        row->setTag(static_cast<int>(idx));
        cell->addChild(row);
    }
    return cell;
}

bool QZ_LayerCityBattleResultBuild::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGuardNum", engine::LabelTTF*, m_pGuardNum);
    // The layout's four price names go into one array in the order of the price list, which lets
    // onResetWnd fill them in a loop. Changing an index here would put a price under the wrong
    // grade.
    QZ_BIND_MEMBER("m_pCostLow", engine::LabelTTF*, m_pCost[0]);
    QZ_BIND_MEMBER("m_pCostMedium", engine::LabelTTF*, m_pCost[1]);
    QZ_BIND_MEMBER("m_pCostHigh", engine::LabelTTF*, m_pCost[2]);
    QZ_BIND_MEMBER("m_pCostFreedom", engine::LabelTTF*, m_pCost[3]);
    QZ_BIND_MEMBER("m_pNodeBuild", engine::Node*, m_pNodeBuild);
    QZ_BIND_MEMBER("m_pNodeHire", engine::Node*, m_pNodeHire);
    QZ_BIND_MEMBER("m_pGuildRice", engine::LabelTTF*, m_pGuildRice);
    QZ_BIND_MEMBER("m_pMenuSelected", engine::Node*, m_pMenuSelected);
    QZ_BIND_MEMBER("m_pMenuHireClose", engine::Node*, m_pMenuHireClose);
    QZ_BIND_MEMBER("m_pNodeCommonHire", engine::Node*, m_pNodeCommonHire);
    QZ_BIND_MEMBER("m_pNodeFreedomHire", engine::Node*, m_pNodeFreedomHire);
    QZ_BIND_MEMBER("m_pButtonFreedomHire", engine::ControlButton*, m_pButtonFreedomHire);
    QZ_BIND_MEMBER("m_pButtonCommonHire", engine::ControlButton*, m_pButtonCommonHire);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

// The grade and close buttons are menu items and resolve here; the two tabs are control buttons
// and resolve in the method below.
engine::SEL_MenuHandler QZ_LayerCityBattleResultBuild::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onLowGuardClicked", QZ_LayerCityBattleResultBuild::onLowGuardClicked);
    QZ_BIND_MENU("onMediumGuardClicked", QZ_LayerCityBattleResultBuild::onMediumGuardClicked);
    QZ_BIND_MENU("onHighGuardClicked", QZ_LayerCityBattleResultBuild::onHighGuardClicked);
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleResultBuild::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleResultBuild::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommonHireClick", QZ_LayerCityBattleResultBuild::onCommonHireClick);
    QZ_BIND_CONTROL("onFreedomHireClick", QZ_LayerCityBattleResultBuild::onFreedomHireClick);
    return nullptr;
}
