/*
 * Paints the sign-up screen from the shared QZ_OnesData and keeps it current through server
 * messages and a repeating tick. onResetWnd redraws the stage texts and starts timeTick, which
 * asks for a new state once the end time has passed. Match pushes and qualified names go into
 * m_rows, which the table shows after reloadKeepingView has updated m_shownRows. The live feed and
 * the final lists share m_rows and m_table, so whichever is built first detaches and drops the
 * table before it.
 */
#include "Game/Arena/QZ_LayerOnesJonin.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/LiveListView.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/OnesScreenKit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_LayerOnesHelp.h"
#include "Game/Arena/QZ_LayerOnesRankList.h"
#include "Game/Arena/QZ_NodeOnesRpUnit.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"

using namespace OnesIds;
using namespace OnesScreenKit;
using KingPrompts::toastKey;

namespace {
constexpr uint16_t kPvpGroup = 3, kOnesScreen = 36;

// A null list gives no texts, so addNameRows then shows just the header. The elements must be
// engine::String, since the cast is not checked.
std::vector<std::string> texts(engine::Array* list) {
    std::vector<std::string> out;
    if (list)
        for (engine::Ref* o : *list) out.push_back(static_cast<engine::String*>(o)->getString());
    return out;
}
// "name[server]" when the server list knows the id, else the name.
std::string withServer(const std::string& name, uint16_t serverID) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(serverID);
    return server ? QZ_Format::fill("%s[%s]", name, server->name) : name;
}
}  // namespace

int QZ_LayerOnesJonin::LayerId = 0;

QZ_LayerOnesJonin* QZ_LayerOnesJonin::create() {
    auto* screen = new QZ_LayerOnesJonin();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The id is the counter's value before the increment, so m_id + 1 == LayerId holds until another
// screen is made. The first screen gets id 0 and leaves LayerId at 1; a second one raises it to 2,
// and the first then fails the destructor's test.
QZ_LayerOnesJonin::QZ_LayerOnesJonin() : m_id(LayerId++) {
    m_rows = engine::Array::create();
    m_rows->retain();
    // Registering in the constructor pairs with unregisterAll in the destructor, whatever init
    // returns.
    QZ_Replies::registerAll(this, {kInfoReply, kNewMatchPush, kSignReply, kViewListReply, kQualifiedPush},
                            callfuncND_selector(QZ_LayerOnesJonin::onServerMsgRecv));
}

QZ_LayerOnesJonin::~QZ_LayerOnesJonin() {
    QZ_Replies::unregisterAll(this);
    // The table belongs to its parent node and can outlast this destructor body, so its delegate
    // is cleared before the fields go.
    if (m_table) m_table->setDelegate(nullptr);
    // The loop runs over the addresses of the fields, so safeRelease works on the fields
    // themselves and not on copies.
    for (engine::LabelTTF** l : {&m_pOnesTitle, &m_pTimeTick, &m_pLabelDes, &m_pLabelSignLimit}) engine::safeRelease(*l);
    for (engine::Node** n : {&m_pNodeSign, &m_pNodeNow, &m_pNodeLast, &m_pNodeGoing, &m_pNodeLive, &m_pNodeOver})
        engine::safeRelease(*n);
    engine::safeRelease(m_pButton);
    engine::safeRelease(m_rows);
    // Only the newest sign-up screen that watched the preliminaries leaves the contest's room.
    if (m_id + 1 == LayerId && m_watching && QZ_OnesData::exists() && SocketClient::isAlive()) ones()->cs_cross_leave();
}

bool QZ_LayerOnesJonin::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Reading the layout fills the m_p fields through the binding callbacks below, so it must come
    // before anything that uses them.
    QZ_LayoutFile::readInto(this, kJoninLayout, this);
    // The visibility of m_pNodeGoing and m_pNodeOver later serves as state: it tells prepareLive
    // and showFinalLists whether their table is already built. Both must therefore start hidden,
    // and before onResetWnd, which may call showFinalLists.
    for (engine::Node* n : {m_pNodeNow, m_pNodeGoing, m_pNodeLive, m_pNodeOver}) show(n, false);
    // Done before onResetWnd, because that call may already create a table from this node's
    // content size.
    if (m_pNodeOver) PlatformHelper::convertScollerViewSuitable(m_pNodeOver);
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

// The strings must match the member names stored in the layout; a name that no line binds ends in
// false.
bool QZ_LayerOnesJonin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOnesTitle", engine::LabelTTF*, m_pOnesTitle);
    QZ_BIND_MEMBER("m_pTimeTick", engine::LabelTTF*, m_pTimeTick);
    QZ_BIND_MEMBER("m_pLabelDes", engine::LabelTTF*, m_pLabelDes);
    QZ_BIND_MEMBER("m_pLabelSignLimit", engine::LabelTTF*, m_pLabelSignLimit);
    QZ_BIND_MEMBER("m_pNodeSign", engine::Node*, m_pNodeSign);
    QZ_BIND_MEMBER("m_pNodeNow", engine::Node*, m_pNodeNow);
    QZ_BIND_MEMBER("m_pNodeLast", engine::Node*, m_pNodeLast);
    QZ_BIND_MEMBER("m_pNodeGoing", engine::Node*, m_pNodeGoing);
    QZ_BIND_MEMBER("m_pNodeLive", engine::Node*, m_pNodeLive);
    QZ_BIND_MEMBER("m_pNodeOver", engine::Node*, m_pNodeOver);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesJonin::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerOnesJonin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onJoinClick", QZ_LayerOnesJonin::onJoinClick);
    QZ_BIND_CONTROL("onSkyClick", QZ_LayerOnesJonin::onSkyClick);
    QZ_BIND_CONTROL("onEarthClick", QZ_LayerOnesJonin::onEarthClick);
    QZ_BIND_CONTROL("onLastSkyClick", QZ_LayerOnesJonin::onLastSkyClick);
    QZ_BIND_CONTROL("onLastEarthClick", QZ_LayerOnesJonin::onLastEarthClick);
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerOnesJonin::onDetailClick);
    return nullptr;
}

