/*
 * Shows one match record as a row with two players side by side. init reads the layout first,
 * which binds the labels, and then calls fill once per player with that side's three labels, so
 * both sides follow the same rules. The texts are set only while the row is created; a changed
 * record needs a new row.
 */
#include "Game/Arena/QZ_NodeOnesEight.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeOnesEight* QZ_NodeOnesEight::create(QZ_OnesRec* record) {
    auto* row = new QZ_NodeOnesEight();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeOnesEight::~QZ_NodeOnesEight() {
    engine::safeRelease(m_cellSize);
    for (engine::LabelTTF** l : {&m_pRoleOne, &m_pOnePower, &m_pOneScore, &m_pRoleTwo, &m_pTwoPower, &m_pTwoScore})
        engine::safeRelease(*l);
}

bool QZ_NodeOnesEight::init(QZ_OnesRec* record) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, OnesIds::kEightRowLayout, this);
    // Without a record the row keeps the texts of its layout.
    if (!record) return true;
    fill(record->getRoleOne(), m_pRoleOne, m_pOnePower, m_pOneScore);
    fill(record->getRoleTwo(), m_pRoleTwo, m_pTwoPower, m_pTwoScore);
    return true;
}

// role is used without a null test, so a record must supply both role objects; an open place is an
// object with role id 0 and shows "--" in its labels.
void QZ_NodeOnesEight::fill(const QZ_OnesRole* role, engine::LabelTTF* name, engine::LabelTTF* power, engine::LabelTTF* score) {
    if (role->getRoleID() == 0) {
        for (engine::LabelTTF* l : {name, power, score})
            if (l) l->setString("--");
        return;
    }
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(role->getServerID());
    // A player "Ann" on server "S1" shows as "Ann[S1]", and as plain "Ann" when the server is not
    // in the list.
    if (name) name->setString(server ? QZ_Format::fill("%s[%s]", role->getName(), server->name) : role->getName());
    std::string formatted;
    // Writes the readable power into formatted, which the next line sets into the "30000611" text.
    QZ_TeamData::getInstance()->formatFightPower(role->getFightPower(), formatted);
    if (power) power->setString(QZ_Format::fillKey("30000611", formatted));
    if (score) score->setString(QZ_Format::fill("%d", role->getWinCount()));
}

bool QZ_NodeOnesEight::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pRoleOne", engine::LabelTTF*, m_pRoleOne);
    QZ_BIND_MEMBER("m_pOnePower", engine::LabelTTF*, m_pOnePower);
    QZ_BIND_MEMBER("m_pOneScore", engine::LabelTTF*, m_pOneScore);
    QZ_BIND_MEMBER("m_pRoleTwo", engine::LabelTTF*, m_pRoleTwo);
    QZ_BIND_MEMBER("m_pTwoPower", engine::LabelTTF*, m_pTwoPower);
    QZ_BIND_MEMBER("m_pTwoScore", engine::LabelTTF*, m_pTwoScore);
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnesEight::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeOnesEight::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// Gives a zero size when the layout has no "cellSize", so a list that spaces its rows by this
// value depends on that node.
engine::Size QZ_NodeOnesEight::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }
