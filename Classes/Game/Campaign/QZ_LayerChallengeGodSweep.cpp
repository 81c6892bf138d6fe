/*
 * Plays back the results of a run one row at a time. All rows are built hidden in init, and each
 * runs its own timed action that reveals it and then calls showOver, so the screen itself keeps no
 * timer. The row's tag, which is its index, is all showOver needs to move the list and to
 * recognise the last row, which opens the end state. Both methods compute positions from
 * m_rowSize, m_count and kRowStep, so a change to one formula needs the same change in the other.
 */
#include "Game/Campaign/QZ_LayerChallengeGodSweep.h"

#include "engine/Log.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/Campaign/QZ_NodeChallengeGodSweepUint.h"
#include "Game/Fight/FightRecord.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

QZ_LayerChallengeGodSweep* QZ_LayerChallengeGodSweep::create(p_challenge_result* results, uint16_t count) {
    auto* screen = new QZ_LayerChallengeGodSweep();
    return engine::autoreleasedIfInit(screen, screen->init(results, count));
}

QZ_LayerChallengeGodSweep::~QZ_LayerChallengeGodSweep() {
    // The list mirrors the nodes bound in onAssignCCBMemberVariable; a newly bound node belongs in
    // both places.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pScoller, m_pEnergyLow, m_pOver, m_pNodeEnd, m_pNodeMenu})
        engine::safeRelease(n);
}

bool QZ_LayerChallengeGodSweep::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::ScrollView*, m_pScoller);
    QZ_BIND_MEMBER("m_pEnergyLow", engine::Node*, m_pEnergyLow);
    QZ_BIND_MEMBER("m_pOver", engine::Node*, m_pOver);
    QZ_BIND_MEMBER("m_pNodeEnd", engine::Node*, m_pNodeEnd);
    QZ_BIND_MEMBER("m_pNodeMenu", engine::Menu*, m_pNodeMenu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerChallengeGodSweep::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerChallengeGodSweep::onCloseClick);
    QZ_BIND_MENU("onOverClick", QZ_LayerChallengeGodSweep::onOverClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChallengeGodSweep::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerChallengeGodSweep::init(p_challenge_result* results, uint16_t count) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    // A null results pointer counts as zero rows, so the loop below never indexes it.
    m_count = results ? count : 0;
    // Measured on an empty unit before any row exists, because the container height and every row
    // position depend on it.
    if (QZ_NodeSweepUnit* empty = QZ_NodeSweepUnit::create(nullptr, 0)) m_rowSize = empty->getUnitSize();
    QZ_LayoutFile::readInto(this, CampaignIds::kGodSweepListLayout, this);
    const float h = m_rowSize.height;
    if (m_pScoller) {
        m_pScoller->setDelegate(this);
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(m_rowSize.width, m_count * h));
        for (unsigned i = 0; i < m_count; ++i) {
            auto* row = QZ_NodeChallengeGodSweepUint::create(&results[i].reward, static_cast<int>(i));
            if (!row) continue;
            row->setResultType(results[i].outcome == 1);
            // y grows upwards, so row 0 is at the top. With 5 rows of height 100 the container is
            // 500 high and the centres lie at 450, 370, 290, 210 and 130.
            row->setPosition(engine::Point(m_rowSize.width * 0.5f, h * ((m_count - 1.0f) - kRowStep * i + 0.5f)));
            row->setVisible(false);
            row->setTag(static_cast<int>(i));
            container->addChild(row);
            // Row 0 waits 0 seconds, row 3 waits 6. CallFuncN passes the row itself to showOver,
            // after Show has made it visible.
            row->runAction(engine::Sequence::create(
                engine::DelayTime::create(kRowDelay * i), engine::Show::create(),
                engine::CallFuncN::create(this, callfuncN_selector(QZ_LayerChallengeGodSweep::showOver)), nullptr));
        }
        m_pScoller->setContainer(container);
        m_pScoller->setContentSize(container->getContentSize());
        // Aligns the container's top with the view's top: a view of 300 over 500 of content gives
        // an offset of -200.
        m_pScoller->setContentOffset(engine::Point(0, m_pScoller->getViewSize().height - m_count * h), false);
        m_pScoller->setSwallowsTouches(false);
    }
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pOver, m_pEnergyLow, m_pNodeEnd})
        if (n) n->setVisible(false);
    // The menu stays disabled until showOver meets the last row.
    if (m_pNodeMenu) m_pNodeMenu->setEnabled(false);
    return true;
}

void QZ_LayerChallengeGodSweep::showOver(engine::Node* row) {
    if (!row) return;
    const int tag = row->getTag();
    engine::log("Target:%d", tag);
    const float h = m_rowSize.height;
    // The new offset is minus the row's bottom edge, which puts that edge at the bottom of the
    // view: with 5 rows of 100, tag 4 has its bottom at 80 and gives -80. Rows whose tag * h still
    // fits the view height leave the list where it is.
    if (m_pScoller && !m_pScoller->isDragging() && tag * h > m_pScoller->getViewSize().height)
        m_pScoller->setContentOffset(engine::Point(0, h * ((1.0f - m_count) + kRowStep * tag)), false);
    if (tag + 1 != m_count) return;
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pOver, m_pNodeEnd})
        if (n) n->setVisible(true);
    if (m_pNodeMenu) m_pNodeMenu->setEnabled(true);
    // Both casts have to succeed for the refresh; under another parent, or with another sub-layer
    // open, the rows still finish normally.
    if (auto* main = dynamic_cast<QZ_LayerWindow*>(getParent()))
        if (auto* ready = dynamic_cast<QZ_LayerGodReady*>(main->getSubLayer())) ready->updateRoleInfo();
}

void QZ_LayerChallengeGodSweep::onCloseClick(engine::Ref*) { removeFromParentAndCleanup(true); }

void QZ_LayerChallengeGodSweep::onOverClick(engine::Ref*) { removeFromParentAndCleanup(true); }