// --- buttons

void QZ_LayerOnesJonin::onJoinClick(engine::Ref*, unsigned int) {
    // Sends the request and changes nothing on the screen. The button is hidden when the sign
    // reply comes in and getIsSign is 1.
    waitMask();
    ones()->cs_cross_sign();
}

// The four list buttons differ in the kind they send: 0 last sky, 1 last earth, 2 sky, 3 earth.
// QZ_LayerOnesRankList reads the kind of the reply by the same scheme, so the numbers must stay in
// step.
void QZ_LayerOnesJonin::onLastSkyClick(engine::Ref*, unsigned int) {
    waitMask();
    ones()->cs_cross_view_list(0);
}

void QZ_LayerOnesJonin::onLastEarthClick(engine::Ref*, unsigned int) {
    waitMask();
    ones()->cs_cross_view_list(1);
}

void QZ_LayerOnesJonin::onSkyClick(engine::Ref*, unsigned int) {
    waitMask();
    ones()->cs_cross_view_list(2);
}

void QZ_LayerOnesJonin::onEarthClick(engine::Ref*, unsigned int) {
    waitMask();
    ones()->cs_cross_view_list(3);
}

void QZ_LayerOnesJonin::onDetailClick(engine::Ref*, unsigned int) {
    if (QZ_LayerOnesHelp* help = QZ_LayerOnesHelp::create()) pushLayer(help, true);
}

// --- refresh

