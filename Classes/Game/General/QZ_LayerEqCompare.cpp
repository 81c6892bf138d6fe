/*
 * Builds a swipeable view of another team: a row of heads above a row of pages, both kept on one
 * shared index. initWith copies the records, reads the layout, creates the two scroll views and
 * then calls build, which fills them and opens the starting page. Later moves come from
 * moveToIndex or from a drag reported to scrollViewDidScroll. Both update m_index, slide the
 * pages, bring the strip along and move the highlight. When a slide ends, whenMoveOver leaves just
 * the page at m_index showing.
 */
#include "Game/General/QZ_LayerEqCompare.h"

#include "Game/General/EquipStrip.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerEqOther.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kCompareLayout = "ccbfiles/gui_result_compareteam2.ccbi";
constexpr int kHeadTag = 50;
constexpr uint8_t kCompareHead = 14;

// The strip rule of this view: near the end it rests at the left with fewer than five cells.
int stripCells(int count, int index) {
    // count - index includes the chosen cell itself, so 4 cells with index 3 leave 1. The early
    // zero needs both tests to hold; otherwise the shared strip rule decides.
    if (count - index < equip_strip::kVisibleCells && count < 5) return 0;
    return equip_strip::stripOffsetCells(count, index);
}

}  // namespace

QZ_LayerEqCompare* QZ_LayerEqCompare::create(TeamDataStruct** records, engine::Array* lieutenants, int index,
                                             const char* name, unsigned short attackBonus, unsigned short hpBonus) {
    auto* layer = new QZ_LayerEqCompare();
    return engine::autoreleasedIfInit(layer, layer->initWith(records, lieutenants, index, name, attackBonus, hpBonus));
}

QZ_LayerEqCompare::~QZ_LayerEqCompare() {
    // The scroll views are also children of layout nodes and may outlive the releases below.
    // Clearing their delegates first keeps them from calling back into a destroyed layer.
    if (m_pages) m_pages->setDelegate(nullptr);
    if (m_strip) m_strip->setDelegate(nullptr);
    engine::safeRelease(m_pages);
    engine::safeRelease(m_strip);
    engine::safeRelease(m_lieutenants);
    // These five nodes come from the layout bindings, so each binding must hold a reference for
    // this release to balance.
    engine::safeRelease(m_pScoller);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pSpLeft);
    engine::safeRelease(m_pSpRight);
    engine::safeRelease(m_pTitle);
}

bool QZ_LayerEqCompare::initWith(TeamDataStruct** records, engine::Array* lieutenants, int index, const char* name,
                                 unsigned short attackBonus, unsigned short hpBonus) {
    if (!QZ_LayerWindow::init() || !records) return false;
    // Null entries are skipped and leave an empty record, which build later passes over. The array
    // itself must have kPages entries.
    for (int i = 0; i < kPages; ++i)
        if (records[i]) QZ_LayerEqOther::copyRecord(m_records[i], *records[i]);
    engine::assignRetained(m_lieutenants, lieutenants);
    // Limits the index to 0-5: 7 becomes 5 and -2 becomes 0. build may lower it again once the
    // number of pages is known.
    m_index = index > kPages - 1 ? kPages - 1 : index < 0 ? 0 : index;
    m_title = name ? name : "";
    m_attackBonus = attackBonus;
    m_hpBonus = hpBonus;
    // The layout has to be read before the scroll views are made, because their sizes and parents
    // come from the nodes it binds.
    QZ_LayoutFile::readInto(this, kCompareLayout, this);
    if (m_pTitle) m_pTitle->setString(m_title);
    const engine::Size pageSize = m_pScoller ? m_pScoller->getContentSize() : engine::Size();
    m_pages = engine::ScrollView::create(pageSize, nullptr);
    engine::safeRetain(m_pages);
    m_pages->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pages->setDelegate(this);
    if (m_pScoller) m_pScoller->addChild(m_pages);
    const engine::Size stripSize = m_pNodeScroller ? m_pNodeScroller->getContentSize() : engine::Size();
    m_strip = engine::ScrollView::create(stripSize, nullptr);
    engine::safeRetain(m_strip);
    m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
    m_strip->setDelegate(this);
    if (m_pNodeScroller) {
        m_pNodeScroller->addChild(m_strip);
        m_pNodeScroller->setVisible(true);
    }
    // Runs last, since it needs both scroll views, the copied records and the bonuses.
    build();
    return true;
}

bool QZ_LayerEqCompare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::Node*, m_pScoller);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pSpLeft", engine::Sprite*, m_pSpLeft);
    QZ_BIND_MEMBER("m_pSpRight", engine::Sprite*, m_pSpRight);
    QZ_BIND_MEMBER("text_tile", engine::LabelTTF*, m_pTitle);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEqCompare::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEqCompare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerEqCompare::onBackClicked);
    return nullptr;
}

engine::Node* QZ_LayerEqCompare::getStripContainer() const { return m_strip ? m_strip->getContainer() : nullptr; }
engine::Node* QZ_LayerEqCompare::getPageContainer() const { return m_pages ? m_pages->getContainer() : nullptr; }
engine::Node* QZ_LayerEqCompare::getArrow(int k) const { return k == 0 ? m_pSpLeft : k == 1 ? m_pSpRight : nullptr; }

