/*
 * Builds a hidden row for each fight at once and lets timed actions reveal them one by one. After
 * each reveal showOver scrolls the list, and the row whose tag is the last index also opens the
 * menu and the end nodes. The rows are created over elements of the fights array, which the screen
 * keeps until its destructor. Whoever wants to know about the close has to call setCallBack before
 * a button is pressed.
 */
#include "Game/Campaign/QZ_LayerSweep.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_NodeSweepUnit.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

namespace {
constexpr int kSweepAchievement = 104;
}

QZ_LayerSweep* QZ_LayerSweep::create(p_reward* fights, uint16_t count) {
    auto* screen = new QZ_LayerSweep();
    return engine::autoreleasedIfInit(screen, screen->init(fights, count));
}

QZ_LayerSweep::~QZ_LayerSweep() {
    // The array and its length are freed as a pair, so m_count must stay the length that came with
    // m_fights.
    deleteFightRewards(m_fights, m_count);
    // These are the nodes bound in onAssignCCBMemberVariable; a newly bound node has to be added
    // here too, or its reference is never given back.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pScoller, m_pEnergyLow, m_pOver, m_pNodeMenu, m_pNodeEnd})
        engine::safeRelease(n);
}

bool QZ_LayerSweep::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::ScrollView*, m_pScoller);
    QZ_BIND_MEMBER("m_pEnergyLow", engine::LabelTTF*, m_pEnergyLow);
    QZ_BIND_MEMBER("m_pOver", engine::LabelTTF*, m_pOver);
    QZ_BIND_MEMBER("m_pNodeMenu", engine::Menu*, m_pNodeMenu);
    QZ_BIND_MEMBER("m_pNodeEnd", engine::Node*, m_pNodeEnd);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSweep::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSweep::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSweep::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_CONTROL("onOverClick", QZ_LayerSweep::onOverClick);
    return nullptr;
}

bool QZ_LayerSweep::init(p_reward* fights, uint16_t count) {
    // Ownership is taken before the first step that can fail, so the destructor finds the array
    // even after a failed init. A null array forces the count to 0, which keeps the row loop from
    // touching it.
    m_fights = fights;
    m_count = fights ? count : 0;
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, CampaignIds::kSweepListLayout, this);
    // This unit without a fight is made only to measure a row and is never added to the screen.
    // The size must be known before the container and the row positions are computed.
    if (QZ_NodeSweepUnit* empty = QZ_NodeSweepUnit::create(nullptr, 0)) m_rowSize = empty->getUnitSize();
    if (m_pScoller) {
        m_pScoller->setDelegate(this);
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(m_rowSize.width, m_count * m_rowSize.height));
        for (unsigned i = 0; i < m_count; ++i) {
            QZ_NodeSweepUnit* row = QZ_NodeSweepUnit::create(&m_fights[i], static_cast<int>(i));
            if (!row) continue;
            // The y axis points up, so the first fight gets the highest position. With 3 rows of
            // height 100, row 0 lies at 250, row 1 at 150 and row 2 at 50. The unsigned
            // subtraction can't wrap, because i stays below m_count.
            row->setPosition(engine::Point(m_rowSize.width / 2, (m_count - i - 1 + 0.5f) * m_rowSize.height));
            row->setVisible(false);
            // showOver receives nothing but the node, so the tag is how it learns the row's index.
            row->setTag(static_cast<int>(i));
            container->addChild(row);
            // Show comes before the callback, so showOver finds its row already visible. The delay
            // grows with the index: row 0 has none, row 3 waits 6 seconds.
            row->runAction(engine::Sequence::create(
                engine::DelayTime::create(kRowDelay * i), engine::Show::create(),
                engine::CallFuncN::create(this, callfuncN_selector(QZ_LayerSweep::showOver)), nullptr));
        }
        m_pScoller->setContainer(container);
        m_pScoller->setContentSize(container->getContentSize());
        // Aligns the top of the container with the top of the view. Ten rows of 100 in a view of
        // 400 give 400 - 1000 = -600, which shows the first rows.
        m_pScoller->setContentOffset(engine::Point(0, m_pScoller->getViewSize().height - m_count * m_rowSize.height), false);
    }
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pOver, m_pEnergyLow, m_pNodeEnd})
        if (n) n->setVisible(false);
    if (m_pNodeMenu) m_pNodeMenu->setEnabled(false);
    return true;
}

void QZ_LayerSweep::showOver(engine::Node* row) {
    if (!row) return;
    int tag = row->getTag();
    // Puts the bottom edge of the new row at the bottom of the view. With ten rows of 100 and a
    // view of 400, tag 5 gives (5 - 10 + 1) * 100 = -400, and that row spans 400 to 500 in the
    // container. While the player drags, the list is left alone.
    if (m_pScoller && !m_pScoller->isDragging() && tag * m_rowSize.height > m_pScoller->getViewSize().height)
        m_pScoller->setContentOffset(engine::Point(0, (static_cast<float>(tag) - m_count + 1) * m_rowSize.height), false);
    // Only the last row passes, for example tag 9 of 10, so everything below happens once per
    // sweep.
    if (tag + 1 != m_count) return;
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pOver, m_pNodeEnd})
        if (n) n->setVisible(true);
    if (m_pNodeMenu) m_pNodeMenu->setEnabled(true);
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    if (uint32_t id = achievements->getCurrentFinishedAchievementId(kSweepAchievement))
        achievements->ShowAchieveCompleteMessage(id);
    int energy = QZ_RoleData::getInstance()->getEnergy();
    if (!m_pEnergyLow) return;
    // With no energy left the label appears with the text it already has, whatever the count. With
    // energy left it gets another text, and only for up to 9 fights: 9 show it, 10 don't.
    if (energy == 0) {
        m_pEnergyLow->setVisible(true);
    } else if (m_count <= kHintFights) {
        m_pEnergyLow->setString(QZ_TextMgr::getText("10000616"));
        m_pEnergyLow->setVisible(true);
    }
}

void QZ_LayerSweep::setCallBack(engine::Ref* target, engine::SEL_CallFunc operation) {
    // The target is held weakly, so it may be gone by the time of the close; close() then skips
    // the call.
    m_target = target;
    m_operation = operation;
}

void QZ_LayerSweep::close() {
    // The callback may itself remove this screen, so the extra reference keeps it alive until the
    // last line has run.
    engine::RetainScope keep(this);
    if (engine::Ref* target = m_target.get())
        if (m_operation) (target->*m_operation)();
    removeFromParentAndCleanup(true);
}

void QZ_LayerSweep::onCloseClick(engine::Ref*) { close(); }

void QZ_LayerSweep::onOverClick(engine::Ref*, unsigned int) { close(); }
