/*
 * Builds a horizontal strip of rebirth pages and moves through it one page per swipe. init() reads
 * the layout first, because initScroll() and showPage() work on the nodes bound by it;
 * initScroll() then picks the start page and showPage() fills the labels and frame around the
 * strip. A swipe changes m_page, closes m_touchOpen and starts the slide, and onPageSettled()
 * later redraws the surroundings and opens touches again. m_page counts from 1, so the strip's
 * offset uses m_page - 1.
 */
#include "Game/Role/QZ_LayerRebornIntro.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/QZ_NodeRebornIntro.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

QZ_LayerRebornIntro* QZ_LayerRebornIntro::create() {
    QZ_LayerRebornIntro* screen = new QZ_LayerRebornIntro();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// m_scroll is not in this list because the class takes no reference of its own on it; it lives as
// a child of m_pNodeScroll.
QZ_LayerRebornIntro::~QZ_LayerRebornIntro() {
    engine::safeRelease(m_pLabelCurrentRebornNum);
    engine::safeRelease(m_pSpritePic);
    engine::safeRelease(m_pSpriteRebornTag);
    engine::safeRelease(m_pLabelNeed);
    engine::safeRelease(m_pNodeScroll);
}

bool QZ_LayerRebornIntro::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    setTouchEnabled(true);
    initScroll();
    showPage(m_page);
    return true;
}

bool QZ_LayerRebornIntro::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelCurrentRebornNum", engine::LabelTTF*, m_pLabelCurrentRebornNum);
    QZ_BIND_MEMBER("m_pSpritePic", engine::Sprite*, m_pSpritePic);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    QZ_BIND_MEMBER("m_pLabelNeed", engine::LabelTTF*, m_pLabelNeed);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRebornIntro::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRebornIntro::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRebornIntro::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerRebornIntro::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

RebornTemplete* QZ_LayerRebornIntro::getRebornTemByNum(int k) const { return QZ_RolePicture::getRebornTemByNum(k); }

// Pages are W x H, the size of "m_pNodeScroll"; page i is centred at (W (i + 0.5), H / 2). A role
// past the last row starts on the last page, so only rows 1 to the number of rows are shown.
void QZ_LayerRebornIntro::initScroll() {
    // A second call does nothing, so the pages are not added twice. Without the holder there is no
    // strip and m_page keeps its default of 1.
    if (!m_pNodeScroll || m_scroll) return;
    m_pageSize = m_pNodeScroll->getContentSize();
    int rows = QZ_RolePicture::rebornCount();
    m_scroll = engine::ScrollView::create(m_pageSize);
    m_scroll->setDirection(engine::ScrollViewDirection::Horizontal);
    // Free dragging could leave the strip between two pages, out of step with m_page;
    // ccTouchEnded() moves it by whole pages instead.
    m_scroll->setTouchEnabled(false);
    m_scroll->setContentSize(engine::Size(m_pageSize.width * rows, m_pageSize.height));
    for (int i = 0; i < rows; ++i) {
        QZ_NodeRebornIntro* page = QZ_NodeRebornIntro::create();
        if (!page) continue;
        page->setRebornNum(i);
        page->setPosition(engine::Point(m_pageSize.width * (i + 0.5f), m_pageSize.height * 0.5f));
        m_scroll->addChild(page);
    }
    m_pNodeScroll->addChild(m_scroll);
    int reborn = QZ_RoleData::getInstance()->getRebornNum();
    if (reborn != 0 && rows > 0) {
        // With 3 rows and a width of 600, rebirth 2 gives page 2 at offset -600, and rebirth 5 is
        // held to page 3 at offset -1200. Rebirth 0 skips this and stays on page 1 at offset 0.
        m_page = std::min(reborn, rows);
        m_scroll->setContentOffset(engine::Point(-m_pageSize.width * (m_page - 1), 0));
    }
}

void QZ_LayerRebornIntro::showPage(int page) {
    QZ_RolePicture::applyPortrait(m_pSpritePic);
    if (m_pLabelCurrentRebornNum) m_pLabelCurrentRebornNum->setString(QZ_Format::fillKey("60000239", page));
    // The row is dereferenced below, so this check has to come first. The portrait and number are
    // already set by then; with an empty table only the frame and need text stay as they were.
    if (page < 1 || page > QZ_RolePicture::rebornCount()) return;
    RebornTemplete* row = getRebornTemByNum(page);
    QZ_RolePicture::apply(m_pSpriteRebornTag, row->getFramePic());
    if (m_pLabelNeed) m_pLabelNeed->setString(row->getRebornNeed());
}

// Claimed only inside the page frame, and not while a page change settles.
bool QZ_LayerRebornIntro::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_touchOpen || !m_pNodeScroll) return false;
    // Kept unconverted because ccTouchEnded() subtracts it from another getLocation() value; the
    // local point serves the hit test alone.
    m_touchStart = touch->getLocation();
    engine::Point local = m_pNodeScroll->convertToNodeSpace(m_touchStart);
    return local.x >= 0 && local.x <= m_pageSize.width && local.y >= 0 && local.y <= m_pageSize.height;
}

void QZ_LayerRebornIntro::ccTouchMoved(engine::Touch*, engine::Event*) {}

void QZ_LayerRebornIntro::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    float dx = touch->getLocation().x - m_touchStart.x;
    int rows = QZ_RolePicture::rebornCount();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Only the horizontal distance counts: from x 300, an end at 280 gives -20 and turns the page,
    // while 281 does nothing. At either end of the strip a message appears and the method returns
    // before the lock, so touches stay open.
    if (dx <= -kSwipeDistance) {
        if (m_page >= rows) {
            message->showMessage(QZ_TextMgr::getText("60000097").c_str());
            return;
        }
        ++m_page;
    } else if (dx >= kSwipeDistance) {
        if (m_page <= 1) {
            message->showMessage(QZ_TextMgr::getText("60000096").c_str());
            return;
        }
        --m_page;
    } else {
        return;
    }
    // onPageSettled() is the one place that lifts this lock, so the action below must follow. It
    // runs 0.2 s after the slide ends, when the strip already stands still.
    m_touchOpen = false;
    if (m_scroll) m_scroll->setContentOffsetInDuration(engine::Point(-m_pageSize.width * (m_page - 1), 0), kSlideSeconds);
    runAction(engine::Sequence::create(engine::DelayTime::create(kLockSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerRebornIntro::onPageSettled))));
}

void QZ_LayerRebornIntro::onPageSettled() {
    // Until this point the label, frame and need text still belong to the page that was left.
    showPage(m_page);
    m_touchOpen = true;
}

void QZ_LayerRebornIntro::onCloseClick(engine::Ref*) { popLayer(false); }
