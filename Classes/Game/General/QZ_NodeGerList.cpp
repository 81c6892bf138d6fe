/*
 * Lists the player's generals in a scrolling table, as a full page or as a smaller picker with
 * sort buttons. init chooses the layout, fills m_gers, measures a row, creates the table and ends
 * in onResetWnd, which is also the later refresh: it rebuilds the notices and the array, then
 * either restores the scroll place or sorts. The table asks this object for its row count and
 * cells, which come from m_rowCount and m_gers, so a change of the array has to be followed by a
 * reload of the table. cs_ger_standup sends the chosen general, and a successful reply closes the
 * list.
 */
#include "Game/General/QZ_NodeGerList.h"

#include <algorithm>
#include <functional>

#include "Common/PlatformHelper.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"

using namespace general_view;

// init registers the list for each of these numbers, and the destructor unregisters by target, so
// a number added here needs no change in either place.
const std::vector<uint16_t>& QZ_NodeGerList::replyNumbers() {
    static const std::vector<uint16_t> numbers = {kStandupReply, kLieuStandupReply, kThroughStandupReply};
    return numbers;
}

// The two plain zeros are ints, so this calls the overload of position and type, leaving both
// filters at 0.
QZ_NodeGerList* QZ_NodeGerList::create(int layerType) { return create(layerType, 0, 0); }

// Both filters are read by the kListRankUpCost test in passes; position and type stay 0 here.
QZ_NodeGerList* QZ_NodeGerList::create(int layerType, uint16_t filterTypeID, uint64_t filterUid) {
    auto* list = new QZ_NodeGerList();
    return engine::autoreleasedIfInit(list, list->init(layerType, 0, 0, filterTypeID, filterUid));
}

QZ_NodeGerList* QZ_NodeGerList::create(int layerType, int pos, int type) {
    auto* list = new QZ_NodeGerList();
    return engine::autoreleasedIfInit(list, list->init(layerType, pos, type, 0, 0));
}

QZ_NodeGerList::~QZ_NodeGerList() {
    // The manager's registrations point at this object, so they must go before it does. The test
    // covers a list destroyed after the socket client has gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_gers);
    engine::safeRelease(m_nowShowNode);
    engine::safeRelease(m_scrollsize);
    engine::safeRelease(m_preson);
    engine::safeRelease(m_nodePiece);
    engine::safeRelease(m_pNodeGer);
    engine::safeRelease(m_pGerNumber);
    engine::safeRelease(m_pSelectAllNode);
    engine::safeRelease(m_pGerLevelLabel);
    engine::safeRelease(m_chapterText);
    engine::safeRelease(m_pSelectNode);
    engine::safeRelease(m_pGerStarMenuItem);
    engine::safeRelease(m_pGerRankMenuItem);
    engine::safeRelease(m_pGerLevelMenuItem);
}

