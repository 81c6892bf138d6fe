/*
 * Fills one table from four sources chosen by m_mode. A tab click sets the mode; the all-cities
 * tab asks for a redraw at once, while the other three register for a reply, start a wait, send a
 * request and ask for the redraw when the reply comes. onResetWnd then sets the row count and cell
 * size for the mode and reloads the table, which asks this object for its cells. City rows come
 * from the manager's list, ranking and member rows from two arrays that the reply handler fills.
 */
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_GuildMemberInfo.h"
#include "Game/CityWar/CB_RankInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_NodeCityBattleRank1.h"
#include "Game/CityWar/QZ_NodeCityBattleRank2.h"
#include "Game/CityWar/QZ_NodeCityBattleRankGuild.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/Log.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
// Passed to wait() before each request; the reply handler ends the wait with unwait().
constexpr float kWait = 20;
}  // namespace

QZ_LayerCityBattleRankList* QZ_LayerCityBattleRankList::create(QZ_LayerCityBattleMap* map) {
    auto* screen = new QZ_LayerCityBattleRankList();
    return engine::autoreleasedIfInit(screen, screen->init(map));
}

QZ_LayerCityBattleRankList::QZ_LayerCityBattleRankList()
    : m_ranks(CityBattleLists::newList()), m_members(CityBattleLists::newList()) {
    data();
}

