/*
 * Shows the entries of ExploreManager as a vertical table and turns its replies into popups. The
 * manager owns the data; this screen caches only the row count and the cell size, which the table
 * asks for through the data source methods. A refresh therefore has to renew the count before it
 * reloads the table. A buy-back reply shows what was gained and requests the information again,
 * and the reply to that marks the screen dirty.
 */
#include "Game/Campaign/QZ_LayerExplore.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_LayerExploreHelp.h"
#include "Game/Campaign/QZ_NodeExploreUnit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"

using CampaignText::show;

namespace {
ExploreManager* explore() { return ExploreManager::getInstance(); }
}  // namespace

QZ_LayerExplore* QZ_LayerExplore::create() {
    auto* screen = new QZ_LayerExplore();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Listening starts here and ends with unlistenAll in the destructor, since each entry points at
// this object.
QZ_LayerExplore::QZ_LayerExplore() {
    for (uint16_t number : {ExploreManager::kBuyBackReply, ExploreManager::kBuyBackInfoReply,
                            ExploreManager::kOfflineRewardReply})
        CampaignWire::listen(this, number, callfuncND_selector(QZ_LayerExplore::onServerMsgRecv));
}

QZ_LayerExplore::~QZ_LayerExplore() {
    CampaignWire::unlistenAll(this);
    // m_table is not in this list because it is a child of m_pScroll, which holds it.
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{m_pBackground, m_pScroll, m_pNodeRoot, m_pNoExplore, m_pDetailBtn})
        engine::safeRelease(n);
}

bool QZ_LayerExplore::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // This unit is created only to be measured and is never added to the screen. Size and row
    // count are both set before the table exists, so they are ready whenever it asks.
    if (QZ_NodeExploreUnit* probe = QZ_NodeExploreUnit::create()) m_cellSize = probe->getSize();
    m_rowCount = explore()->getDataLength();
    if (m_pScroll) {
        // Runs before the table is created, so the content size read on the next line includes any
        // change made by this call.
        PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pBackground);
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerExplore::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("background", engine::Node*, m_pBackground);
    QZ_BIND_MEMBER("scroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pNodeRoot", engine::Node*, m_pNodeRoot);
    QZ_BIND_MEMBER("m_pNoExplore", engine::Node*, m_pNoExplore);
    QZ_BIND_MEMBER("m_pDetailBtn", engine::Node*, m_pDetailBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExplore::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClick", QZ_LayerExplore::onDetailClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerExplore::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExplore::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// numberOfCellsInTableView returns the cached m_rowCount, so it is read anew before reloadData;
// the other order would lay out the old number of rows. Showing m_pNodeRoot undoes the hiding done
// by onDetailClick.
void QZ_LayerExplore::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_rowCount = explore()->getDataLength();
    if (m_table) m_table->reloadData();
    show(m_pNoExplore, m_rowCount == 0);
    show(m_pNodeRoot, true);
}

void QZ_LayerExplore::onDetailClick(engine::Ref*) {
    if (QZ_LayerExploreHelp* help = QZ_LayerExploreHelp::create()) pushLayer(help, false);
    // The list stays hidden under the help until onResetWnd runs again.
    show(m_pNodeRoot, false);
}

void QZ_LayerExplore::onCloseClick(engine::Ref*) { popLayer(false); }

engine::Size QZ_LayerExplore::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerExplore::numberOfCellsInTableView(TableView*) { return m_rowCount; }

TableViewCell* QZ_LayerExplore::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // getDataByIndex takes 16 bits, so a larger index is turned away before the cast; 65536 would
    // otherwise wrap to 0 and show the first entry. Without data no row is added.
    ExploreData* data = idx <= UINT16_MAX ? explore()->getDataByIndex(static_cast<uint16_t>(idx)) : nullptr;
    if (QZ_NodeExploreUnit* row = data ? QZ_NodeExploreUnit::create() : nullptr) {
        row->setData(data);
        // Places the row at the middle of the cell: a cell of 600 by 120 puts it at 300, 60.
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

void QZ_LayerExplore::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Without a buffer there is nothing to dispatch, and number is not looked at. Only the
    // buy-back reply is read further from the buffer here.
    if (!buffer) return;
    switch (number) {
        case ExploreManager::kBuyBackInfoReply: dirty(); break;
        case ExploreManager::kBuyBackReply: onBuyBackReply(buffer); break;
        case ExploreManager::kOfflineRewardReply: onOfflineReward(); break;
        default: break;
    }
}

