/*
 * Shows one recorded fight as a row and starts its replay. init reads the layout and so binds the
 * labels, setInfo writes the record into them and keeps the replay id, and onShowClicked passes
 * both on to QZ_DataExtreme. The labels therefore double as the store of the two fighters' names,
 * because the record itself is not kept.
 */
#include "Game/Arena/QZ_NodeExtremeView.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
// A server the list does not hold shows nothing.
std::string serverName(uint16_t id) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(id);
    return server ? server->name : std::string();
}

// Lets setInfo write without testing each label, as a label missing from the layout is skipped.
void show(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeExtremeView* QZ_NodeExtremeView::create() {
    auto* row = new QZ_NodeExtremeView();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeExtremeView::~QZ_NodeExtremeView() {
    // Has to name the same labels as the binding, so that a reference taken there is given back
    // here.
    engine::LabelTTF** labels[] = {&m_pName,          &m_pAttackName,     &m_pDefenceName, &m_pAttackServer,
                                   &m_pDefenceServer, &m_pAttackRank,     &m_pDefenceRank};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_NodeExtremeView::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kReplayRowLayout, this);
    return true;
}

bool QZ_NodeExtremeView::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("viewNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pAttackName", engine::LabelTTF*, m_pAttackName);
    QZ_BIND_MEMBER("m_pDefenceName", engine::LabelTTF*, m_pDefenceName);
    QZ_BIND_MEMBER("m_pAttackServer", engine::LabelTTF*, m_pAttackServer);
    QZ_BIND_MEMBER("m_pDefenceServer", engine::LabelTTF*, m_pDefenceServer);
    QZ_BIND_MEMBER("m_pAttackRank", engine::LabelTTF*, m_pAttackRank);
    QZ_BIND_MEMBER("m_pDefenceRank", engine::LabelTTF*, m_pDefenceRank);
    return false;
}

engine::SEL_MenuHandler QZ_NodeExtremeView::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The replay button is a control, so it is resolved here and not as a menu item.
engine::SEL_ControlHandler QZ_NodeExtremeView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowClicked", QZ_NodeExtremeView::onShowClicked);
    return nullptr;
}

engine::Size QZ_NodeExtremeView::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

// "m_pName" names the winner (0 the attacker, 1 the defender; another value leaves the layout's).
void QZ_NodeExtremeView::setInfo(const ExtremeReplayInfo* entry) {
    if (!entry) return;
    // Kept for the click; until setInfo has run it is 0.
    m_replayId = entry->ReplayId;
    if (entry->Winner == 0) show(m_pName, entry->AttackName);
    else if (entry->Winner == 1) show(m_pName, entry->DefenceName);
    // onShowClicked reads these two labels back, so text added to them for display would also end
    // up in the stored replay details.
    show(m_pAttackName, entry->AttackName);
    show(m_pDefenceName, entry->DefenceName);
    show(m_pAttackServer, serverName(entry->AttackServer));
    show(m_pDefenceServer, serverName(entry->DefenceServer));
    // A rank of 12 shows as "(12)"; the cast gives the %d format the int it expects.
    show(m_pAttackRank, QZ_Format::fill("(%d)", static_cast<int>(entry->AttackRank)));
    show(m_pDefenceRank, QZ_Format::fill("(%d)", static_cast<int>(entry->DefenceRank)));
}

// Takes the names from the labels, with an empty string for a label the layout lacks. The names
// and id are stored before the request goes out, so they are already in place when the answer is
// handled.
void QZ_NodeExtremeView::onShowClicked(engine::Ref*, unsigned int) {
    QZ_DataExtreme* extreme = QZ_DataExtreme::getInstance();
    extreme->setReplayInfo(m_pAttackName ? m_pAttackName->getString() : std::string(),
                           m_pDefenceName ? m_pDefenceName->getString() : std::string(), m_replayId);
    extreme->cs_extreme_replayView(m_replayId);
}