bool QZ_NodeGerList::init(int layerType, int pos, int type, uint16_t filterTypeID, uint64_t filterUid) {
    if (!QZ_LayerWindow::init()) return false;
    m_layerType = layerType;
    m_pos = pos;
    m_type = type;
    m_filterTypeID = filterTypeID;
    m_filterUid = filterUid;
    // Created before everything that follows, because reloadArray, sortGer and the cell code use
    // m_gers without a null test.
    engine::assignRetained(m_gers, engine::Array::create());
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_NodeGerList::onServerMsgRecv),
                                                             this);

    bool pickerAlways = layerType == kListLevelUp || layerType == kListRankUp || layerType == kListRankUpCost ||
                        layerType == kListLetter || layerType == kListUnrivaled;
    // For these three lists the type decides: kListEquip with type 0 or 2 opens the picker, with
    // type 1 the full page.
    bool pickerByType = (layerType == kListLineup || layerType == kListEquip || layerType == kListEvolution) &&
                        (type == 0 || type == 2);
    m_pickerForm = pickerAlways || pickerByType;
    QZ_LayoutFile::readInto(this, m_pickerForm ? kListPickerLayout : kListFullLayout, this);
    if (!m_pickerForm) {
        // Makes the button look like the chosen tab: it takes no more taps and shows its selected
        // image. The images are set after disabling, so that this choice is the one that stays.
        if (m_preson) {
            m_preson->setEnabled(false);
            if (m_preson->getNormalImage()) m_preson->getNormalImage()->setVisible(false);
            if (m_preson->getDisabledImage()) m_preson->getDisabledImage()->setVisible(false);
            if (m_preson->getSelectedImage()) m_preson->getSelectedImage()->setVisible(true);
        }
        if (m_nodePiece) m_nodePiece->setVisible(false);
        if (m_pNodeGer) {
            // With a count of 0 the whole node is hidden and its number is left untouched.
            uint32_t pieces = ItemManager::getInstance()->getCanComposGerNum();
            m_pNodeGer->setVisible(pieces != 0);
            if (pieces && m_pGerNumber) m_pGerNumber->setString(std::to_string(pieces));
        }
    }

    reloadArray();
    // A throwaway row made just to learn the row size; it is not added to the tree. It comes
    // before the table because cellSizeForTable answers with m_rowSize.
    if (QZ_NodeGerUnit* probe = QZ_NodeGerUnit::create(kProbeUid, false)) m_rowSize = probe->getCellSize();

    if (m_scrollsize) {
        // The node is fitted first, since the table's view takes its content size from it.
        PlatformHelper::convertScollerViewSuitable(m_scrollsize);
        // The table has this object as its data source, so the row count and row size must be
        // ready by now. m_table is a plain pointer: the table is owned by m_scrollsize as its
        // child, which is why the destructor does not release it.
        m_table = TableView::create(this, m_scrollsize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_scrollsize->addChild(m_table);
        m_table->setTouchEnabled(true);
    } else {
        engine::log("QZ_NodeGerList: no scrollsize in the layout");
    }
    if (!m_pickerForm && m_nowShowNode) m_nowShowNode->setString(std::to_string(m_gers->count()));
    // The first fill goes through the same path as a later refresh, so notices, sorting and the
    // tutorial step are handled in one place.
    onResetWnd();
    return true;
}

// ---------------------------------------------------------------- the filtered array

bool QZ_NodeGerList::inTeamOf(GerData* ger) const {
    // The unrivaled list has a line-up of its own, so membership of the normal team is not marked
    // on its rows.
    return m_layerType != kListUnrivaled && QZ_TeamData::getInstance()->checkInTeam(ger);
}

// Tells whether an owned general belongs in this list. It serves the lists other than
// kListUnrivaled, whose test is in reloadArray; layer types without a case take every general.
bool QZ_NodeGerList::passes(GerData* ger) const {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    uint16_t type = ger->getGerTypeID();
    switch (m_layerType) {
        case kListRankUpCost:
            // Keeps generals of the filter's type, except the one with the filter's uid and those
            // standing in the team.
            return type == m_filterTypeID && ger->getGerID() != m_filterUid && !team->checkInTeam(ger);
        case kListLetter: {
            GerTemplete* t = gers->getGerTempleteByID(type);
            // Needs a star of at least 4 and both letter values set; a general without a template
            // is left out.
            return t && t->getGerStar() > 3 && t->getGerLetter() != 0 && t->getGerLetter2() != 0;
        }
        case kListEvolution: return type == EvolutionManager::getInstance()->getSelectedTypeID();
        case kListLineup:
        case kListEquip: {
            EvolutionManager* evolution = EvolutionManager::getInstance();
            for (int i = 0; i < QZ_TeamData::kPositions; ++i) {
                // Position m_pos is not compared: with m_pos 2 a candidate is tested against the
                // generals at 0, 1, 3 and so on. One conflict is enough to drop the candidate.
                if (i == m_pos) continue;
                GerData* other = team->m_pTeamPos[i].getGer();
                if (other && evolution->GerConflict(type, other->getGerTypeID())) return false;
            }
            // From position 6 upwards the main positions alone decide, and the lieutenants are not
            // looked at.
            if (m_pos > 5) return true;
            for (int i = 0; i < QZ_TeamData::kUsedLieutenants; ++i) {
                if (i == m_pos) continue;
                LieutenantData* li = team->getLieutenantData(i);
                // A lieutenant slot without data and one without a general both count as no
                // conflict.
                GerData* other = li ? li->getGer() : nullptr;
                if (other && evolution->GerConflict(type, other->getGerTypeID())) return false;
            }
            return true;
        }
        default: return true;
    }
}

