#include "Game/General/QZ_NodeUpdateGerList.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"

using namespace general_view;

QZ_NodeUpdateGerList* QZ_NodeUpdateGerList::create(engine::Array* chosen, unsigned long long targetUid) {
    auto* list = new QZ_NodeUpdateGerList();
    return engine::autoreleasedIfInit(list, list->init(chosen, targetUid));
}

QZ_NodeUpdateGerList::~QZ_NodeUpdateGerList() {
    engine::safeRelease(m_candidates);
    engine::safeRelease(m_chosen);
    engine::safeRelease(m_pListSize);
}

bool QZ_NodeUpdateGerList::holds(const engine::Array* list, uint64_t uid) {
    if (!list) return false;
    for (engine::Ref* r : *list)
        if (static_cast<GerData*>(r)->getGerID() == uid) return true;
    return false;
}

void QZ_NodeUpdateGerList::removeFromChosen(engine::Array* list, uint64_t uid) {
    if (!list) return;
    for (unsigned i = 0; i < list->count(); ++i)
        if (static_cast<GerData*>(list->objectAtIndex(i))->getGerID() == uid) {
            list->removeObjectAtIndex(i);
            return;
        }
}

bool QZ_NodeUpdateGerList::init(engine::Array* chosen, unsigned long long targetUid) {
    if (!chosen || !QZ_LayerWindow::init()) return false;
    m_targetUid = targetUid;
    if (QZ_NodeGerUnit* probe = QZ_NodeGerUnit::create(kProbeUid, false)) m_rowSize = probe->getCellSize();
    QZ_LayoutFile::readInto(this, kFeedListLayout, this);

    engine::assignRetained(m_candidates, engine::Array::create());
    QZ_TeamData* team = QZ_TeamData::getInstance();
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    for (unsigned i = owned->count(); i-- > 0;) {
        auto* ger = static_cast<GerData*>(owned->objectAtIndex(i));
        if (!team->checkInTeam(ger) && ger->getGerID() != targetUid) m_candidates->addObject(ger);
    }
    engine::assignRetained(m_chosen, chosen);
    m_rows = m_candidates->count();

    if (m_pListSize) {
        PlatformHelper::convertScollerViewSuitable(m_pListSize);
        m_table = TableView::create(this, m_pListSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pListSize->addChild(m_table, kFeedTableZOrder);
        m_table->reloadData();
        m_table->setTouchEnabled(true);
    }
    return true;
}

engine::Size QZ_NodeUpdateGerList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_NodeUpdateGerList::numberOfCellsInTableView(TableView*) { return m_rows; }

// Reused rows keep the head click off as new ones have it.
TableViewCell* QZ_NodeUpdateGerList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    if (idx >= m_candidates->count()) {
        cell->removeAllChildren();
        return cell;
    }
    auto* ger = static_cast<GerData*>(m_candidates->objectAtIndex(idx));
    QZ_NodeGerUnit* row = dynamic_cast<QZ_NodeGerUnit*>(cell->getChildByTag(kRowTag));
    if (row) {
        row->reSetData(ger, false);
    } else {
        cell->removeAllChildren();
        row = QZ_NodeGerUnit::create(ger, false);
        if (!row) return cell;
        float width = m_pListSize ? m_pListSize->getContentSize().width : m_rowSize.width;
        row->setPosition(width * 0.5f, m_rowSize.height * 0.5f);
        cell->addChild(row, 0, kRowTag);
    }
    row->setIsHeadCanClick(false);
    row->setUnitType(kListFeed);
    if (holds(m_chosen, ger->getGerID())) row->changeSel();
    return cell;
}

void QZ_NodeUpdateGerList::onSoldClick(engine::Ref*, unsigned int) {
    if (auto* screen = dynamic_cast<QZ_LayerGerUpdate*>(getLogicParent())) screen->reloadData();
    popLayer(true);
}

void QZ_NodeUpdateGerList::onListCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

bool QZ_NodeUpdateGerList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pListSize", engine::Node*, m_pListSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUpdateGerList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUpdateGerList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onSoldClick", QZ_NodeUpdateGerList::onSoldClick);
    QZ_BIND_CONTROL("onListCloseClick", QZ_NodeUpdateGerList::onListCloseClick);
    return nullptr;
}
