/*
 * Shows one fighter as a ranking row with server, name, kills, power, rank and a randomly drawn
 * head. init() retains the fighter, reads the layout and writes the labels once, so a changed
 * record needs a new row. The same record later provides the role id when a tap asks for the
 * line-up. That request also depends on the player having a record in the shared war data.
 */
#include "Game/RedCliff/QZ_NodeWorldWarRank.h"

#include <cstdlib>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_gerkills_unit02.ccbi";
const char* const kHeads[5] = {"ico_ger/ico_ger_12102.pvr.ccz", "ico_ger/ico_ger_12106.pvr.ccz",
                               "ico_ger/car_ger_12102.pvr.ccz", "ico_ger/car_ger_13108.pvr.ccz",
                               "ico_ger/car_ger_14103.pvr.ccz"};
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeWorldWarRank* QZ_NodeWorldWarRank::create(QZ_FighterInfo* info) {
    auto* row = new QZ_NodeWorldWarRank();
    return engine::autoreleasedIfInit(row, row->init(info));
}

QZ_NodeWorldWarRank::~QZ_NodeWorldWarRank() {
    // Matches the retain in init(); if the base failed there, m_info is still null.
    engine::safeRelease(m_info);
    for (engine::LabelTTF* l : {m_pName, m_pRank, m_pComboNum, m_pFightPower}) engine::safeRelease(l);
    engine::safeRelease(m_pHead);
    engine::safeRelease(m_cellSize);
}

// The remainder of a negative number is negative in C++, so 5 is added and the remainder taken
// again to stay within 0 to 4. A draw of 12 gives index 2; -7 gives -2, then 3.
const char* QZ_NodeWorldWarRank::headOfDraw(int draw) { return kHeads[((draw % 5) + 5) % 5]; }

bool QZ_NodeWorldWarRank::init(QZ_FighterInfo* info) {
    if (!QZ_LayerWindow::init()) return false;
    m_info = info;
    engine::safeRetain(m_info);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Without a fighter the row keeps the layout's texts and head, and creation still succeeds.
    if (!m_info) return true;
    // The server id fills the text before the name; swapping the two arguments would swap them on
    // screen.
    setText(m_pName, QZ_Format::fillKey("30000317", m_info->getServerID(), m_info->name));
    // The label m_pComboNum shows the kill count here, not the streak that the fighter card puts
    // in its label of that name.
    setText(m_pComboNum, QZ_Format::fillKey("30000318", m_info->getKillTime()));
    // formatFightPower writes its result into the string passed in, which then fills the label's
    // text.
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(m_info->getFightPower(), power);
    setText(m_pFightPower, QZ_Format::fillKey("30000319", power));
    setText(m_pRank, QZ_Format::fill("%d", m_info->getRank()));
    // The head is drawn afresh for each row and is not tied to the fighter, so the same fighter
    // can look different after the list is rebuilt.
    if (m_pHead) m_pHead->initWithFile(headOfDraw(std::rand()));
    return true;
}

bool QZ_NodeWorldWarRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pComboNum", engine::LabelTTF*, m_pComboNum);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pHead", engine::Sprite*, m_pHead);
    // The layout calls this node cellSize, without the prefix of the member. A name that does not
    // match leaves the pointer null, and getNodeSize() then reports a zero size.
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWorldWarRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onFighterClick", QZ_NodeWorldWarRank::onFighterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWorldWarRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeWorldWarRank::getNodeSize() const {
    return m_cellSize ? m_cellSize->getContentSize() : engine::Size::ZERO;
}

void QZ_NodeWorldWarRank::onFighterClick(engine::Ref*) {
    if (!m_info) return;
    // Only the presence of the player's own record matters; its contents are not read. Unlike the
    // fighter card, the row does not leave out the player, so tapping one's own row requests one's
    // own line-up.
    if (QZ_WorldWarData::getInstance()->getSelfInfo()) QZ_WorldWarData::getInstance()->cs_alien_view_other(m_info->getRoleID());
    else QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000314").c_str());
}