// The unrivaled test needs the types of the generals its lists name: looked up once per fill.
void QZ_NodeGerList::reloadArray() {
    m_gers->removeAllObjects();
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    if (m_layerType == kListUnrivaled) {
        std::unordered_map<uint64_t, uint16_t> typeOf;
        for (engine::Ref* r : *owned) typeOf.emplace(static_cast<GerData*>(r)->getGerID(), static_cast<GerData*>(r)->getGerTypeID());
        auto typeOfUid = [&typeOf](uint64_t uid) -> uint16_t {
            auto it = typeOf.find(uid);
            // A uid that is not among the owned generals gives type 0.
            return it == typeOf.end() ? 0 : it->second;
        };
        QZ_UnrivaledManager* mode = QZ_UnrivaledManager::getInstance();
        EvolutionManager* evolution = EvolutionManager::getInstance();
        for (engine::Ref* r : *owned) {
            auto* ger = static_cast<GerData*>(r);
            uint64_t uid = ger->getGerID();
            uint16_t type = ger->getGerTypeID();
            // Rank 20 is the lowest that enters: 19 fails and 20 passes.
            bool ok = ger->getGerQuallity() > 19;
            // The two blocked lists differ in reach: an entry here bars the general itself and
            // those whose type conflicts with it, while an entry of the next list bars just that
            // one uid.
            for (uint64_t blocked : mode->getBlockedKindList())
                if (ok && (blocked == uid || evolution->GerConflict(type, typeOfUid(blocked)))) ok = false;
            for (uint64_t blocked : mode->getBlockedGerList())
                if (ok && blocked == uid) ok = false;
            // A general with a state of its own is out, whether fighting or not. A fighting one
            // also bars others of the same type and of conflicting types; one that is not fighting
            // bars nobody else.
            for (const GerState& s : mode->getGerStates()) {
                if (!ok) break;
                uint16_t stateType = typeOfUid(s.uid);
                if (s.uid == uid || (s.fighting && stateType == type) ||
                    (s.fighting && evolution->GerConflict(type, stateType)))
                    ok = false;
            }
            if (ok) m_gers->addObject(ger);
        }
    } else {
        for (engine::Ref* r : *owned)
            if (passes(static_cast<GerData*>(r))) m_gers->addObject(r);
    }
    // Taken here, right after the fill, so that the count given to the table matches the array.
    m_rowCount = m_gers->count();
}