// 15506: u16 inquire id (0: nothing bought). The entry's rewards but role experience and empty
// slots are shown, then the information is asked again.
void QZ_LayerExplore::onBuyBackReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t id = 0;
    // A reply too short for the id ends here just like id 0: no popup and no new request.
    if (!r.u16(id) || id == 0) return;
    engine::Array* list = engine::Array::create();
    // An id the manager does not know leaves the list empty, so no popup opens, but the
    // information is still requested at the end.
    if (ExploreData* entry = explore()->getDataByTypeId(id))
        for (int slot = 0; slot < entry->getRewardCount(); ++slot) {
            const ExploreData::Reward& reward = entry->getReward(slot);
            if (reward.amount == 0 || reward.valueID == 0 || reward.valueID == ExploreData::kRoleExpID) continue;
            list->addObject(
                RewardTempleteValue::create()->setType(reward.type)->setValueID(reward.valueID)->setNumber(reward.amount));
        }
    QZ_LayerWindow* popup = nullptr;
    // Counts what is left after the filter. An entry with three slots, one of them role experience
    // and one with amount 0, leaves one reward and opens the single popup; two or more open the
    // list.
    if (list->count() == 1) {
        auto* one = static_cast<RewardTempleteValue*>(list->objectAtIndex(0));
        popup = QZ_LayerRewardOne::createNoShare(one->getType(), one->getValueID(), one->getNumber(), kRewardStyle);
    } else if (list->count() > 1) {
        popup = QZ_LayerRewardMore::create(list, kRewardStyle);
    }
    if (popup) pushLayer(popup, false);
    explore()->cs_offlineRwd_buybackinfo();
}

// 15508, read by the manager: its rewards without an id dropped, up to four in the list popup,
// more in the box popup, each with the experience and the time away. The popups get their own
// records (the box popup merges into and takes over what it is given).
void QZ_LayerExplore::onOfflineReward() {
    const ExploreOfflineReward& offline = explore()->getOfflineReward();
    engine::Array* rewards = offline.getRewards();
    if (rewards->empty()) return;
    // Goes from the back because a removal shifts only the entries behind it, which have already
    // been checked. The test compares before it decrements, so the unsigned i ends cleanly: with
    // three rewards it visits 2, 1 and 0.
    for (unsigned i = rewards->count(); i-- > 0;)
        if (static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i))->getValueID() == 0) rewards->removeObjectAtIndex(i);
    engine::Array* copy = engine::Array::createWithCapacity(rewards->count());
    for (engine::Ref* o : *rewards) {
        // The cast is unchecked, so the array must hold nothing but RewardTempleteValue objects.
        auto* v = static_cast<RewardTempleteValue*>(o);
        copy->addObject(RewardTempleteValue::create()->setType(v->getType())->setValueID(v->getValueID())->setNumber(
            v->getNumber()));
    }
    unsigned n = copy->count();
    if (n >= 1 && n <= kOfflineListMax) {
        if (QZ_LayerRewardMore* more = QZ_LayerRewardMore::create(copy, kOfflineStyle)) {
            more->setExpAndTime(offline.getExp(), offline.getTime());
            pushLayer(more, false);
        }
        return;
    }
    copy->retain();  // the box popup takes this reference over
    if (QZ_LayerMultiBoxShow* boxes = QZ_LayerMultiBoxShow::create(copy, true)) {
        boxes->setExpAndTime(offline.getExp(), offline.getTime());
        pushLayer(boxes, false);
    }
}
