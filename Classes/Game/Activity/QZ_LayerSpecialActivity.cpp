/*
 * Builds a tabbed table of special-event units from the manager's special list and runs a
 * countdown to their end. init reads the layout, takes the charge value, end time and row size
 * from that list, selects the charge tab and fills the table through onResetWnd. A tab touch
 * stores the mode in selectTab and marks the screen dirty; onResetWnd turns the mode into id pairs
 * with rowsOf, and the table callbacks read those pairs. m_rows must change together with a table
 * reload, since the table takes both its row count and its cells from it.
 */
#include "Game/Activity/QZ_LayerSpecialActivity.h"

#include <algorithm>

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeSaUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace SpecialActivityIds;
namespace T = SpecialActivityText;

namespace {

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }

// Gives null when the image is missing, is no Sprite or has no frame. A frame that is found is
// retained for the caller, which keeps it in m_frames until the destructor releases it.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    if (frame) frame->retain();
    return frame;
}

// Types 1 and 5 are judged by the number of exchanges possible now, where one is enough; other
// types go by the unit's own draw count.
bool canCollect(const QZ_MoneyEevntData* e, const QZ_MoneyEevntUnit* u) {
    if (e->getType() == 1 || e->getType() == 5) return QZ_LayerEventUnit::exchangeCount(u) >= 1;
    return u->getCanDrawTimes() != 0;
}

}  // namespace

QZ_LayerSpecialActivity* QZ_LayerSpecialActivity::create() {
    auto* l = new QZ_LayerSpecialActivity();
    return engine::autoreleasedIfInit(l, l->init());
}

// m_table is not released here: this class takes no reference to it, and it lives as a child of
// m_pNodeScroll.
QZ_LayerSpecialActivity::~QZ_LayerSpecialActivity() {
    unscheduleAllSelectors();
    engine::safeRelease(m_pNodeScroll);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pCharge);
    QZ_RELEASE_MEMBER_ARRAY(m_pTabs);
    for (auto& pair : m_frames)
        for (engine::SpriteFrame*& f : pair) engine::safeRelease(f);
}

bool QZ_LayerSpecialActivity::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pCharge", engine::LabelTTF*, m_pCharge);
    // The tabs are stored under their mode value, so selectTab can use one index for the mode, the
    // button and its frames.
    QZ_BIND_MEMBER("m_pMenuCharge", engine::MenuItemImage*, m_pTabs[kCharge]);
    QZ_BIND_MEMBER("m_pMenuChange", engine::MenuItemImage*, m_pTabs[kChange]);
    QZ_BIND_MEMBER("m_pCanReward", engine::MenuItemImage*, m_pTabs[kClaimable]);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSpecialActivity::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSpecialActivity::onCloseClick);
    QZ_BIND_MENU("onChargeActClick", QZ_LayerSpecialActivity::onChargeActClick);
    QZ_BIND_MENU("onChangeActClick", QZ_LayerSpecialActivity::onChangeActClick);
    QZ_BIND_MENU("onCanRewardClick", QZ_LayerSpecialActivity::onCanRewardClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSpecialActivity::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerSpecialActivity::init() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    PlatformHelper::convertScollerViewAndBgSuitable(m_pNodeScroll, nullptr);
    engine::Array* specials = QZ_MoneyEevntManager::getInstance()->getSpecialList();
    bool chargeFound = false, endFound = false;
    // The first match wins for both values, and they may come from different events. Stop times of
    // 0, 500 and 300 give an m_endTime of 500; with no positive one it stays 0 and no countdown
    // runs.
    for (engine::Ref* r : *specials) {
        auto* e = static_cast<QZ_MoneyEevntData*>(r);
        if (!chargeFound && isChargeType(e->getType())) {
            m_charge = e->getTypeValue();
            chargeFound = true;
        }
        if (!endFound && e->getStopTime() > 0) {
            m_endTime = e->getStopTime();
            endFound = true;
        }
    }
    engine::log("special act size is :%lu", static_cast<unsigned long>(m_rows.size()));
    if (specials->count()) {
        message()->showMessage("", kOpenWait);
        auto* first = static_cast<QZ_MoneyEevntData*>(specials->objectAtIndex(0));
        // The table has one row size for all its rows. A unit of the first event's type is made
        // just to measure it, and tableCellAtIndex centres units of other sizes in it.
        if (QZ_NodeSaUnit* probe = QZ_NodeSaUnit::create(first->getType())) m_rowSize = probe->getUnitSize();
    } else {
        message()->showMessage(text(T::kNoActivity).c_str());
    }
    if (m_endTime > 0) schedule(schedule_selector(QZ_LayerSpecialActivity::tick), kTickSeconds);
    if (m_pTime) m_pTime->setString("");
    if (m_pCharge) m_pCharge->setString(QZ_Format::fill("%d", static_cast<int>(m_charge / kChargeDivisor)));
    // The frames must be captured before the onChargeActClick below: selectTab skips a tab whose
    // frame is still null, so the charge tab would not be drawn as selected.
    for (int i = 0; i < kTabs; ++i)
        if (m_pTabs[i]) {
            m_frames[i][0] = frameOf(m_pTabs[i]->getNormalImage());
            m_frames[i][1] = frameOf(m_pTabs[i]->getSelectedImage());
        }
    if (m_pNodeScroll) {
        m_table = TableView::create(this, m_pNodeScroll->getContentSize());
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeScroll->addChild(m_table);
    }
    onChargeActClick();
    // Called directly so that m_rows and the table are filled before create returns.
    onResetWnd();
    return true;
}

