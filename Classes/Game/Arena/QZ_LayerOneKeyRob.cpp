/*
 * Parses a raids reply into a list of results and plays it back row by row. init() fills m_results
 * first, because the row count, the container's height and the rows' data come from it. Each row
 * carries a delayed action that ends in showRow(), which follows the list and, at the last row,
 * shows the end nodes that m_reason selects. A reference to the callback target is held from
 * setCallBack() until close() or the destructor gives it up.
 */
#include "Game/Arena/QZ_LayerOneKeyRob.h"

#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_NodeTreasureRobUnit.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace {
constexpr int kRobTaskType = 4;
constexpr uint32_t kRaidBytes = 2;
}  // namespace

QZ_LayerOneKeyRob* QZ_LayerOneKeyRob::create(SerBuffer* buffer, uint8_t reason) {
    auto* layer = new QZ_LayerOneKeyRob();
    return engine::autoreleasedIfInit(layer, layer->init(buffer, reason));
}

QZ_LayerOneKeyRob::~QZ_LayerOneKeyRob() {
    engine::safeRelease(m_target);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pScoller, m_pNodeNoTimes, m_pNodeCanCompose, m_pNodeEnd})
        engine::safeRelease(n);
}

bool QZ_LayerOneKeyRob::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::ScrollView*, m_pScoller);
    QZ_BIND_MEMBER("m_pNodeNoTimes", engine::Node*, m_pNodeNoTimes);
    QZ_BIND_MEMBER("m_pNodeCanCompose", engine::Node*, m_pNodeCanCompose);
    QZ_BIND_MEMBER("m_pNodeEnd", engine::Node*, m_pNodeEnd);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOneKeyRob::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerOneKeyRob::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOneKeyRob::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirm", QZ_LayerOneKeyRob::onConfirm);
    return nullptr;
}

void QZ_LayerOneKeyRob::analyseResultPacket(SerBuffer* buffer) {
    // Cleared ahead of the null test, so a missing buffer or an unreadable count leaves an empty
    // list, not the results of an earlier call.
    m_results.clear();
    if (!buffer) return;
    ReplyReader r(buffer);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    engine::log("analyseResultPacket ===  %d", static_cast<int>(count));
    const uint32_t n = r.bounded(count, kRaidBytes);
    m_results.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t value = 0;
        // A short read ends the loop but keeps the raids already read; the task below is then
        // credited with that number, not with the announced count.
        if (!r.u16(value)) break;
        engine::log("analyseResultPacket ===  result %d", static_cast<int>(static_cast<int16_t>(value)));
        m_results.push_back(sOneKeyTreasureRobResult::fromWire(value));
    }
    if (!m_results.empty())
        QZ_TaskManager::getInstance()->addTime(kRobTaskType, static_cast<uint16_t>(m_results.size()));
}

bool QZ_LayerOneKeyRob::init(SerBuffer* buffer, int reason) {
    if (!QZ_LayerWindow::init()) return false;
    m_reason = reason;
    QZ_MessageBox3::addBackdrop(this, 0);
    analyseResultPacket(buffer);
    // This row without data exists only to be measured; the size is needed before the container
    // and the row positions are computed.
    if (QZ_NodeTreasureRobUnit* empty = QZ_NodeTreasureRobUnit::create(nullptr, 0)) m_rowSize = empty->getUnitSize();
    QZ_LayoutFile::readInto(this, TreasureIds::kRaidsLayout, this);
    const int count = static_cast<int>(m_results.size());
    if (m_pScoller) {
        m_pScoller->setDelegate(this);
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(m_rowSize.width, count * m_rowSize.height));
        for (int i = 0; i < count; ++i) {
            QZ_NodeTreasureRobUnit* row = QZ_NodeTreasureRobUnit::create(&m_results[i], i);
            if (!row) continue;
            // Raid 0 goes on top although y grows upwards: with 3 rows of height 100, row 0 sits
            // at y 240 and row 2 at y 40.
            row->setPosition(engine::Point(m_rowSize.width * 0.5f, (count - 1 - i + 0.4f) * m_rowSize.height));
            row->setVisible(false);
            row->setTag(i);
            container->addChild(row);
            row->runAction(engine::Sequence::create(
                engine::DelayTime::create(kRowDelay * i), engine::Show::create(),
                engine::CallFuncN::create(this, callfuncN_selector(QZ_LayerOneKeyRob::showRow)), nullptr));
        }
        m_pScoller->setContainer(container);
        m_pScoller->setContentSize(container->getContentSize());
        // Aligns the container's top with the view's top: a view 250 high and 3 rows of 100 give
        // an offset of -50.
        m_pScoller->setContentOffset(engine::Point(0, m_pScoller->getViewSize().height - count * m_rowSize.height), false);
    }
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeNoTimes, m_pNodeCanCompose, m_pNodeEnd})
        if (n) n->setVisible(false);
    return true;
}

void QZ_LayerOneKeyRob::showRow(engine::Node* row) {
    if (!row) return;
    const int tag = row->getTag();
    const int count = static_cast<int>(m_results.size());
    // The offset puts this row's lower edge on the view's lower edge: with 5 rows of 100, row 3
    // gives -100 and the last row 0.
    if (m_pScoller && !m_pScoller->isDragging() && tag * m_rowSize.height > m_pScoller->getViewSize().height)
        m_pScoller->setContentOffset(engine::Point(0, static_cast<float>(tag - count + 1) * m_rowSize.height), false);
    if (tag + 1 != count) return;
    if (m_pNodeEnd) m_pNodeEnd->setVisible(true);
    // A reason that is neither constant leaves both of these nodes hidden.
    if (m_pNodeNoTimes) m_pNodeNoTimes->setVisible(m_reason == kReasonNoTimes);
    if (m_pNodeCanCompose) m_pNodeCanCompose->setVisible(m_reason == kReasonCompose);
}

void QZ_LayerOneKeyRob::setCallBack(engine::Ref* target, engine::SEL_CallFunc operation) {
    // Retained before the old target is released, so setting the same target again cannot destroy
    // it in between.
    if (target) target->retain();
    engine::safeRelease(m_target);
    m_target = target;
    m_operation = operation;
}

void QZ_LayerOneKeyRob::close() {
    // The callback may drop the last outside reference to this layer, so it is held until the
    // removal below. The members are emptied before the call, which makes a nested close() find no
    // callback to run a second time.
    engine::RetainScope keep(this);
    engine::Ref* target = m_target;
    engine::SEL_CallFunc operation = m_operation;
    m_target = nullptr;
    m_operation = nullptr;
    if (target && operation) (target->*operation)();
    engine::safeRelease(target);
    removeFromParentAndCleanup(true);
}

void QZ_LayerOneKeyRob::onCloseClick(engine::Ref*) { close(); }

void QZ_LayerOneKeyRob::onConfirm(engine::Ref*, unsigned int) { close(); }