QZ_LayerCityBattleRankList::~QZ_LayerCityBattleRankList() {
    QZ_Replies::unregisterAll(this);
    // The table is a child node and can outlive this destructor's body, so it must not keep a
    // pointer to this delegate.
    if (m_table) m_table->setDelegate(nullptr);
    for (engine::Array* a : {m_ranks, m_members}) {
        a->removeAllObjects();
        a->release();
    }
    // Releases the references held for the bound layout members; one the layout did not supply is
    // still null, hence safeRelease. m_map is a weak reference and m_table belongs to its parent
    // node, so neither is released here.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pControlCityList, m_pControlSelfCity, m_pCityRankList,
                                                               m_pControlGuild, m_pWorldmap})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleRankList::init(QZ_LayerCityBattleMap* map) {
    if (!QZ_LayerWindow::init()) return false;
    m_map = map;
    // Reading the layout fills the bound members, so setMode and the test of m_pWorldmap must come
    // after it.
    QZ_LayoutFile::readInto(this, kLayout, this);
    m_rows = data()->getCityList()->count();
    // A throwaway row made only to be measured. Row count and cell size are set before the table
    // exists because the table takes both from this object.
    if (QZ_NodeCityBattleRank2* probe = QZ_NodeCityBattleRank2::create("", nullptr, nullptr)) m_cell = probe->getSize();
    setMode(kAllCities);
    if (m_pWorldmap) {
        m_table = TableView::create(this, m_pWorldmap->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pWorldmap->addChild(m_table);
        m_table->reloadData();
    }
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

void QZ_LayerCityBattleRankList::setMode(int mode) {
    m_mode = mode;
    // The order must follow the Mode values, since the index is compared with the mode: mode 2
    // disables m_pControlSelfCity and enables the other three. The open tab therefore cannot be
    // clicked again.
    engine::ControlButton* tabs[] = {m_pControlCityList, m_pCityRankList, m_pControlSelfCity, m_pControlGuild};
    for (int i = 0; i < 4; ++i)
        if (tabs[i]) tabs[i]->setEnabled(i != mode);
}

// Gives the row count of the own-cities mode, while cityAt finds the rows; both must select the
// same cities, or the table ends in empty cells or drops some.
unsigned QZ_LayerCityBattleRankList::ownCities() const { return ownCityCount(); }

engine::Ref* QZ_LayerCityBattleRankList::cityAt(unsigned i) const {
    engine::Array* cities = data()->getCityList();
    if (m_mode == kAllCities) return i < cities->count() ? cities->objectAtIndex(i) : nullptr;
    // Guild id 0 means no guild here, so the list is empty rather than made of cities whose owner
    // id is 0.
    uint32_t guild = ownGuild();
    if (guild == 0) return nullptr;
    for (engine::Ref* o : *cities)
        if (static_cast<CB_CityInfo*>(o)->getOwnerGuildID() == guild && i-- == 0) return o;
    return nullptr;
}

void QZ_LayerCityBattleRankList::onResetWnd() {
    uint8_t phase = data()->getActivityState();
    // The members tab is hidden in phases 2 and 3 and shown in the others.
    show(m_pControlGuild, !(phase == 2 || phase == 3));
    // Each mode has its own list, and the row classes may differ in size, so both values are
    // renewed before the reload below. A probe that cannot be made leaves the former cell size in
    // place.
    switch (m_mode) {
        case kAllCities:
            m_rows = data()->getCityList()->count();
            if (auto* probe = QZ_NodeCityBattleRank2::create("", nullptr, nullptr)) m_cell = probe->getSize();
            break;
        case kRanking:
            m_rows = m_ranks->count();
            if (auto* probe = QZ_NodeCityBattleRank1::create(nullptr)) m_cell = probe->getSize();
            break;
        case kOwnCities:
            m_rows = ownCities();
            if (auto* probe = QZ_NodeCityBattleRank2::create("", nullptr, nullptr)) m_cell = probe->getSize();
            break;
        default:
            m_rows = m_members->count();
            if (auto* probe = QZ_NodeCityBattleRankGuild::create(nullptr)) m_cell = probe->getSize();
            break;
    }
    if (m_table) m_table->reloadData();
}

// --- tabs

void QZ_LayerCityBattleRankList::onCityListClicked(engine::Ref*, unsigned int) {
    setMode(kAllCities);
    dirty();
}

void QZ_LayerCityBattleRankList::onCityRankClicked(engine::Ref*, unsigned int) {
    // The mode changes now but the redraw waits for the reply, so until then m_rows can still be
    // the former tab's count. tableCellAtIndex and cityAt check the index against the new list for
    // this reason.
    setMode(kRanking);
    QZ_Replies::registerAll(this, {kRankingReply}, callfuncND_selector(QZ_LayerCityBattleRankList::onServerMsgRecv));
    wait(kWait);
    data()->cs_familycity_ranking();
}

void QZ_LayerCityBattleRankList::onMyCityClicked(engine::Ref*, unsigned int) {
    setMode(kOwnCities);
    QZ_Replies::registerAll(this, {kCityInfoReply}, callfuncND_selector(QZ_LayerCityBattleRankList::onServerMsgRecv));
    wait(kWait);
    data()->cs_family_city_info();
}

void QZ_LayerCityBattleRankList::onGuildClicked(engine::Ref*, unsigned int) {
    setMode(kMembers);
    QZ_Replies::registerAll(this, {kFamilyMemberReply}, callfuncND_selector(QZ_LayerCityBattleRankList::onServerMsgRecv));
    wait(kWait);
    data()->cs_familycity_family_member();
}

void QZ_LayerCityBattleRankList::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

// 15206: stored by the manager. 15235: u16 count and CB_RankInfo. 15242: u8 result, then on 0 u16
// count and CB_GuildMemberInfo.
void QZ_LayerCityBattleRankList::onServerMsgRecv(engine::Node*, void* data) {
    // Inside this method the parameter hides the file's data() function, so the manager cannot be
    // reached by that name here.
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    switch (number) {
        case kCityInfoReply: break;
        case kRankingReply: CityBattleLists::read<CB_RankInfo>(r, m_ranks, true); break;
        case kFamilyMemberReply: {
            uint8_t result = 0;
            // A result other than 0 leaves m_members as it was; the wait still ends and the table
            // is redrawn with the earlier members.
            if (r.u8(result) && result == 0) CityBattleLists::read<CB_GuildMemberInfo>(r, m_members, true);
            break;
        }
        // Other message numbers return early, which keeps the registration and the running wait
        // for the reply that is still due.
        default: return;
    }
    unlisten(this, number);
    unwait();
    dirty();
}

// --- the table

engine::Size QZ_LayerCityBattleRankList::cellSizeForTable(TableView*) { return m_cell; }

unsigned QZ_LayerCityBattleRankList::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerCityBattleRankList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Past the end the cell goes back without a row; the same happens below when the mode's list
    // is shorter than m_rows.
    if (idx >= m_rows) return cell;
    engine::Node* row = nullptr;
    switch (m_mode) {
        case kAllCities:
        case kOwnCities:
            if (auto* city = static_cast<CB_CityInfo*>(cityAt(idx))) row = QZ_NodeCityBattleRank2::create("", city, m_map.get());
            break;
        case kRanking:
            if (idx < m_ranks->count()) row = QZ_NodeCityBattleRank1::create(CityBattleLists::at<CB_RankInfo>(m_ranks, idx));
            break;
        default:
            if (idx < m_members->count())
                row = QZ_NodeCityBattleRankGuild::create(CityBattleLists::at<CB_GuildMemberInfo>(m_members, idx));
            break;
    }
    if (row) {
        float width = m_pWorldmap ? m_pWorldmap->getContentSize().width : m_cell.width;
        // Places the row at the middle of the cell: a width of 600 and a cell height of 80 give
        // (300, 40).
        row->setPosition(engine::Point(width * 0.5f, m_cell.height * 0.5f));
        cell->addChild(row);
    }
    return cell;
}

bool QZ_LayerCityBattleRankList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The strings are the names used in the layout. A name missing there leaves its member null,
    // which is why the tabs and m_pWorldmap are tested before use.
    QZ_BIND_MEMBER("m_pControlCityList", engine::ControlButton*, m_pControlCityList);
    QZ_BIND_MEMBER("m_pControlSelfCity", engine::ControlButton*, m_pControlSelfCity);
    QZ_BIND_MEMBER("m_pCityRankList", engine::ControlButton*, m_pCityRankList);
    QZ_BIND_MEMBER("m_pControlGuild", engine::ControlButton*, m_pControlGuild);
    QZ_BIND_MEMBER("worldmap", engine::Node*, m_pWorldmap);
    return false;
}

// No menu item is handled here; all five clicks, closing included, arrive as control events below.
engine::SEL_MenuHandler QZ_LayerCityBattleRankList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleRankList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onCityRankClicked", QZ_LayerCityBattleRankList::onCityRankClicked);
    QZ_BIND_CONTROL("onCityListClicked", QZ_LayerCityBattleRankList::onCityListClicked);
    QZ_BIND_CONTROL("onMyCityClicked", QZ_LayerCityBattleRankList::onMyCityClicked);
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerCityBattleRankList::onCloseClick);
    QZ_BIND_CONTROL("onGuildClicked", QZ_LayerCityBattleRankList::onGuildClicked);
    return nullptr;
}
