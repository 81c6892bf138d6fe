/*
 * Draws a marker on the mining map and reacts to a tap on it. The mine type picks the layout and
 * is fixed at creation, while the owner id and the attack counts are supplied later through
 * setters. The owner id is the key for the mine's data, so it has to be set before a tap can open
 * anything.
 */
#include "Game/Dungeon/QZ_NodeMine.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Dungeon/QZ_LayerMineAttack.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

QZ_NodeMine* QZ_NodeMine::create(int mineTypeId, const std::string& ownerName) {
    auto* node = new QZ_NodeMine();
    return engine::autoreleasedIfInit(node, node->initWith(mineTypeId, ownerName));
}

QZ_NodeMine::~QZ_NodeMine() {
    engine::safeRelease(m_pLabelName);
    engine::safeRelease(m_pLabelAttackNum);
}

std::string QZ_NodeMine::layoutOf(int mineTypeId) {
    QZ_MineTemplete* row = QZ_MiningDataManager::getInstance()->GetMineTemplete(mineTypeId);
    // The star is padded to two digits, so star 3 reads "obj_mining_coordinate03.ccbi"; a type
    // without a row takes 7.
    int star = row ? row->getStar() : 7;
    return QZ_Format::fill("ccbfiles/obj_mining_coordinate%02d.ccbi", star);
}

bool QZ_NodeMine::initWith(int mineTypeId, const std::string& ownerName) {
    if (!QZ_LayerWindow::init()) return false;
    m_typeID = mineTypeId;
    QZ_LayoutFile::readInto(this, layoutOf(mineTypeId), this);
    // For a negative type the owner name is ignored and the label keeps the text from the layout.
    if (mineTypeId >= 0 && m_pLabelName) m_pLabelName->setString(ownerName);
    refreshLabel();
    return true;
}

bool QZ_NodeMine::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelAttackNum", engine::LabelTTF*, m_pLabelAttackNum);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMine::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onMineBtnClicked", QZ_NodeMine::onMineBtnClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeMine::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// The counts are kept as members so that onResetWnd can write them again; until the first call the
// label reads "0/0".
void QZ_NodeMine::setAttackedTimes(int count, int limit) {
    m_count = count;
    m_limit = limit;
    refreshLabel();
}

void QZ_NodeMine::refreshLabel() {
    if (m_pLabelAttackNum) m_pLabelAttackNum->setString(QZ_Format::fill("%d/%d", m_count, m_limit));
}

void QZ_NodeMine::onResetWnd() { refreshLabel(); }

void QZ_NodeMine::onMineBtnClicked(engine::Ref*) {
    // Emptiness is judged by the negative type id, not by which layout was loaded.
    if (m_typeID < 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("80000054").c_str());
        return;
    }
    QZ_MiningDataManager* mining = QZ_MiningDataManager::getInstance();
    QZ_MineDataUnit* mine = mining->GetMineData(m_ownerID);
    // An owner id with no mine in the manager's data, such as one no longer listed, makes the tap
    // do nothing.
    if (!mine) return;
    // The popup opens at once with the data already held, and the details are asked for
    // afterwards. The request goes out even when no map or popup was found.
    if (auto* map = engine::findAncestor<QZ_LayerMining>(this))
        if (QZ_LayerMineAttack* popup = QZ_LayerMineAttack::create(*mine)) map->pushLayer(popup, false);
    mining->cs_mine_detail(static_cast<uint32_t>(m_ownerID));
}
