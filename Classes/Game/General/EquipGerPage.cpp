/*
 * Ties the named nodes of a layout to the fields the equipment pages share, and releases them when
 * the page goes. Names arrive one at a time, and the base window's names are handled ahead of the
 * page's own. A field whose name never arrives stays null, so code that uses the getters has to
 * expect null.
 */
#include "Game/General/EquipGerPage.h"

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

// Covers the fields bound below; a member added to the binding needs its release here too.
EquipGerPage::~EquipGerPage() {
    engine::safeRelease(m_pNodeEquipment);
    engine::safeRelease(m_pNodeTreasure);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemName);
    QZ_RELEASE_MEMBER_ARRAY(m_pBao);
    QZ_RELEASE_MEMBER_ARRAY(m_pBaoName);
    QZ_RELEASE_MEMBER_ARRAY(m_pDestiny);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pAttack);
    engine::safeRelease(m_pLife);
    engine::safeRelease(m_pFightPower);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLimit);
    engine::safeRelease(m_pAidAddAtk);
    engine::safeRelease(m_pAidAddHp);
}

bool EquipGerPage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("node_equipment", engine::Node*, m_pNodeEquipment);
    QZ_BIND_MEMBER("node_treasure", engine::Node*, m_pNodeTreasure);
    QZ_BIND_MEMBER_ARRAY("itemname%d", engine::LabelTTF*, m_pItemName, 1);
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("baoitem%dname", engine::LabelTTF*, m_pBaoName, 1);
    QZ_BIND_MEMBER_ARRAY("baoitem%d", engine::Node*, m_pBao, 1);
    QZ_BIND_MEMBER_ARRAY("destinyName%d", engine::LabelTTF*, m_pDestiny, 1);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pAttack", engine::LabelTTF*, m_pAttack);
    QZ_BIND_MEMBER("m_pLife", engine::LabelTTF*, m_pLife);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    // The layout names carry the opening level, the array counts from 0: entries 0, 1 and 2 stand
    // for 20, 30 and 40, the same order as kTreasureLevels.
    QZ_BIND_MEMBER("m_pNodeLimit20", engine::Node*, m_pNodeLimit[0]);
    QZ_BIND_MEMBER("m_pNodeLimit30", engine::Node*, m_pNodeLimit[1]);
    QZ_BIND_MEMBER("m_pNodeLimit40", engine::Node*, m_pNodeLimit[2]);
    QZ_BIND_MEMBER("m_pAidAddAtk", engine::LabelTTF*, m_pAidAddAtk);
    QZ_BIND_MEMBER("m_pAidAddHp", engine::LabelTTF*, m_pAidAddHp);
    return false;
}