void QZ_LayerOnesJonin::onResetWnd() {
    // Redraws from QZ_OnesData alone and may run repeatedly. Labels can be set several times in
    // one pass and the last text stays, so the order of the blocks below matters.
    QZ_LayerWindow::onResetWnd();
    QZ_OnesData* o = ones();
    setText(m_pOnesTitle, QZ_Format::fillKey("10000236", o->getSessionID()));
    show(m_pNodeSign, true);
    uint8_t status = o->getStatus();
    // The button needs both conditions. A player who has signed up while sign-up is still open
    // takes the else branch, where the button is hidden.
    if (status == kStateSignOpen && o->getIsSign() == 0) {
        show(m_pButton, true);
        setText(m_pLabelSignLimit, QZ_Format::fillKey("10000237", QZ_RoleData::getInstance()->getRoleOnesSignLimit()));
        setKey(m_pLabelDes, "10000238");
    } else {
        // The general text; the stages with a text of their own replace it in the switch.
        setKey(m_pLabelDes, "10000238");
        show(m_pButton, false);
        switch (status) {
            case 1: setKey(m_pLabelDes, "10000239"); break;
            case kStateSignClosed:
                setKey(m_pLabelDes, "10000240");
                if (o->getIsSign() == 1) setKey(m_pLabelSignLimit, "10000241");
                break;
            case kStatePreliminary:
                setKey(m_pLabelDes, "10000242");
                // While the preliminaries run, timeTick returns without writing a time, so the
                // blank set here stays until getIsPreOver is 1.
                setText(m_pTimeTick, " ");
                // Nothing here sets this back to false: having seen this stage once is enough for
                // the destructor to consider sending the leave.
                m_watching = true;
                if (o->getIsSign() == 1) setText(m_pLabelSignLimit, "  ");
                if (o->getIsPreOver() == 1) {
                    setText(m_pLabelSignLimit, "  ");
                    showFinalLists();
                    setKey(m_pLabelDes, "10000243");
                }
                break;
            default:
                if (o->getIsSign() == 1) setKey(m_pLabelSignLimit, "10000241");
                break;
        }
        // Comes after the switch so that this text replaces the stage text chosen there, even
        // "10000243" for finished preliminaries.
        if (o->getIsAllServerOK() == 0) setKey(m_pLabelDes, status == kStatePreliminary ? "10000244" : "10000230");
    }
    show(m_pNodeLast, true);
    // Called once directly so that the time shows at once and not after the first 0.8 s.
    timeTick(0);
    // The direct call may have unscheduled the tick. Scheduling after it keeps the tick running in
    // that case too, and removing the old one first leaves a single timer after repeated resets.
    unschedule(schedule_selector(QZ_LayerOnesJonin::timeTick));
    schedule(schedule_selector(QZ_LayerOnesJonin::timeTick), 0.8f);
}

// Shows the time left. At the end the screen asks for the state again, at most once per 5 s of
// server time while the end stays past (a reply still past reschedules the tick), and shows zero.
void QZ_LayerOnesJonin::timeTick(float) {
    QZ_OnesData* o = ones();
    // An end time of 0 means there is no count-down, so nothing is requested either.
    if (o->getLeftSeconds() == 0) {
        setText(m_pTimeTick, " ");
        return;
    }
    int64_t now = serverTime();
    // Despite its name, getLeftSeconds holds a point in server time and not a duration. With an
    // end of 1000 and a server time of 990, 10 seconds remain.
    int64_t remaining = o->getLeftSeconds() - now;
    if (remaining <= 0) {
        // The INT64_MIN test must come first: subtracting that value from a positive time would
        // overflow. With the 5 s limit, a request sent at 1000 blocks one at 1003 and allows one
        // at 1005.
        if (m_lastAsk == INT64_MIN || now - m_lastAsk >= kReaskSeconds) {
            m_lastAsk = now;
            waitMask();
            o->cs_cross_info(0);
            // Stops the tick after a request until onResetWnd schedules it again. When the limit
            // blocks the request, the tick stays scheduled and tries again on a later call.
            unschedule(schedule_selector(QZ_LayerOnesJonin::timeTick));
        }
        remaining = 0;
    }
    // This return and the next come after the expiry check, so the state is still requested at the
    // end of a stage that shows no time.
    if (o->getIsAllServerOK() == 0) {
        // The same stage text as the reset shows (state 4 has its own).
        setText(m_pTimeTick, " ");
        setKey(m_pLabelDes, o->getStatus() == kStatePreliminary ? "10000244" : "10000230");
        return;
    }
    if (o->getStatus() == kStatePreliminary && o->getIsPreOver() == 0) return;
    setText(m_pTimeTick, timeText(remaining, "10000245"));
}

// --- replies