// Keys packed once per general: line-up (bit 57), busy (bit 56), then the order's star (8 bits),
// and the 16-bit rank, level and type id in the order's sequence.
void QZ_NodeGerList::sortGer(int order) {
    // With no general or a single one there is nothing to order.
    if (m_gers->count() <= 1) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_DataWanted* wanted = QZ_DataWanted::getInstance();
    m_sortKeys.clear();
    m_sortKeys.reserve(m_gers->count());
    for (engine::Ref* r : *m_gers) {
        auto* ger = static_cast<GerData*>(r);
        GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
        // Without a template the star counts as 0, so such a general comes after the others of its
        // group in star order.
        uint64_t star = t ? t->getGerStar() : 0;
        uint64_t rank = ger->getGerQuallity(), level = ger->getGerLevel(), type = ger->getGerTypeID();
        uint64_t key = (team->checkInTeam(ger) ? 1ull << 57 : 0) | (wanted->checkGerIsWorking(ger->getGerID()) ? 1ull << 56 : 0);
        // The first field of an order outweighs those after it. By rank, rank 10 with 3 stars
        // gives 10 << 40 | 3 << 32 and goes before rank 9 with 5 stars; by star the second goes
        // first. The shifts leave 16 bits each for rank, level and type, and 8 for the star, so
        // the fields do not run into each other or into bits 56 and 57.
        switch (order) {
            case kSortRank: key |= rank << 40 | star << 32 | level << 16 | type; break;
            case kSortLevel: key |= level << 40 | star << 32 | rank << 16 | type; break;
            default: key |= star << 48 | rank << 32 | level << 16 | type; break;
        }
        m_sortKeys.emplace_back(key, ger);
    }
    // Highest key first, so team members lead, then the busy generals, then the rest. Equal keys
    // mean the same rank, level and type, and std::sort promises no order among those.
    std::sort(m_sortKeys.begin(), m_sortKeys.end(),
              [](const std::pair<uint64_t, GerData*>& a, const std::pair<uint64_t, GerData*>& b) { return a.first > b.first; });
    // Emptying the array drops its references, so each general is held by an extra one until it
    // has been added again.
    for (const auto& k : m_sortKeys) k.second->retain();
    m_gers->removeAllObjects();
    for (const auto& k : m_sortKeys) {
        m_gers->addObject(k.second);
        k.second->release();
    }
}

// ---------------------------------------------------------------- refresh

int QZ_NodeGerList::noticeValueOf(uint64_t uid) const {
    // A general without a notice gives 0.
    auto it = m_noticeValues.find(uid);
    return it == m_noticeValues.end() ? 0 : it->second;
}

void QZ_NodeGerList::onResetWnd() {
    // Rebuilt on every refresh so that marks already dealt with disappear. Notices exist for the
    // main and the letter list; for the others the map stays empty.
    m_notices.clear();
    if (m_layerType == kListMain) m_notices = NodeNotice::MainNodeNotice(kNoticeTypeGer);
    if (m_layerType == kListLetter) m_notices = NodeNotice::MainNodeNotice(kNoticeTypeLetter);
    m_noticeValues.clear();
    for (const NoticeVecType& n : m_notices) {
        const uint8_t* f = n.flags.flag;
        // Rank counts 1 and level 2, so both together give 3. The letter flag replaces that sum
        // with 4 instead of adding to it.
        int value = (f[GerNoticeFlags::kRank] ? 1 : 0) + (f[GerNoticeFlags::kLevel] ? 2 : 0);
        if (f[GerNoticeFlags::kLetter]) value = 4;
        m_noticeValues.emplace(n.uid, value);
    }

    QZ_LayerWindow::onResetWnd();
    reloadArray();
    // The count of the last refresh is saved before it is overwritten, because restoreOffset needs
    // it to know how many rows were lost.
    unsigned previous = m_lastRowCount;
    m_lastRowCount = m_rowCount;

    // A picker that sorts below reloads the table itself (and so goes to its top).
    bool sortsAfter = m_pickerForm && m_pSelectNode && m_layerType != kListUnrivaled;
    if (m_table && !sortsAfter) restoreOffset(previous);

    if (!m_pickerForm) {
        if (m_nowShowNode) m_nowShowNode->setString(std::to_string(m_rowCount));
    } else if (m_pSelectNode) {
        // The unrivaled list hides the sort buttons and keeps the order of the owned array.
        if (m_layerType == kListUnrivaled) {
            m_pSelectNode->setVisible(false);
        } else {
            m_pSelectNode->setVisible(true);
            for (engine::MenuItemSprite* item : {m_pGerStarMenuItem, m_pGerRankMenuItem, m_pGerLevelMenuItem})
                if (item) item->setZoomOnTouchDown(false);
            // Calls the star button's handler, so each refresh returns a picker to star order with
            // that button lit, even if rank or level was chosen before. The same call reloads the
            // table.
            onGerStarClick(nullptr);
        }
    }
    if (m_chapterText) m_chapterText->setVisible(m_layerType == kListUnrivaled);

    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The step is only flagged as needing to open, and not while a tutorial is already open.
    if (tutorial->getCurTypeID(tutorial->getTutorialTpye()) == kTutorialStepList && !tutorial->getIsOpen())
        tutorial->setIsNeedOpen(true);
    if (m_pSelectAllNode) m_pSelectAllNode->setVisible(false);
}

