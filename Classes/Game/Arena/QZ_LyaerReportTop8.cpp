/*
 * Turns a network reply into a scrolling list of report rows. init reads the layout and stretches
 * the list's place; setData then reads the count, lets initScrollView create that many hidden rows
 * and has installSingleData fill them. The buffer's read position is shared by these steps: each
 * report begins where the one before ended, so the rows must be filled in ascending order.
 */
#include "Game/Arena/QZ_LyaerReportTop8.h"

#include <algorithm>

#include "Common/PlatformHelper.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_NodeReportBox.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"

using namespace ArenaIds;

namespace {
// string, string, u16, u16, u64, u32.
constexpr uint32_t kReportBytes = 2 + 2 + 2 + 2 + 8 + 4;
}  // namespace

QZ_LyaerReportTop8* QZ_LyaerReportTop8::create() {
    auto* screen = new QZ_LyaerReportTop8();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LyaerReportTop8::~QZ_LyaerReportTop8() {
    engine::safeRelease(m_pLayout);
    engine::safeRelease(m_contentLayer);
}

// On tall screens the list's place grows by the extra height (in its parent's coordinates).
bool QZ_LyaerReportTop8::init() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kTopEightLayout, this)) return false;
    // The scale is a divisor below, so a zero scale skips the stretching.
    if (m_pLayout && m_pLayout->getScaleY() != 0.0f) {
        float dy = PlatformHelper::extraHeightIn(m_pLayout->getParent());
        float scale = m_pLayout->getScaleY();
        engine::Size size = m_pLayout->getContentSize();
        // The extra height is in the parent's units but the content size is in the node's own,
        // before scaling. With dy 100 and scale 0.5 the size grows by 200, which shows as 100.
        size.height += dy / scale;
        m_pLayout->setContentSize(size);
        m_pLayout->setPositionY(m_pLayout->getPositionY() + (m_pLayout->getAnchorPoint().y - 1.0f) * dy / 2.0f / scale);
    }
    return true;
}

bool QZ_LyaerReportTop8::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("layout", engine::Node*, m_pLayout);
    return false;
}

engine::SEL_MenuHandler QZ_LyaerReportTop8::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LyaerReportTop8::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LyaerReportTop8::setData(SerBuffer* buffer) {
    if (!buffer) return;
    ReplyReader r(buffer);
    uint16_t count = 0;
    r.u16(count);
    // The count is capped at kTopEightRows first, so 50 becomes 10. The size passed to bounded is
    // the smallest a report can have, 20 bytes, with each string counted as 2 bytes whatever its
    // text.
    uint16_t n = static_cast<uint16_t>(r.bounded(std::min<uint16_t>(count, kTopEightRows), kReportBytes));
    // This runs for a count of 0 too, which empties a list shown earlier.
    initScrollView(n);
    for (uint16_t i = 0; i < n; ++i)
        if (!installSingleData(&r.buffer(), i)) break;
}

void QZ_LyaerReportTop8::initScrollView(uint16_t n) {
    if (!m_pLayout) return;
    m_pLayout->removeAllChildrenWithCleanup(true);
    // The old layer has left the tree by now, and this gives up the list's own reference to it.
    // The new layer is retained because installSingleData looks its rows up there later.
    engine::safeRelease(m_contentLayer);
    m_contentLayer = engine::Layer::create();
    m_contentLayer->retain();
    engine::ScrollView* view = engine::ScrollView::create(m_pLayout->getContentSize());
    view->setDirection(engine::ScrollViewDirection::Vertical);
    float rowHeight = 0.0f;
    bool sized = false;
    for (uint16_t i = 0; i < n; ++i) {
        QZ_NodeReportBox* row = QZ_NodeReportBox::create();
        if (!row) continue;
        engine::Size size;
        row->getNodeSize(size);
        // The first row created sets the row height for the whole list; the layer's size and the
        // start offset both rest on it.
        if (!sized) {
            m_contentLayer->setContentSize(engine::Size(size.width, size.height * n));
            rowHeight = size.height;
            sized = true;
        }
        row->setTag(i);
        // y grows upwards, so the index is turned round to put row 0 on top. With 3 rows of height
        // 100 the rows sit at y 250, 150 and 50.
        row->setPosition(engine::Point(size.width / 2, size.height * (n - i - 1 + 0.5f)));
        row->visableBeatBackMenu(false);
        row->setVisible(false);
        m_contentLayer->addChild(row);
    }
    view->setContainer(m_contentLayer);
    view->setContentSize(m_contentLayer->getContentSize());
    m_pLayout->addChild(view);
    // The list opens at its top. A view 400 high with 10 rows of 100 gets the offset -600; with 3
    // rows it gets 100, which keeps a short list at the upper edge.
    view->setContentOffset(engine::Point(0, view->getViewSize().height - n * rowHeight), false);
}

bool QZ_LyaerReportTop8::installSingleData(SerBuffer* buffer, uint16_t index) {
    auto* row = m_contentLayer ? dynamic_cast<QZ_NodeReportBox*>(m_contentLayer->getChildByTag(index)) : nullptr;
    // Returning before the first read leaves the buffer's position untouched.
    if (!row || !buffer) return false;
    ReplyReader r(buffer);
    p_pvp_replay_info report;
    r.str(report.firstName);
    r.str(report.secondName);
    r.u16(report.valueA);
    r.u16(report.valueB);
    r.u64(report.replayID);
    r.u32(report.time);
    // The row is given the report even when the read was cut short; the false result then stops
    // setData, and later rows are not filled.
    row->setReportInfo(report);
    return r.ok();
}
