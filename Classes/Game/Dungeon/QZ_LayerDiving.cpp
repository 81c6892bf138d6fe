/*
 * Loads the layout of QZ_LayerDivining into a screen that binds six of its members and resolves
 * its own set of selectors. The pointers are filled while init reads the layout and are released
 * in the destructor. Closing is the one click that leads to an action.
 */
#include "Game/Dungeon/QZ_LayerDiving.h"

#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerDiving* QZ_LayerDiving::create() {
    auto* screen = new QZ_LayerDiving();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerDiving::~QZ_LayerDiving() {
    // Members that the layout did not supply are still null here, as are all six when the base
    // init failed before the layout was read.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pStarGerNum, m_pGetStarGerNum, m_pDiveTime, m_pGoldCost,
                                                                m_pNodeFail, m_pNodeSuccess})
        engine::safeRelease(n);
}

bool QZ_LayerDiving::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The path belongs to QZ_LayerDivining, so a change to that constant or to the file affects
    // both screens.
    QZ_LayoutFile::readInto(this, QZ_LayerDivining::kLayout, this);
    return true;
}

bool QZ_LayerDiving::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // The base window gets the name first, so that its own members in the layout are bound as
    // well.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pStarGerNum", engine::LabelTTF*, m_pStarGerNum);
    QZ_BIND_MEMBER("m_pGetStarGerNum", engine::LabelTTF*, m_pGetStarGerNum);
    QZ_BIND_MEMBER("m_pDiveTime", engine::LabelTTF*, m_pDiveTime);
    QZ_BIND_MEMBER("m_pGoldCost", engine::LabelTTF*, m_pGoldCost);
    QZ_BIND_MEMBER("m_pNodeFail", engine::Node*, m_pNodeFail);
    QZ_BIND_MEMBER("m_pNodeSuccess", engine::Node*, m_pNodeSuccess);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDiving::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerDiving::onCloseClick);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerDiving::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDiving::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onChaneLifeClick", QZ_LayerDiving::onChaneLifeClick);
    QZ_BIND_CONTROL("nDivineClick", QZ_LayerDiving::nDivineClick);
    QZ_BIND_CONTROL("onCollectClick", QZ_LayerDiving::onCollectClick);
    return nullptr;
}

void QZ_LayerDiving::onCloseClick(engine::Ref*) { closeDeferred(); }
