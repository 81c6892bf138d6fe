/*
 * Presents a climbing fight that was settled without a replay, as a window over the floor screen.
 * init takes over the two records, fills the layout and hides whichever of the win and lose nodes
 * does not apply. Both buttons end in close, which updates the floor screen first and then removes
 * this window.
 */
#include "Game/Dungeon/QZ_LayerResultHuaRong2.h"

#include "Common/QZ_Format.h"
#include "Game/Dungeon/ClimbRewardCells.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_huarong_celeritybattle.ccbi";
}

QZ_LayerResultHuaRong2* QZ_LayerResultHuaRong2::create(sc_fight* fight, p_reward* reward, int floor) {
    auto* screen = new QZ_LayerResultHuaRong2();
    return engine::autoreleasedIfInit(screen, screen->init(fight, reward, floor));
}

// The records live as long as this window, so a caller must neither free them nor use them after
// it is gone.
QZ_LayerResultHuaRong2::~QZ_LayerResultHuaRong2() {
    deleteFightRecord(m_fight);
    deleteFightReward(m_reward);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pMorale, m_pWin, m_pLose, m_pDungeon})
        engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerResultHuaRong2::init(sc_fight* fight, p_reward* reward, int floor) {
    if (!QZ_LayerWindow::init()) return false;
    m_fight = fight;
    m_reward = reward;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A null fight counts as lost, so exactly one of the two outcome nodes is left as the layout
    // set it and the other is hidden.
    bool won = fight && fight->fightResult == 1;
    if (m_pLose && won) m_pLose->setVisible(false);
    if (m_pWin && !won) m_pWin->setVisible(false);
    if (m_pMorale) m_pMorale->setString(won && reward ? QZ_Format::fill("+%u", reward->coin) : "0");
    if (m_pDungeon) m_pDungeon->setString(QZ_Format::fill("%d", floor));
    // The fill returns how many cells it used, and names beyond that are hidden: with 2 used,
    // names 0 and 1 show and names 2 and 3 do not.
    int used = ClimbRewardCells::fill(reward, m_pItem, m_pName, kCells);
    for (int i = 0; i < kCells; ++i)
        if (m_pName[i]) m_pName[i]->setVisible(i < used);
    return true;
}

bool QZ_LayerResultHuaRong2::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMorale", engine::LabelTTF*, m_pMorale);
    QZ_BIND_MEMBER("m_pWin", engine::Node*, m_pWin);
    QZ_BIND_MEMBER("m_pLose", engine::Node*, m_pLose);
    QZ_BIND_MEMBER("m_pDungeon", engine::LabelTTF*, m_pDungeon);
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultHuaRong2::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerResultHuaRong2::onCloseClick);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerResultHuaRong2::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultHuaRong2::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerResultHuaRong2::onCloseClick(engine::Ref*) { close(); }
void QZ_LayerResultHuaRong2::onCommitClicked(engine::Ref*) { close(); }

void QZ_LayerResultHuaRong2::close() {
    // The floor screen is found through the parent chain, so this runs while the window is still
    // attached. The flag is cleared before the refresh because the refresh depends on it. Without
    // such an ancestor the window just closes.
    if (auto* floor = engine::findAncestor<QZ_NodeHuaRong>(this)) {
        floor->setCanFail(false);
        floor->onResetWnd();
    }
    closeDeferred();
}