// Without a saved offset the table only reloads (to its top). With one, the reload (to the top) is
// not saved, then the offset comes back, moved down by the rows lost since the last refresh, kept
// between the top the reload went to and the view's last offset (0): the table does not show rows
// past its end. The offset set is saved as the place.
void QZ_NodeGerList::restoreOffset(unsigned previousCount) {
    // kNoOffset in x is a marker that no place is saved, not a real offset.
    if (m_savedOffset.x == kNoOffset) {
        m_table->reloadData();
        return;
    }
    // Without the flag the scroll event of the reload would overwrite m_savedOffset just before it
    // is read.
    m_reloading = true;
    m_table->reloadData();
    m_reloading = false;
    engine::Point offset = m_savedOffset;
    // With a view 500 high and rows of 100, 20 rows have their top at -1500. A saved -1200 lies 3
    // rows below it; when 18 rows remain the top is -1300 and the offset becomes -1000, again 3
    // rows below. The test also keeps the unsigned subtraction from wrapping when rows were added.
    if (m_rowCount < previousCount) offset.y += static_cast<float>(previousCount - m_rowCount) * m_rowSize.height;
    float top = m_table->getContentOffset().y;
    // With fewer rows than fit, the top lies above 0: 3 rows of 100 in a view of 500 put it at
    // 200. The larger value then makes both limits equal, so a short list stays at its top.
    float bottom = std::max(m_table->maxContainerOffset().y, top);
    if (offset.y < top)
        offset.y = top;
    else if (offset.y > bottom)
        offset.y = bottom;
    m_table->setContentOffset(offset, false);  // saved again by the did-scroll
}

void QZ_NodeGerList::scrollViewDidScroll(engine::ScrollView*) {
    if (m_table && !m_reloading) m_savedOffset = m_table->getContentOffset();
}

// ---------------------------------------------------------------- table

engine::Size QZ_NodeGerList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_NodeGerList::numberOfCellsInTableView(TableView*) {
    // The main list has one extra row at the top, the sale row: 12 generals make 13 rows.
    return m_rowCount + (m_layerType == kListMain ? 1 : 0);
}

TableViewCell* QZ_NodeGerList::tableCellAtIndex(TableView* table, unsigned idx) {
    // A reused cell can hold a general's row, the sale row or nothing, so the type of its first
    // child decides below whether its content can stay.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    float width = m_scrollsize ? m_scrollsize->getContentSize().width : m_rowSize.width;
    engine::Point middle(width * 0.5f, m_rowSize.height * 0.5f);
    engine::Node* first = cell->getChildrenCount() ? static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)) : nullptr;
    if (m_layerType == kListMain && idx == 0) {
        // The cast also gives null for an empty cell, so a new cell and one holding a general's
        // row are both filled afresh.
        if (!dynamic_cast<QZ_NodeDivideUnit*>(first)) {
            cell->removeAllChildren();
            if (QZ_NodeDivideUnit* sale = QZ_NodeDivideUnit::create(this)) {
                // Its layout is drawn from its lower left corner: centred by the layout's size.
                engine::Node* root = sale->getChildrenCount() ? static_cast<engine::Node*>(sale->getChildren()->objectAtIndex(0)) : nullptr;
                engine::Size size = root ? root->getContentSize() : engine::Size();
                sale->setPosition(middle.x - size.width * 0.5f, middle.y - size.height * 0.5f);
                cell->addChild(sale);
            }
        }
        return cell;
    }
    // Undoes the shift of the sale row: in the main list row 1 shows general 0.
    unsigned index = m_layerType == kListMain ? idx - 1 : idx;
    // A row beyond the array gets an empty cell, so objectAtIndex is not asked for an element that
    // does not exist.
    if (index >= m_gers->count()) {
        cell->removeAllChildren();
        return cell;
    }
    engine::log("table index %d", static_cast<int>(index));
    auto* ger = static_cast<GerData*>(m_gers->objectAtIndex(index));
    bool inTeam = inTeamOf(ger);
    QZ_NodeGerUnit* row = dynamic_cast<QZ_NodeGerUnit*>(first);
    // A row that is already there is given the new general, which spares building its layout again
    // while scrolling.
    if (row) {
        row->reSetData(ger, inTeam);
    } else {
        cell->removeAllChildren();
        row = QZ_NodeGerUnit::create(ger, inTeam);
        if (!row) return cell;
        row->setPosition(middle);
        cell->addChild(row, 0, kRowTag);
    }
    // Set for reused rows too; otherwise a row would keep the notice of the general it showed
    // before.
    row->setUnitType(m_layerType);
    row->setGerNotice(noticeValueOf(ger->getGerID()));
    return cell;
}

