/*
 * Lets the player pick an owned proficiency item from a scrolling grid and spend points to raise
 * its level. onResetWnd rebuilds the grid from the manager's m_proficientArr, and selectOne moves
 * the mark and works out the cost that onEnhanceClicked checks before it sends the request. A
 * successful reply saves the scroll position and runs onResetWnd again, which shows the new level
 * and cost and returns to the same place. m_selectedID survives the rebuilds, with 0 meaning that
 * nothing is selected yet.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureEnhance.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureEnhance* QZ_LayerPalaceTreasureEnhance::create() {
    auto* screen = new QZ_LayerPalaceTreasureEnhance();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPalaceTreasureEnhance::~QZ_LayerPalaceTreasureEnhance() {
    // Stops replies before the members that the handler uses are released. m_scroll isn't released
    // below because m_scrollNode holds it as a child.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_cells);
    engine::safeRelease(m_scrollNode);
    engine::safeRelease(m_jingTongPointLab);
    engine::safeRelease(m_buttonNode);
}

bool QZ_LayerPalaceTreasureEnhance::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The array must exist before onResetWnd, which walks it without a check. The retain keeps it
    // beyond this call and is matched by the release in the destructor.
    m_cells = engine::Array::create();
    m_cells->retain();
    QZ_Replies::registerAll(this, {kReinforceReply}, callfuncND_selector(QZ_LayerPalaceTreasureEnhance::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kEnhanceLayout, this);
    // Without the holder node there is no scroll view, m_scroll stays null, and the later code
    // skips the grid.
    if (m_scrollNode) {
        m_scroll = engine::ScrollView::create(m_scrollNode->getContentSize());
        m_scroll->setPosition(engine::Point(0, 0));
        m_scroll->setSwallowsTouches(true);
        m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
        m_scroll->setTouchEnabled(true);
        m_scroll->setBounceable(false);
        m_scrollNode->addChild(m_scroll, 0, kScrollTag);
    }
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_scrollNode", engine::Node*, m_scrollNode);
    QZ_BIND_MEMBER("m_jingTongPointLab", engine::LabelTTF*, m_jingTongPointLab);
    QZ_BIND_MEMBER("m_buttonNode", engine::Node*, m_buttonNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPalaceTreasureEnhance::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnhanceClicked", QZ_LayerPalaceTreasureEnhance::onEnhanceClicked);
    return nullptr;
}

void QZ_LayerPalaceTreasureEnhance::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::Size cell;
    // Created only to learn the cell size and not added to the grid. If it can't be created, the
    // steps below are made of the default size plus the gap.
    if (QZ_NodePalaceTreasureEnhance* probe = QZ_NodePalaceTreasureEnhance::create(0)) cell = probe->getCellSize();
    const float stepX = cell.width + kEnhanceGap, stepY = cell.height + kEnhanceGap;
    const BWList<ProficientItem>& owned = pt()->m_proficientArr;
    const int n = static_cast<int>(owned.size());
    // Rounds up so that a partly filled last row gets its space. With 3 columns, 7 items would
    // give 7 / 3 + 1 = 3 rows, and 6 items 2 rows.
    const int rows = n / kEnhanceColumns + (n % kEnhanceColumns ? 1 : 0);
    // Detaches the old cells through the array, which has to happen before the array is emptied,
    // as it is the list of what to remove.
    for (engine::Ref* o : *m_cells) static_cast<engine::Node*>(o)->removeFromParentAndCleanup(true);
    m_cells->removeAllObjects();
    if (m_scroll) {
        engine::Size content(kEnhanceColumns * stepX, rows * stepY);
        m_scroll->setContentSize(content);
        for (int j = 0; j < n; ++j) {
            ProficientItem* item = owned.at(j);
            if (!item) continue;
            QZ_NodePalaceTreasureEnhance* node = QZ_NodePalaceTreasureEnhance::create(item->getProficientID());
            if (!node) continue;
            int row = j / kEnhanceColumns, column = j % kEnhanceColumns;
            // Heights count up from the bottom, so the row offset is subtracted from the content
            // height to put the first item at the top left. With steps of 100 and a content height
            // of 300, index 0 sits at (50, 250); index 4 in 3 columns is row 1, column 1, at (150,
            // 150).
            node->setPosition(engine::Point(stepX * 0.5f + stepX * column, content.height - (stepY * 0.5f + stepY * row)));
            m_scroll->addChild(node);
            m_cells->addObject(node);
            // On the first fill the first item becomes the selection. Once an id is selected,
            // rebuilds keep it.
            if (j == 0 && m_selectedID == 0) selectOne(item->getProficientID());
        }
        // Scrolls to the top. Content 500 high in a view of 300 gives -200; content of only 200
        // gives +100, which still lines its top up with the top of the view.
        m_scroll->setContentOffset(engine::Point(0, -(content.height - m_scroll->getViewSize().height)), false);
    }
    // Repeated after the loop because the cells are new and need their marks set, and because the
    // item's level, and with it the cost, may have changed.
    if (m_selectedID) selectOne(m_selectedID);
    if (m_scrollNode) m_scrollNode->setZOrder(0);
    if (m_buttonNode) m_buttonNode->setZOrder(100);
    // Has to be the last scroll step, since the offset set above would otherwise send the list
    // back to the top after an enhancement.
    if (m_keepOffset && m_scroll) m_scroll->setContentOffset(m_savedOffset, false);
}

// Moves the selection to one item: exactly the cells with this id show their mark, and the cost
// label follows the item's level. The mark and m_selectedID change even if the item's data or
// template can't be found; the label and cost then stay as they were.
void QZ_LayerPalaceTreasureEnhance::selectOne(uint32_t id) {
    m_selectedID = id;
    for (engine::Ref* o : *m_cells) {
        auto* cell = static_cast<QZ_NodePalaceTreasureEnhance*>(o);
        BloodWarView::show(cell->getSelectMark(), cell->getProficientID() == id);
    }
    ProficientItem* owned = pt()->getEnhanceDataByID(id);
    // The template lookup takes a signed id, so an id above 0x7FFFFFFF gets no template instead of
    // turning negative in the cast.
    PTEnhanceTemplate* t = id <= 0x7FFFFFFFu ? pt()->getEnhanceTemplateByID(static_cast<int32_t>(id)) : nullptr;
    if (!owned || !t) return;
    // Below the maximum level the label reads cost/points, so a cost of 5 with 12 points shows
    // "5/12". At the maximum a fixed text replaces it.
    if (static_cast<int32_t>(owned->getProficientLevel()) < t->getMax()) {
        m_cost = static_cast<uint32_t>(t->getCost());
        BloodWarView::setText(m_jingTongPointLab,
                              engine::formatString("%d/%u", t->getCost(), static_cast<unsigned>(pt()->getProficientPoint())));
    } else {
        BloodWarView::setText(m_jingTongPointLab, QZ_TextMgr::getText("90000263"));
    }
}

void QZ_LayerPalaceTreasureEnhance::onEnhanceClicked(engine::Ref*, unsigned int) {
    // Compares with the cost stored by selectOne. Having exactly the cost is enough: 5 points pay
    // for a cost of 5, while 4 bring up the toast and send nothing.
    if (pt()->getProficientPoint() < m_cost) {
        BloodWarView::toastKey("90000259");
        return;
    }
    pt()->cs_hgbz_reinforce(m_selectedID);
}

// 20320: u8 result (the new level and points stored by the manager on 1).
void QZ_LayerPalaceTreasureEnhance::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    // An unreadable reply or any result but 1 leaves the grid, selection and scroll position
    // untouched.
    if (!QZ_Replies::result(data, result) || result != 1) return;
    m_keepOffset = 1;
    // Saved before onResetWnd, because the rebuild moves the list to the top and the old position
    // would be lost.
    if (m_scroll) m_savedOffset = m_scroll->getContentOffset();
    onResetWnd();
}

void QZ_LayerPalaceTreasureEnhance::onCloseClick(engine::Ref*) { popLayer(false); }
