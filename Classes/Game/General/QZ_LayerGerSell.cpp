/*
 * Lists the generals that may be sold, lets the player mark them one at a time or by star, and
 * hands the sale to the general manager. The mark sits on the general itself, while m_selected
 * only counts marks, so code that changes one has to change the other. init clears old marks,
 * fills m_sellList and then builds the table over it, list index for cell index. A commit reaches
 * cs_ger_sell directly or through a confirmation box; the reply rebuilds the list before rewards
 * or a refusal are shown.
 */
#include "Game/General/QZ_LayerGerSell.h"

#include <string>

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemType.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Gives 0 when the type has no template, which matches neither of the stars 3 and 4 that the bulk
// buttons pass, so such a general is left out of bulk marking.
int starOf(const GerData* ger) {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
    return t ? t->getGerStar() : 0;
}

bool bulkKind(const GerData* ger, uint8_t star) {
    return starOf(ger) == star && ger->getGerLevel() == 1 && ger->getGerQuallity() == 0;
}

// 1 + 2 + 4 = 7. It has to follow the reads in onServerMsgRecv, since the reward count is limited
// by the bytes left: with 14 bytes left, a count of 5 comes down to 2.
constexpr uint32_t kRewardBytes = 7;  // u8 type, u16 value id, u32 number
}  // namespace

QZ_LayerGerSell* QZ_LayerGerSell::create() {
    QZ_LayerGerSell* screen = new QZ_LayerGerSell();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGerSell::~QZ_LayerGerSell() {
    // The registration made in init must not outlive the screen. isAlive is asked first so that
    // the manager is not called once the socket client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_sellList);
    engine::safeRelease(m_pText_ger);
    engine::safeRelease(m_pScrollSize);
    engine::safeRelease(m_pSelectAllNode);
    engine::safeRelease(m_pSelectThreeStarMenu);
    engine::safeRelease(m_pSelectFourStarMenu);
    engine::safeRelease(m_pThreeStarLabel);
    engine::safeRelease(m_pFourStarLabel);
    engine::safeRelease(m_pAutoSelectMenu);
}

bool QZ_LayerGerSell::init() {
    if (!QZ_LayerWindow::init()) return false;
    SocketManager::getInstance()->registerResponseObject(
        general_ids::kGerSellReply, callfuncND_selector(QZ_LayerGerSell::onServerMsgRecv), this);
    // Marks live on the generals and can outlast an earlier screen, so they are cleared here to
    // agree with m_selected, which starts at 0.
    QZ_GerManager::getInstance()->clearGerForSell();
    engine::assignRetained(m_sellList, engine::Array::create());
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (QZ_NodeGerUnit* probe = QZ_NodeGerUnit::create(UINT64_MAX, false)) m_cellSize = probe->getCellSize();
    showCount();
    reloadArray();
    if (m_pScrollSize) {
        PlatformHelper::convertScollerViewSuitable(m_pScrollSize);
        m_table = TableView::create(this, m_pScrollSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScrollSize->addChild(m_table);
        m_table->reloadData();
        m_table->setTouchEnabled(true);
    }
    initSelectMenu();
    return true;
}

void QZ_LayerGerSell::showCount() {
    if (m_pText_ger) m_pText_ger->setString(std::to_string(m_selected));
}

void QZ_LayerGerSell::reloadArray() {
    m_sellList->removeAllObjects();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    // Counts down in an unsigned index without wrapping: with 3 generals the body sees 2, 1 and 0,
    // and a null array gives no turns.
    for (unsigned i = owned ? owned->count() : 0; i-- > 0;) {
        auto* ger = dynamic_cast<GerData*>(owned->objectAtIndex(i));
        if (!ger) break;
        if (!team->checkInTeam(ger)) m_sellList->addObject(ger);
    }
}

// Chooses between two sets of buttons by role level: below the compose limit the automatic button,
// from the limit on the node that opens the star choices. A level equal to the limit gets the
// second set.
void QZ_LayerGerSell::initSelectMenu() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() < role->getGerdeComposeLimit()) {
        show(m_pSelectAllNode, false);
        show(m_pAutoSelectMenu, true);
        return;
    }
    show(m_pSelectAllNode, true);
    // The star choices start hidden to match m_bulkOpen, which starts false;
    // onSelectAllMenuClicked relies on that agreement.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pSelectThreeStarMenu, m_pSelectFourStarMenu,
                                                                m_pThreeStarLabel, m_pFourStarLabel, m_pAutoSelectMenu})
        show(n, false);
}

// ---------------------------------------------------------------- marks

void QZ_LayerGerSell::addToSell(long long uid) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(static_cast<unsigned long long>(uid));
    // An unknown id or a general already marked changes nothing, so a repeated call cannot count
    // one general twice.
    if (!ger || ger->getReadyForSold()) return;
    ger->setReadyForSold(true);
    ++m_selected;
    showCount();
}

void QZ_LayerGerSell::removeFromSell(long long uid) {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(static_cast<unsigned long long>(uid));
    if (!ger || !ger->getReadyForSold()) return;
    ger->setReadyForSold(false);
    --m_selected;
    showCount();
}

// Also true when no listed general matches; selectByStar then finds nothing to change, so the
// empty case needs no test there.
bool QZ_LayerGerSell::checkItemFlag(uint8_t star) const {
    for (engine::Ref* r : *m_sellList) {
        auto* ger = static_cast<GerData*>(r);
        if (bulkKind(ger, star) && !ger->getReadyForSold()) return false;
    }
    return true;
}

void QZ_LayerGerSell::selectByStar(uint8_t star) {
    // Taken once before the loop, because the loop changes the very marks it is computed from.
    const bool allMarked = checkItemFlag(star);
    for (unsigned i = 0; i < m_sellList->count(); ++i) {
        auto* ger = static_cast<GerData*>(m_sellList->objectAtIndex(i));
        // Only marks equal to allMarked are flipped. With three matching generals, one of them
        // marked, allMarked is false, the other two are marked and the count rises by 2; the next
        // call finds all three marked, clears them and takes 3 off.
        if (!bulkKind(ger, star) || ger->getReadyForSold() != allMarked) continue;
        ger->setReadyForSold(!allMarked);
        m_selected += allMarked ? -1 : 1;
        // A row without a live cell is skipped here and gets its look from tableCellAtIndex when
        // it comes into view.
        TableViewCell* cell = m_table ? m_table->cellAtIndex(i) : nullptr;
        if (auto* row = cell ? dynamic_cast<QZ_NodeGerUnit*>(cell->getChildByTag(kRowTag)) : nullptr) row->changeSel();
    }
    showCount();
}

void QZ_LayerGerSell::onSelectThreeStarClicked(engine::Ref* sender) {
    selectByStar(3);
    onSelectAllMenuClicked(sender);
}

void QZ_LayerGerSell::onSelectFourStarClicked(engine::Ref* sender) {
    selectByStar(4);
    onSelectAllMenuClicked(sender);
}

void QZ_LayerGerSell::onAutoClicked(engine::Ref*) { selectByStar(3); }

void QZ_LayerGerSell::onSelectAllMenuClicked(engine::Ref*) {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pSelectThreeStarMenu, m_pSelectFourStarMenu,
                                                                m_pThreeStarLabel, m_pFourStarLabel})
        show(n, !m_bulkOpen);
    // Flipped after the loop, which shows the nodes by the old value; flipping first would leave
    // them hidden on the first tap.
    m_bulkOpen = !m_bulkOpen;
}

// ---------------------------------------------------------------- sale

void QZ_LayerGerSell::onCommitClicked(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (m_selected < 1) {
        message->showMessage(text("10000160"));
        return;
    }
    int marked = 0, starred = 0, letters = 0;
    for (engine::Ref* r : *m_sellList) {
        auto* ger = static_cast<GerData*>(r);
        if (!ger->getReadyForSold()) continue;
        ++marked;
        if (QZ_StarGerManager::getInstance()->isGerStar(ger->getGerID())) ++starred;
        if (ger->getGerLetterLevel() != 0) ++letters;
    }
    // A letter level outranks a star in the choice of text, and the singular text depends on all
    // marked generals, not on the starred ones: 3 marked with 1 starred gives 70000145, 1 marked
    // and starred gives 70000144. With neither, the sale goes out without asking.
    const char* body = letters ? "70000189" : starred ? (marked == 1 ? "70000144" : "70000145") : nullptr;
    if (!body) {
        cs_ger_sell();
        return;
    }
    message->showMessage(text("70000143"), text(body), text("70000143"), text("10000003"), this,
                         menu_selector(QZ_LayerGerSell::onSellConfirmed), nullptr);
}

void QZ_LayerGerSell::onSellConfirmed(engine::Ref*) { cs_ger_sell(); }