void QZ_LayerSpecialActivity::tick(float) {
    // Widened to 64 bits before the subtraction, so the difference is not limited to the range of
    // m_endTime. A difference of exactly 0 already counts as ended.
    const int64_t left = int64_t(m_endTime) - SocketClient::getInstance()->getServerTime();
    if (left > 0) {
        // Each unit is taken from the remainder of the larger one: 93784 seconds left give 1 day,
        // 2 hours, 3 minutes and 4 seconds.
        if (m_pTime)
            m_pTime->setString(QZ_Format::fillKey(T::kCountDown, int(left / 86400), int(left % 86400 / 3600),
                                                  int(left % 3600 / 60), int(left % 60)));
        return;
    }
    if (m_pTime) m_pTime->setString(text(T::kEnded));
    // Without this the ended box and the list request would come again on the next tick.
    unschedule(schedule_selector(QZ_LayerSpecialActivity::tick));
    message()->showMessage("", text(T::kEndedBox).c_str(), text(T::kOk).c_str(), this,
                           menu_selector(QZ_LayerSpecialActivity::onCloseClick));
    QZ_MoneyEevntManager::getInstance()->cs_activity_get_list();
}

void QZ_LayerSpecialActivity::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerSpecialActivity::onChargeActClick(engine::Ref*) { selectTab(kCharge); }
void QZ_LayerSpecialActivity::onChangeActClick(engine::Ref*) { selectTab(kChange); }
void QZ_LayerSpecialActivity::onCanRewardClick(engine::Ref*) { selectTab(kClaimable); }

void QZ_LayerSpecialActivity::selectTab(short mode) {
    // Touching the current tab changes nothing. m_mode starts as kNone, which lets the first
    // selection made by init through.
    if (m_mode == mode) return;
    m_mode = mode;
    // A tab looks selected because its normal image is swapped for the selected frame; the other
    // tabs get their own normal frame back. A missing button or frame is left alone.
    for (int i = 0; i < kTabs; ++i)
        if (m_pTabs[i] && m_frames[i][i == mode ? 1 : 0]) m_pTabs[i]->setNormalSpriteFrame(m_frames[i][i == mode ? 1 : 0]);
    dirty();
}

std::vector<QZ_LayerSpecialActivity::Row> QZ_LayerSpecialActivity::rowsOf(short mode) {
    std::vector<Row> rows;
    engine::Array* specials = QZ_MoneyEevntManager::getInstance()->getSpecialList();
    if (mode == kCharge) {
        // Interleaved: the first unit of every charge event, then the second of each, ...
        for (unsigned pass = 0;; ++pass) {
            // Events with 2, 1 and 3 units, A, B and C, give A1 B1 C1, then A2 C2, then C3. The
            // next pass adds no row, which ends the loop; an empty list ends it on the first pass.
            bool any = false;
            for (engine::Ref* r : *specials) {
                auto* e = static_cast<QZ_MoneyEevntData*>(r);
                if (!isChargeType(e->getType()) || pass >= e->getUnitList()->count()) continue;
                auto* u = static_cast<QZ_MoneyEevntUnit*>(e->getUnitList()->objectAtIndex(pass));
                rows.emplace_back(e->getActivityID(), u->getDrawID());
                any = true;
            }
            if (!any) break;
        }
        return rows;
    }
    for (engine::Ref* r : *specials) {
        auto* e = static_cast<QZ_MoneyEevntData*>(r);
        if (mode == kChange && isChargeType(e->getType())) continue;
        for (engine::Ref* ur : *e->getUnitList()) {
            auto* u = static_cast<QZ_MoneyEevntUnit*>(ur);
            // The claimable tab covers charge events too, since only kChange skips them above. Any
            // other mode yields no rows.
            if (mode == kChange || (mode == kClaimable && canCollect(e, u)))
                rows.emplace_back(e->getActivityID(), u->getDrawID());
        }
    }
    return rows;
}

void QZ_LayerSpecialActivity::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Replaced before reloadData, because the table asks for the row count and cells from m_rows
    // while it reloads.
    m_rows = rowsOf(m_mode);
    if (m_table) m_table->reloadData();
    engine::log("special act size is :%lu", static_cast<unsigned long>(m_rows.size()));
}

TableViewCell* QZ_LayerSpecialActivity::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (idx >= m_rows.size()) return cell;
    const Row& row = m_rows[idx];
    engine::log("special act id :%d,draw id :%d", row.first, row.second);
    // m_rows can be older than the manager's list, so the event may be gone by now; the cell is
    // then returned without a new unit.
    QZ_MoneyEevntData* e = QZ_MoneyEevntManager::getInstance()->getEventDataByActivityID(row.first);
    if (!e) return cell;
    QZ_NodeSaUnit* unit = QZ_NodeSaUnit::create(e->getType());
    if (!unit) return cell;
    unit->setTag(row.first);
    unit->setActivityAndUnit(row.first, row.second);
    engine::Size own = unit->getUnitSize();
    // Half the spare space goes on either side: a 560 by 100 unit in a 600 by 120 row sits at (20,
    // 10).
    unit->setPosition(engine::Point((m_rowSize.width - own.width) / 2, (m_rowSize.height - own.height) / 2));
    cell->addChild(unit);
    return cell;
}