// ---------------------------------------------------------------- requests and replies

void QZ_NodeGerList::cs_ger_standup(unsigned long long uid) {
    QZ_Message::sharedQZ_Message()->showMessage(kStandupWaitText, kStandupWaitSeconds);
    // The type picks the request: 0 is the main line-up, 3 the unrivaled one, and other values go
    // to the lieutenants. The two team requests count positions from 1 and the unrivaled one takes
    // m_pos as it is, so position 2 is sent as 3, 3 and 2 respectively.
    if (m_type == 0)
        QZ_TeamData::getInstance()->cs_ger_standup(static_cast<unsigned char>(m_pos + 1), uid);
    else if (m_type == 3)
        QZ_UnrivaledManager::getInstance()->cs_through_ger_standup(uid, static_cast<uint8_t>(m_pos));
    else
        QZ_TeamData::getInstance()->cs_ger_lieu_standup(static_cast<unsigned char>(m_pos + 1), uid);
}

// 10408 (main line-up), 10453 (lieutenants) and 15709 (unrivaled line-up): u8 result (1: the
// general stood up), then what the line-up data and the unrivaled mode read. Result 1 closes the
// list: it leaves the tree now and is destroyed after the frame, once the dispatch has finished.
void QZ_NodeGerList::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    // The three replies begin with the same result byte, so the number is read but needs no test.
    ReplyReader reader(b);
    uint8_t result = 0;
    // A reply without a readable result, like a result other than 1, leaves the list open for
    // another choice.
    if (!reader.u8(result)) return;
    if (result == 1) closeList();
}

void QZ_NodeGerList::closeList() {
    // Popping takes the list out of the tree, which may drop the last other reference; the scope
    // keeps it alive until this method ends. Timers are stopped first so that none fires on a list
    // that has left the tree.
    engine::RetainScope keep(this);
    unscheduleAllSelectors();
    popLayer(true);
}

// ---------------------------------------------------------------- buttons

void QZ_NodeGerList::onSoldClick(engine::Ref*) {
    if (QZ_LayerGerSell* sell = QZ_LayerGerSell::create()) pushLayer(sell, true);
}

void QZ_NodeGerList::OnClickUnion(engine::Ref*) {
    // Forgets the saved place, so a later refresh of this list starts at the top.
    m_savedOffset = engine::Point(kNoOffset, 0.0f);
    if (QZ_LayerGerUnion* fragments = QZ_LayerGerUnion::create()) replaceLayer(fragments, false);
}

void QZ_NodeGerList::onListCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

// Lights the chosen button and puts out the other two, skipping buttons the layout lacks. The
// reload comes after sorting because the visible cells still show the old order.
void QZ_NodeGerList::sortBy(int order, engine::MenuItemSprite* chosen) {
    for (engine::MenuItemSprite* item : {m_pGerStarMenuItem, m_pGerRankMenuItem, m_pGerLevelMenuItem}) {
        if (!item) continue;
        if (item == chosen)
            item->selected();
        else
            item->unselected();
    }
    sortGer(order);
    if (m_table) m_table->reloadData();
}

