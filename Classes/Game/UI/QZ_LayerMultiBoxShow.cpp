#include "Game/UI/QZ_LayerMultiBoxShow.h"

#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Layer.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

QZ_LayerMultiBoxShow* QZ_LayerMultiBoxShow::create(engine::Array* values, bool explore) {
    QZ_LayerMultiBoxShow* p = new QZ_LayerMultiBoxShow();
    return engine::autoreleasedIfInit(p, p->init(values, explore));
}

QZ_LayerMultiBoxShow::~QZ_LayerMultiBoxShow() {
    engine::safeRelease(m_merged);
    engine::safeRelease(m_pNode);
    engine::safeRelease(cellSize);
    engine::safeRelease(m_pExp);
    engine::safeRelease(m_pTime);
}

// The first value is taken as it is; each later one adds its number to the first merged value of
// the same value id (whatever its type), or is appended. Sums saturate at the 32-bit maximum.
void QZ_LayerMultiBoxShow::mergeValues(engine::Array* values) {
    for (engine::Ref* o : *values) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        RewardTempleteValue* same = nullptr;
        for (engine::Ref* m : *m_merged) {
            auto* merged = static_cast<RewardTempleteValue*>(m);
            if (merged->getValueID() == v->getValueID()) {
                same = merged;
                break;
            }
        }
        if (!same) {
            m_merged->addObject(v);
            continue;
        }
        uint64_t sum = static_cast<uint64_t>(same->getNumber()) + v->getNumber();
        same->setNumber(sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum));
    }
    engine::log("the integerarray length is %d", static_cast<int>(m_merged->count()));
}

// The popup takes the caller's reference on the array over: whatever init answers, the array is
// emptied and released once (so the caller passes an array it owns, retained, and does not use it
// again; the merged values keep their own references).
bool QZ_LayerMultiBoxShow::init(engine::Array* values, bool explore) {
    struct TakeOver {
        engine::Array* values;
        ~TakeOver() {
            if (!values) return;
            values->removeAllObjects();
            values->release();
        }
    } takeOver{values};
    if (!QZ_LayerWindow::init()) return false;
    m_merged = engine::Array::create();
    m_merged->retain();
    const unsigned count = values ? values->count() : 0;
    if (values) mergeValues(values);
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    m_layoutFile = explore ? "ccbfiles/gui_main_explorecount01.ccbi" : "ccbfiles/gui_main_reward_more1.ccbi";
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(m_layoutFile, this)) addChild(root);
    layoutGrid(count);
    return true;
}

// A vertical scroll view over m_pNode. With the view W x H and the cell w x h: gaps (H - 2h) / 3
// and (W - 4w) / 5; count / 4 + 1 rows (a multiple of four gets an empty last row); the grid
// starts at the top.
void QZ_LayerMultiBoxShow::layoutGrid(unsigned countPassedIn) {
    // The cell's size is the "cellSize" node of the reward cell's layout.
    engine::LayoutReader::create()->readNodeGraphFromFile(QZ_NodeRewardUnit::kLayout, this);
    engine::log("the count is %d", static_cast<int>(countPassedIn));
    const engine::Size view = m_pNode ? m_pNode->getContentSize() : engine::Size::ZERO;
    const engine::Size cell = cellSize ? cellSize->getContentSize() : engine::Size::ZERO;
    const float vGap = (view.height - 2.0f * cell.height) / 3.0f;
    const float hGap = (view.width - kColumns * cell.width) / 5.0f;
    const unsigned rows = countPassedIn / kColumns + 1;
    m_contentHeight = static_cast<float>(rows) * (vGap + cell.height) + vGap;
    engine::Layer* container = engine::Layer::create();
    m_scrollView = engine::ScrollView::create(view, container);
    m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    m_scrollView->setTouchPriority(kScrollPriority);
    if (m_pNode) m_pNode->addChild(m_scrollView);
    m_scrollView->setContentSize(engine::Size(view.width, m_contentHeight));
    m_scrollView->setContentOffset(engine::Point(0.0f, view.height - m_contentHeight), false);
    for (unsigned t = 0; t < m_merged->count(); ++t) {
        auto* v = static_cast<RewardTempleteValue*>(m_merged->objectAtIndex(t));
        const float column = static_cast<float>(t % kColumns);
        const float row = static_cast<float>(t / kColumns);
        QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
        unit->setPosition(engine::Point(column * cell.width + (column + 1) * hGap + cell.width / 2.0f,
                                        m_contentHeight - row * cell.height - (row + 1) * vGap - cell.height / 2.0f));
        m_scrollView->addChild(unit);
        engine::log("Type:%d,TypeID:%d,Number:%d", v->getType(), v->getValueID(), static_cast<int>(v->getNumber()));
        unit->setInfo(v->getType(), v->getValueID(), v->getNumber());
    }
    engine::log("the contenthight is %f", m_contentHeight);
}

void QZ_LayerMultiBoxShow::setExpAndTime(uint32_t exp, uint32_t seconds) {
    if (m_pExp) m_pExp->setString(std::to_string(exp));
    if (m_pTime) m_pTime->setString(QZ_PopupFrame::hoursMinutesSeconds(seconds));
}

void QZ_LayerMultiBoxShow::onConfirmClick(engine::Ref*) {
    engine::log("QZ_LayerMultiBoxShow::onConfirmClick");
    popLayer(false);
}

bool QZ_LayerMultiBoxShow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("m_pExp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMultiBoxShow::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onConfirmClick", QZ_LayerMultiBoxShow::onConfirmClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMultiBoxShow::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
