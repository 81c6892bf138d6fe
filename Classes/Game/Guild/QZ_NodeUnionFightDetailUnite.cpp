/*
 * Shows one attempt of a fighter's history in a row whose parts are switched on and off. init
 * loads the layout, which hands its nodes to onAssignCCBMemberVariable; setData then picks one of
 * three states: not started, won or failed. The row keeps no pointer to the record, so a changed
 * record shows only after another setData.
 */
#include "Game/Guild/QZ_NodeUnionFightDetailUnite.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/UnionWarKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using GuildScreenKit::show;

QZ_NodeUnionFightDetailUnite* QZ_NodeUnionFightDetailUnite::create() {
    auto* row = new QZ_NodeUnionFightDetailUnite();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeUnionFightDetailUnite::~QZ_NodeUnionFightDetailUnite() {
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{nodeSize, m_pNotStart1, m_pWin1, m_pFail1, m_pName1, m_pLabelName})
        engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_NodeUnionFightDetailUnite::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeUnionFightDetailUnite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    QZ_BIND_MEMBER("m_pNotStart1", engine::Node*, m_pNotStart1);
    QZ_BIND_MEMBER("m_pWin1", engine::Node*, m_pWin1);
    QZ_BIND_MEMBER("m_pFail1", engine::Node*, m_pFail1);
    QZ_BIND_MEMBER("m_pName1", engine::LabelTTF*, m_pName1);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnionFightDetailUnite::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionFightDetailUnite::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                       const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnionFightDetailUnite::getNodeSize() const {
    return nodeSize ? nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeUnionFightDetailUnite::setData(QZ_UnionFighteRecord* record, int index) {
    // index counts from 0 and the ordinal from 1, so the first attempt passes 1. It is set before
    // the record is checked, so an attempt not fought yet is numbered too.
    GuildScreenKit::setText(m_pLabelName, UnionWarKit::ordinal(index + 1));
    if (!record) {
        show(m_pNotStart1, true);
        show(m_pWin1, false);
        show(m_pFail1, false);
        return;
    }
    show(m_pNotStart1, false);
    // Any result other than 2 counts as a failure, so with a record exactly one of the two nodes
    // is shown.
    show(m_pWin1, record->getResult() == 2);
    show(m_pFail1, record->getResult() != 2);
    GuildScreenKit::setText(m_pName1, record->attackerName);
    // Star k is shown while k is below the count: two stars show 0 and 1 and hide 2, none hides
    // all three.
    for (int k = 0; k < 3; ++k) show(m_pStar[k], k < record->getWinStar());
}
