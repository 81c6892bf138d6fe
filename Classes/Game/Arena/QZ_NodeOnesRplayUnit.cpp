/*
 * Shows one fight in a row that its owner fills through setters after create. The text setters
 * write straight to labels bound while init reads the layout, and the row keeps no other copy of
 * the names. The replay click therefore reads the names back from the labels, stores them in the
 * shared QZ_OnesData and sends the request with the id from setRplayID.
 */
#include "Game/Arena/QZ_NodeOnesRplayUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
// A label that the layout doesn't supply stays null and its text is dropped, so a setter needs no
// test of its own.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeOnesRplayUnit* QZ_NodeOnesRplayUnit::create() {
    auto* row = new QZ_NodeOnesRplayUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeOnesRplayUnit::~QZ_NodeOnesRplayUnit() {
    engine::safeRelease(m_cellSize);
    // The list holds addresses, so safeRelease works on the member itself and not on a loop copy.
    for (engine::LabelTTF** l : {&m_pRoleAtkName, &m_pRoleDefName, &m_pAtkNum, &m_pDefNum, &m_pAtkServer, &m_pDefServer})
        engine::safeRelease(*l);
}

bool QZ_NodeOnesRplayUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, OnesIds::kFightRowLayout, this);
    return true;
}

bool QZ_NodeOnesRplayUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pRoleAtkName", engine::LabelTTF*, m_pRoleAtkName);
    QZ_BIND_MEMBER("m_pRoleDefName", engine::LabelTTF*, m_pRoleDefName);
    QZ_BIND_MEMBER("m_pAtkNum", engine::LabelTTF*, m_pAtkNum);
    QZ_BIND_MEMBER("m_pDefNum", engine::LabelTTF*, m_pDefNum);
    QZ_BIND_MEMBER("m_pAtkServer", engine::LabelTTF*, m_pAtkServer);
    QZ_BIND_MEMBER("m_pDefServer", engine::LabelTTF*, m_pDefServer);
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnesRplayUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeOnesRplayUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onRelayClick", QZ_NodeOnesRplayUnit::onRelayClick);
    return nullptr;
}

void QZ_NodeOnesRplayUnit::setAtkName(const std::string& text) { setText(m_pRoleAtkName, text); }
void QZ_NodeOnesRplayUnit::setDefName(const std::string& text) { setText(m_pRoleDefName, text); }
void QZ_NodeOnesRplayUnit::setAtkServerName(const std::string& text) { setText(m_pAtkServer, text); }
void QZ_NodeOnesRplayUnit::setDefServerName(const std::string& text) { setText(m_pDefServer, text); }
// The row keeps no number to add to, so each call must bring the full score; 3 is shown as "3".
void QZ_NodeOnesRplayUnit::setAtkWinCount(int count) { setText(m_pAtkNum, QZ_Format::fill("%d", count)); }
void QZ_NodeOnesRplayUnit::setDefWinCount(int count) { setText(m_pDefNum, QZ_Format::fill("%d", count)); }

engine::Size QZ_NodeOnesRplayUnit::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

// The attacker's text goes into the first replay name, which the fight scene shows defending.
void QZ_NodeOnesRplayUnit::onRelayClick(engine::Ref*, unsigned int) {
    // Both names are set before the request goes out, and a missing label counts as an empty name.
    // The id is 0 until setRplayID has run, so the owner must set it before the row can be
    // clicked.
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    ones->setReplayNameOne(m_pRoleAtkName ? m_pRoleAtkName->getString() : std::string());
    ones->setReplayNameTwo(m_pRoleDefName ? m_pRoleDefName->getString() : std::string());
    ones->cs_cross_replay(m_replayID, 0);
}
