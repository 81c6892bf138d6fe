/*
 * Builds one page per division once, then moves between pages by changing the scroll view's
 * offset. initScroll, run from onResetWnd, creates the pages and picks the one to open on;
 * ccTouchBegan records where a touch starts, and ccTouchEnded hands the vertical distance to
 * adjustScrollView. m_page, counted from 1, is the shared state from which pageOffset works out
 * the position. m_ready closes the touch path from a page turn until onPageSettled opens it again.
 */
#include "Game/Arena/QZ_LayerExtremeRankIntro.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_NodeExtremeRankIntro.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

QZ_LayerExtremeRankIntro* QZ_LayerExtremeRankIntro::create() {
    auto* screen = new QZ_LayerExtremeRankIntro();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// m_scroll is a plain pointer to a child of this node and holds no reference of its own, so it is
// not released here.
QZ_LayerExtremeRankIntro::~QZ_LayerExtremeRankIntro() { engine::safeRelease(m_pNodeScroll); }

bool QZ_LayerExtremeRankIntro::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kDivisionLayout, this);
    setTouchEnabled(true);
    dirty();
    return true;
}

bool QZ_LayerExtremeRankIntro::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExtremeRankIntro::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerExtremeRankIntro::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeRankIntro::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const std::string&) {
    return nullptr;
}

void QZ_LayerExtremeRankIntro::onResetWnd() { initScroll(); }

void QZ_LayerExtremeRankIntro::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Row i of n is centred at (W / 2, H (n - i - 0.5)); an offset of (page - n) H shows row page - 1.
engine::Point QZ_LayerExtremeRankIntro::pageOffset() const {
    // With 5 rows of height 100, page 1 gives -400, which brings the top row, centred at 450, into
    // view; page 5 gives 0, the bottom row.
    return engine::Point(0, static_cast<float>(m_page - m_rows) * m_pageSize.height);
}

// A score below the first division shows the first page (page 0 would show no row).
void QZ_LayerExtremeRankIntro::initScroll() {
    // A later reset finds m_scroll set and leaves at once, so the pages are not added twice and
    // the player stays on the page reached.
    if (!m_pNodeScroll || m_scroll) return;
    QZ_DataExtreme* data = QZ_DataExtreme::getInstance();
    const auto& divisions = data->getExtremeInfoTempletes();
    m_rows = static_cast<int>(divisions.size());
    m_pageSize = m_pNodeScroll->getContentSize();
    m_scroll = engine::ScrollView::create(m_pageSize);
    m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
    m_scroll->setTouchEnabled(false);
    m_scroll->setContentSize(engine::Size(m_pageSize.width, m_pageSize.height * m_rows));
    for (int i = 0; i < m_rows; ++i) {
        QZ_NodeExtremeRankIntro* page = QZ_NodeExtremeRankIntro::create();
        // A page that could not be created leaves its slot blank; the others keep their places,
        // because positions come from i.
        if (!page) continue;
        page->setInfo(&divisions[i]);
        page->setPosition(engine::Point(m_pageSize.width * 0.5f, m_pageSize.height * (m_rows - i - 0.5f)));
        m_scroll->addChild(page);
    }
    m_pNodeScroll->addChild(m_scroll);
    m_page = std::max(1, data->divisionIndex(data->getScore()));
    m_scroll->setContentOffset(pageOffset());
}

// Claimed only inside the page frame, and not while a page change settles.
bool QZ_LayerExtremeRankIntro::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_ready || !m_pNodeScroll) return false;
    m_touchStart = touch->getLocation();
    // The start point is kept in the touch's own coordinates for ccTouchEnded; the frame test
    // needs it in node space.
    engine::Point local = m_pNodeScroll->convertToNodeSpace(m_touchStart);
    engine::Size frame = m_pNodeScroll->getContentSize();
    return local.x >= 0 && local.x <= frame.width && local.y >= 0 && local.y <= frame.height;
}

void QZ_LayerExtremeRankIntro::ccTouchMoved(engine::Touch*, engine::Event*) {}

void QZ_LayerExtremeRankIntro::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // Only the two end points count: a finger that goes 50 up and 40 back gives dy = 10, too short
    // to turn the page.
    adjustScrollView(touch->getLocation().y - m_touchStart.y);
}

void QZ_LayerExtremeRankIntro::adjustScrollView(float dy) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (dy <= -kSwipeDistance) {
        // At either end the method returns before m_ready is cleared, so the next swipe is
        // accepted at once. With no rows, m_page is 1 and m_rows 0, and both directions stop at
        // their message.
        if (m_page <= 1) {
            message->showMessage(QZ_TextMgr::getText("60000096").c_str());
            return;
        }
        --m_page;
    } else if (dy >= kSwipeDistance) {
        if (m_page >= m_rows) {
            message->showMessage(QZ_TextMgr::getText("60000097").c_str());
            return;
        }
        ++m_page;
    } else {
        return;
    }
    // m_page has already changed, so pageOffset gives the target. Only onPageSettled sets m_ready
    // again; without the sequence below, further touches would be refused.
    m_ready = false;
    if (m_scroll) m_scroll->setContentOffsetInDuration(pageOffset(), kSlideSeconds);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kLockSeconds),
        engine::CallFunc::create(this, callfunc_selector(QZ_LayerExtremeRankIntro::onPageSettled))));
}

void QZ_LayerExtremeRankIntro::onPageSettled() { m_ready = true; }

void QZ_LayerExtremeRankIntro::onCloseClick(engine::Ref*) { popLayer(false); }
