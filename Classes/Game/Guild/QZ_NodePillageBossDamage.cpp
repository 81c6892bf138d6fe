/*
 * Fills one ranking row from a damage record and the front entry of the store's boss list. create
 * builds the row and init reads the layout, which hands its named nodes to the assign callback.
 * setInfo has to come after that, since it writes into those labels. The row keeps no record, so
 * new figures need another setInfo call.
 */
#include "Game/Guild/QZ_NodePillageBossDamage.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/BossDamageRecount.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;

QZ_NodePillageBossDamage* QZ_NodePillageBossDamage::create() {
    auto* row = new QZ_NodePillageBossDamage();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodePillageBossDamage::~QZ_NodePillageBossDamage() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pAreanRankSize, m_pDamage, m_pName, m_pFightCount})
        engine::safeRelease(n);
}

bool QZ_NodePillageBossDamage::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodePillageBossDamage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pAreanRankSize", engine::Node*, m_pAreanRankSize);
    QZ_BIND_MEMBER("m_pDamage", engine::LabelTTF*, m_pDamage);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pFightCount", engine::LabelTTF*, m_pFightCount);
    return false;
}

engine::SEL_MenuHandler QZ_NodePillageBossDamage::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageBossDamage::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const std::string&) {
    return nullptr;
}

engine::Size QZ_NodePillageBossDamage::getNodeSize() const {
    // Without the sizing node the row reports a default-built size instead of reading through
    // null.
    return m_pAreanRankSize ? m_pAreanRankSize->getContentSize() : engine::Size();
}

void QZ_NodePillageBossDamage::setInfo(BossDamageRecount* row) {
    const auto& bosses = QZ_GuildPillageData::getInstance()->getBosses();
    // This check must come before front(), which is undefined on an empty container; the labels
    // then keep their former text.
    if (!row || bosses.empty()) return;
    const pillageBoss& boss = *bosses.front();
    // Subtracting in signed 64 bits lets the result fall below zero when more attacks are recorded
    // than allowed: 3 allowed and 5 made give -2, shown as 0.
    int64_t left = static_cast<int64_t>(boss.maxAttacks) - row->getAtkTimes();
    setText(m_pName, row->getName());
    setText(m_pFightCount, QZ_Format::fill("%d", left < 0 ? 0 : left));
    setText(m_pDamage, PillageKit::damageText(row->getDamage(), boss.maxHp));
}