// The wait box stays up until onServerMsgRecv removes it or kWaitSeconds runs out. No ids are
// passed: the manager finds the generals by their sell marks.
void QZ_LayerGerSell::cs_ger_sell() {
    QZ_Message::sharedQZ_Message()->showMessage(text("10000161"), kWaitSeconds);
    QZ_GerManager::getInstance()->cs_ger_sell();
}

// Zeroes the count without touching the marks, so it is right only after the manager has dealt
// with the reply. reloadArray comes before reloadData because the table reads its rows from
// m_sellList.
void QZ_LayerGerSell::rebuild() {
    m_selected = 0;
    reloadArray();
    if (m_table) m_table->reloadData();
    showCount();
}

// 10415: u8 result; 1: u16 count, count x (u8 type, u16 value id, u32 number) rewards, the count
// bounded by the bytes left. Every result rebuilds the list (the manager has removed the sold
// generals or cleared the marks); refusals 2 to 5 and 11 are told in a box.
void QZ_LayerGerSell::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    uint8_t result = 0;
    r.u8(result);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    rebuild();
    if (result == 1) {
        engine::Array* rewards = engine::Array::create();
        uint16_t count = 0;
        r.u16(count);
        const uint32_t n = r.bounded(count, kRewardBytes);
        for (uint32_t i = 0; i < n; ++i) {
            uint8_t type = 0;
            uint16_t id = 0;
            uint32_t amount = 0;
            r.u8(type);
            r.u16(id);
            // The number is the last field of an entry, so testing this read is enough to keep a
            // cut entry out of the popup.
            if (!r.u32(amount)) break;
            rewards->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(amount));
        }
        if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0)) pushLayer(popup, false);
        return;
    }
    const char* body = result == 2 ? "50000101" : result == 3 ? "50000102" : result == 4 ? "50000103"
                     : result == 5 ? "50000104" : result == 11 ? "70000056" : nullptr;
    if (body) message->showMessage(text("10000162"), text(body), text("10000014"));
}

void QZ_LayerGerSell::onBackClicked(engine::Ref*) { popLayer(true); }

// ---------------------------------------------------------------- table

engine::Size QZ_LayerGerSell::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGerSell::numberOfCellsInTableView(TableView*) { return m_sellList->count(); }

// A reused cell lets its old row go first, so that each cell holds one row.
TableViewCell* QZ_LayerGerSell::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    cell->removeChildByTag(kRowTag);
    if (idx >= m_sellList->count()) return cell;
    auto* ger = static_cast<GerData*>(m_sellList->objectAtIndex(idx));
    QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(ger, false);
    if (!row) return cell;
    row->setPosition(table->getViewSize().width * 0.5f, m_cellSize.height * 0.5f);
    row->setUnitType(kSellRowType);
    cell->addChild(row, 0, kRowTag);
    // The row is built anew each time, so a mark set while it was out of view has to be shown
    // again here.
    if (ger->getReadyForSold()) row->changeSel();
    return cell;
}

// ---------------------------------------------------------------- binding

bool QZ_LayerGerSell::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pText_ger", engine::LabelTTF*, m_pText_ger);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_pScrollSize);
    QZ_BIND_MEMBER("m_pSelectAllNode", engine::Node*, m_pSelectAllNode);
    QZ_BIND_MEMBER("m_pSelectThreeStarMenu", engine::Menu*, m_pSelectThreeStarMenu);
    QZ_BIND_MEMBER("m_pSelectFourStarMenu", engine::Menu*, m_pSelectFourStarMenu);
    QZ_BIND_MEMBER("m_pThreeStarLabel", engine::LabelTTF*, m_pThreeStarLabel);
    QZ_BIND_MEMBER("m_pFourStarLabel", engine::LabelTTF*, m_pFourStarLabel);
    QZ_BIND_MEMBER("m_pAutoSelectMenu", engine::Menu*, m_pAutoSelectMenu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerSell::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onBackClicked", QZ_LayerGerSell::onBackClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerGerSell::onCommitClicked);
    QZ_BIND_MENU("onAutoClicked", QZ_LayerGerSell::onAutoClicked);
    QZ_BIND_MENU("onSelectThreeStarClicked", QZ_LayerGerSell::onSelectThreeStarClicked);
    QZ_BIND_MENU("onSelectFourStarClicked", QZ_LayerGerSell::onSelectFourStarClicked);
    QZ_BIND_MENU("onSelectAllMenuClicked", QZ_LayerGerSell::onSelectAllMenuClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerSell::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