void QZ_LayerOnesJonin::onServerMsgRecv(engine::Node*, void* data) {
    // A message that QZ_Replies::open gives no buffer for is ignored.
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    switch (number) {
        case kInfoReply: {
            KingPrompts::clearAll();
            // The status is taken from QZ_OnesData and not from the buffer, so the data object
            // must have taken in the reply before this handler runs.
            uint8_t status = ones()->getStatus();
            // States 1 to kStatePreliminary belong to this screen, which is marked for a redraw.
            // kStateResult shows a toast and leaves the screen as it is. Other states enter the
            // contest through the main scene, if one is running, which picks the screen anew.
            if (status >= 1 && status <= kStatePreliminary) dirty();
            else if (status == kStateResult) toastKey("10000246");
            else if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kPvpGroup, kOnesScreen, false);
            break;
        }
        case kSignReply:
            // The button goes away when the flag is set, so after a sign-up that did not succeed
            // it remains for another try.
            if (ones()->getIsSign() == 1) {
                show(m_pButton, false);
                setKey(m_pLabelSignLimit, "10000241");
            }
            break;
        case kViewListReply: readPlayerList(buffer); break;
        case kNewMatchPush: {
            // Must run before the match is added: its first run empties m_rows and would drop the
            // new row.
            prepareLive();
            ReplyReader r(buffer);
            QZ_OnesRec::addDescribe(m_rows, QZ_OnesRec::create(r));
            reloadKeepingView();
            break;
        }
        case kQualifiedPush: readQualified(buffer); break;
        default: break;
    }
}

// 12925: u8 kind, u16 n, n x (string name, u16 server id). An empty name adds nothing; no names
// shows "10000247".
void QZ_LayerOnesJonin::readPlayerList(SerBuffer* buffer) {
    // Comes before both outcomes, so the wait prompt goes for an empty list too, and before
    // toastKey, so the toast is not cleared with it.
    KingPrompts::clearAll();
    ReplyReader r(buffer);
    uint8_t kind = r.get<uint8_t>();
    uint16_t n = r.get<uint16_t>();
    if (n == 0) {
        toastKey("10000247");
        return;
    }
    engine::Array* names = engine::Array::create();
    for (auto list = r.entries(n, 4); list.next();) {
        std::string name;
        r.str(name);
        uint16_t server = r.get<uint16_t>();
        // Checked after both reads, so a half-read entry is dropped, while the names before it are
        // still shown.
        if (r.failed()) break;
        if (!name.empty()) names->addObject(engine::String::create(withServer(name, server)));
    }
    // If n is above 0 but the names are all empty, the popup still opens, with its header row
    // alone.
    if (QZ_LayerOnesRankList* popup = QZ_LayerOnesRankList::create(names, kind)) pushLayer(popup, true);
}

// 12907: u16 n + n sky names, u16 n + n earth names; exactly n names are read per group.
void QZ_LayerOnesJonin::readQualified(SerBuffer* buffer) {
    prepareLive();
    // prepareLive returns early when the feed is already shown, so the match rows are still in the
    // list here. They are removed because the qualified names replace them.
    m_rows->removeAllObjects();
    ReplyReader r(buffer);
    // The order of the headers is the order of the groups in the message: "10000248" for sky, then
    // "10000249" for earth.
    for (const char* header : {"10000248", "10000249"}) {
        std::vector<std::string> names;
        uint16_t n = r.get<uint16_t>();
        for (auto list = r.entries(n, 2); list.next();) {
            std::string name;
            if (!r.str(name)) break;
            // Empty names are kept, unlike in readPlayerList, since addNameRows pairs names by
            // position and shows dashes for them.
            names.push_back(name);
        }
        addNameRows(m_rows, header, names);
    }
    reloadKeepingView();
}

// Adds the header, then steps through the names two at a time. For A, B, C it adds the header, "A
// B" at i = 0 and "C" at i = 2, three rows in total. Without names just the header is added. The
// caller has to reload the table afterwards.
void QZ_LayerOnesJonin::addNameRows(engine::Array* rows, const char* headerKey, const std::vector<std::string>& names) {
    auto add = [rows](const std::string& text) {
        QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
        // Name rows get the same type as the header, so the two differ in their text alone.
        d->setType(kSeparatorHeader);
        d->setDescrible(text.c_str());
        rows->addObject(d);
    };
    add(QZ_TextMgr::getText(headerKey));
    for (size_t i = 0; i < names.size(); i += 2) {
        std::string first = names[i].empty() ? "-----" : names[i];
        // Catches an odd last name before names[i + 1] is read, which would be past the end.
        if (i + 1 == names.size()) {
            add(first);
            break;
        }
        std::string second = names[i + 1].empty() ? "------" : names[i + 1];
        add(QZ_Format::fill("%s       %s", first, second));
    }
}

// The first push (or the qualified names) brings the live feed: an empty list and its table.
void QZ_LayerOnesJonin::prepareLive() {
    // Builds the feed once: as soon as m_pNodeGoing is visible, further calls change nothing.
    // Nothing in this class hides that node again, so from then on showFinalLists leaves the feed
    // in place.
    if (!m_pNodeGoing || m_pNodeGoing->isVisible()) return;
    show(m_pNodeLive, true);
    // Removing the children may destroy the table, which this class does not retain. The delegate
    // and the pointer are therefore cleared first, or m_table would point at a deleted object.
    if (m_table) m_table->setDelegate(nullptr);
    m_table = nullptr;
    m_pNodeGoing->removeAllChildrenWithCleanup(true);
    if (m_pNodeOver) m_pNodeOver->removeAllChildrenWithCleanup(true);
    m_rows->removeAllObjects();
    show(m_pNodeGoing, true);
    // The new table has this screen as its data source, so the row count and row size are set
    // before it is created. A count of 0 also keeps the old table's rows out of the next
    // reloadKeepingView.
    m_shownRows = 0;
    // The unit is created without data merely to measure it; the table uses this one size for its
    // rows.
    if (QZ_NodeOnesRpUnit* probe = QZ_NodeOnesRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
    m_table = TableView::create(this, m_pNodeGoing->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    m_pNodeGoing->addChild(m_table);
}

// Once the preliminaries are over: the manager's qualified lists, unless the live feed is shown.
void QZ_LayerOnesJonin::showFinalLists() {
    if (!m_pNodeOver || (m_pNodeGoing && m_pNodeGoing->isVisible())) return;
    // The table is built on the first call. Later resets skip this block and just refill the rows
    // below.
    if (!m_pNodeOver->isVisible()) {
        show(m_pNodeOver, true);
        if (m_table) m_table->setDelegate(nullptr);
        m_table = nullptr;
        if (m_pNodeGoing) m_pNodeGoing->removeAllChildrenWithCleanup(true);
        m_pNodeOver->removeAllChildrenWithCleanup(true);
        m_shownRows = 0;
        if (QZ_NodeOnesRpUnit* probe = QZ_NodeOnesRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
        m_table = TableView::create(this, m_pNodeOver->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeOver->addChild(m_table);
    }
    m_rows->removeAllObjects();
    // The lists are read afresh on each call, so a reset picks up names that reached QZ_OnesData
    // in the meantime.
    addNameRows(m_rows, "10000248", texts(ones()->getListSKy()));
    addNameRows(m_rows, "10000249", texts(ones()->getListEarth()));
    reloadKeepingView();
}

void QZ_LayerOnesJonin::reloadKeepingView() {
    // The old count must be saved before it is overwritten, and the new one stored before the
    // reload, because the table asks numberOfCellsInTableView for it. Both counts and the row
    // height go to LiveListView, which needs them to hold the view in place.
    unsigned old = m_shownRows;
    m_shownRows = m_rows->count();
    LiveListView::reloadKeepingView(m_table, old, m_shownRows, m_rowSize.height);
}

// --- table

engine::Size QZ_LayerOnesJonin::cellSizeForTable(TableView*) { return m_rowSize; }

// Returns the count of the last reload and not that of m_rows, so rows added since then stay
// unknown to the table until reloadKeepingView runs.
unsigned QZ_LayerOnesJonin::numberOfCellsInTableView(TableView*) { return m_shownRows; }

TableViewCell* QZ_LayerOnesJonin::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // m_rows can be shorter than m_shownRows between removeAllObjects and the reload. An index
    // past its end gives an empty cell.
    if (idx < m_rows->count())
        if (QZ_NodeOnesRpUnit* row = QZ_NodeOnesRpUnit::create(m_rows->objectAtIndex(idx))) {
            // Puts the row at the middle of its cell: a 600 x 80 row goes to (300, 40).
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            row->setIsPre(true);
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}