void QZ_NodeGerList::onGerStarClick(engine::Ref*) { sortBy(kSortStar, m_pGerStarMenuItem); }
void QZ_NodeGerList::onGerRankClick(engine::Ref*) { sortBy(kSortRank, m_pGerRankMenuItem); }
void QZ_NodeGerList::onGerLevelClick(engine::Ref*) { sortBy(kSortLevel, m_pGerLevelMenuItem); }

// ---------------------------------------------------------------- binding

engine::Node* QZ_NodeGerList::getMember(const std::string& name) const {
    struct Entry {
        const char* name;
        engine::Node* node;
    };
    // Built on each call so that it holds the present pointers; a static table would keep those of
    // the first call. Null means either an unknown name or a node that this layout does not have.
    const Entry entries[] = {
        {"now_show_node", m_nowShowNode}, {"scrollsize", m_scrollsize}, {"Preson", m_preson},
        {"nodePiece", m_nodePiece}, {"m_pNodeGer", m_pNodeGer}, {"m_pGerNumber", m_pGerNumber},
        {"m_pSelectAllNode", m_pSelectAllNode}, {"m_pGerLevelLabel", m_pGerLevelLabel},
        {"chapterText", m_chapterText}, {"m_pSelectNode", m_pSelectNode},
        {"m_pGerStarMenuItem", m_pGerStarMenuItem}, {"m_pGerRankMenuItem", m_pGerRankMenuItem},
        {"m_pGerLevelMenuItem", m_pGerLevelMenuItem},
    };
    for (const Entry& e : entries)
        if (name == e.name) return e.node;
    return nullptr;
}

bool QZ_NodeGerList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    // The names are those in the layout files and must match them exactly, such as "Preson" for
    // m_preson. The picker and the full page can each lack some of them, which is why the members
    // are tested for null before use.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("now_show_node", engine::LabelTTF*, m_nowShowNode);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_scrollsize);
    QZ_BIND_MEMBER("Preson", engine::MenuItemSprite*, m_preson);
    QZ_BIND_MEMBER("nodePiece", engine::Node*, m_nodePiece);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    QZ_BIND_MEMBER("m_pGerNumber", engine::LabelTTF*, m_pGerNumber);
    QZ_BIND_MEMBER("m_pSelectAllNode", engine::Node*, m_pSelectAllNode);
    QZ_BIND_MEMBER("m_pGerLevelLabel", engine::LabelTTF*, m_pGerLevelLabel);
    QZ_BIND_MEMBER("chapterText", engine::Node*, m_chapterText);
    QZ_BIND_MEMBER("m_pSelectNode", engine::Node*, m_pSelectNode);
    QZ_BIND_MEMBER("m_pGerStarMenuItem", engine::MenuItemSprite*, m_pGerStarMenuItem);
    QZ_BIND_MEMBER("m_pGerRankMenuItem", engine::MenuItemSprite*, m_pGerRankMenuItem);
    QZ_BIND_MEMBER("m_pGerLevelMenuItem", engine::MenuItemSprite*, m_pGerLevelMenuItem);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGerList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onLevelUpClicked", QZ_NodeGerList::onLevelUpClicked);
    QZ_BIND_MENU("onQualityUpClicked", QZ_NodeGerList::onQualityUpClicked);
    QZ_BIND_MENU("onSoldClick", QZ_NodeGerList::onSoldClick);
    QZ_BIND_MENU("OnClickUnion", QZ_NodeGerList::OnClickUnion);
    QZ_BIND_MENU("onGerStarClick", QZ_NodeGerList::onGerStarClick);
    QZ_BIND_MENU("onGerRankClick", QZ_NodeGerList::onGerRankClick);
    QZ_BIND_MENU("onGerLevelClick", QZ_NodeGerList::onGerLevelClick);
    return nullptr;
}

// The close button is a control whose handler also takes an event value, so it is resolved here
// and not among the menu items.
engine::SEL_ControlHandler QZ_NodeGerList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onListCloseClick", QZ_NodeGerList::onListCloseClick);
    return nullptr;
}