void QZ_LayerEqCompare::build() {
    engine::Node* cells = m_strip->getContainer();
    engine::Node* pages = m_pages->getContainer();
    const engine::Size stripSize = m_strip->getViewSize();
    const engine::Size pageSize = m_pages->getViewSize();
    // A quarter of the strip width per cell, so four heads fill the visible strip.
    m_cellWidth = stripSize.width * 0.25f;
    for (int pos = 0; pos < kPages; ++pos) {
        GerData* ger = m_records[pos].getGer();
        // Positions without a general take no cell and no page. With generals at 0, 2 and 5 the
        // cells and pages are numbered 0, 1 and 2, while the heads keep the team positions 0, 2
        // and 5 as their index.
        if (!ger) continue;
        engine::Node* cell = engine::Node::create();
        cell->setPosition(engine::Point(m_stripCount * m_cellWidth, 0));
        cell->setTag(m_stripCount);
        cells->addChild(cell);
        if (QZ_NodeGerAid* head = QZ_NodeGerAid::createType(ger, kCompareHead)) {
            head->setPosition(engine::Point(m_cellWidth * 0.5f, stripSize.height * 0.5f));
            head->setTag(kHeadTag);
            head->setIndex(static_cast<uint8_t>(pos));
            cell->addChild(head);
        }
        ++m_stripCount;
        // Each page gets the whole team, not just its own record, because its destinies are tested
        // against the other generals too.
        if (QZ_LayerEqOther* page = QZ_LayerEqOther::create(m_records, m_lieutenants, pos, m_attackBonus, m_hpBonus)) {
            // The half puts the page's position in the middle of its slot: with pages 600 wide,
            // page 1 is placed at 900.
            page->setPosition(engine::Point((m_pageCount + 0.5f) * pageSize.width, 0));
            page->setTag(m_pageCount);
            pages->addChild(page);
        }
        // Counts even when the page could not be created, so page numbers stay in step with the
        // strip cells.
        ++m_pageCount;
    }
    m_strip->setContentSize(engine::Size(m_stripCount * m_cellWidth, stripSize.height));
    cells->setPosition(engine::Point(0, 0));
    m_pages->setContentSize(engine::Size(m_pageCount * pageSize.width, pageSize.height));
    pages->setPosition(engine::Point(0, 0));
    // Four heads fit without scrolling, so the arrows appear from the fifth.
    if (m_pSpLeft) m_pSpLeft->setVisible(m_stripCount >= 5);
    if (m_pSpRight) m_pSpRight->setVisible(m_stripCount >= 5);
    // The opener may count past the shown generals: the last page then.
    if (m_index >= m_pageCount) m_index = m_pageCount > 0 ? m_pageCount - 1 : 0;
    if (m_pageCount == 0) return;
    // -1 says that no head was chosen before, so there is nothing to deselect.
    changeSelect(-1, m_index);
    // Jumps straight to the page without a slide: index 2 with pages 600 wide gives -1200. No
    // slide means no end callback, hence the direct whenMoveOver call that follows.
    pages->setPosition(engine::Point(-m_index * pageSize.width, 0));
    whenMoveOver(pages);
    placeStrip(m_stripCount - m_index < equip_strip::kVisibleCells);
}

void QZ_LayerEqCompare::placeStrip(bool animated) {
    equip_view::placeStrip(m_strip, stripCells(m_stripCount, m_index), m_cellWidth, animated);
}

// Moves the highlight between heads and leaves m_index alone. Equal indexes skip the deselect
// step, and a head that cannot be found is ignored.
void QZ_LayerEqCompare::changeSelect(int oldIndex, int newIndex) {
    auto headAt = [this](int n) { return equip_view::stripHead(m_strip, n, kHeadTag); };
    if (oldIndex != newIndex && oldIndex != -1)
        if (QZ_NodeGerAid* head = headAt(oldIndex)) head->setIsSelect(false);
    if (QZ_NodeGerAid* head = headAt(newIndex)) head->setIsSelect(true);
}

// Index counts the shown pages, not the team positions, and a value outside them is ignored. The
// highlight moves first, while m_index still holds the old page; the new value must be stored
// before the slide and the strip placement, which depend on it.
void QZ_LayerEqCompare::moveToIndex(int index) {
    if (index < 0 || index >= m_pageCount) return;
    changeSelect(m_index, index);
    m_index = index;
    equip_view::slidePages(m_pages, index, this, callfuncN_selector(QZ_LayerEqCompare::whenMoveOver));
    placeStrip(true);
}

// Serves as the slide's end callback and is also called directly by build. It ignores its argument
// and reads m_index when it runs, so a page chosen during a slide is the one left showing.
void QZ_LayerEqCompare::whenMoveOver(engine::Node*) { equip_view::showOnlyPage(m_pages->getContainer(), m_index); }

void QZ_LayerEqCompare::scrollViewDidScroll(engine::ScrollView* view) {
    // Both scroll views report here. Movement of the strip must not change the page, and before
    // build has added pages there is nothing to settle.
    if (view != m_pages || m_pageCount <= 0) return;
    const int target = equip_view::settlePages(m_pages, m_index, m_pageCount);
    // A negative target means there is no page to settle on yet, so the index and the highlight
    // stay as they are.
    if (target < 0) return;
    // m_index is overwritten before the highlight moves, so the old value is kept for changeSelect
    // to clear the right head.
    const int old = m_index;
    m_index = target;
    equip_view::slidePages(m_pages, m_index, this, callfuncN_selector(QZ_LayerEqCompare::whenMoveOver));
    placeStrip(true);
    changeSelect(old, m_index);
}

void QZ_LayerEqCompare::onBackClicked(engine::Ref*, unsigned int) { popLayer(false); }
