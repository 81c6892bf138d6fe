/*
 * Draws one player of the support list and sends the support request for him. init reads the
 * layout, which binds the labels and nodes, and setData then fills them from the record it
 * retains, the contest state and the match list in QZ_OnesData. A click takes the player's id from
 * the retained record, so it does nothing until setData has supplied one.
 */
#include "Game/Arena/QZ_NodeOnesSupport.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Arena/QZ_OnesSupport.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

using namespace OnesIds;

namespace {
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeOnesSupport* QZ_NodeOnesSupport::create() {
    auto* row = new QZ_NodeOnesSupport();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeOnesSupport::~QZ_NodeOnesSupport() {
    engine::safeRelease(m_record);
    engine::safeRelease(m_cellSize);
    // Two loops are needed because a LabelTTF** does not convert to a Node**, even though a label
    // is a node.
    for (engine::LabelTTF** l : {&m_pRoleName, &m_pServerName, &m_pRoleLevel, &m_pMoney, &m_fightPower}) engine::safeRelease(*l);
    for (engine::Node** n : {&m_roleIcon, &m_pNodeBet, &m_pNodeChampion}) engine::safeRelease(*n);
}

bool QZ_NodeOnesSupport::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kSupportRowLayout, this);
    // The mark has to start hidden because setData only ever turns it on.
    if (m_pNodeChampion) m_pNodeChampion->setVisible(false);
    return true;
}

bool QZ_NodeOnesSupport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pServerName", engine::LabelTTF*, m_pServerName);
    QZ_BIND_MEMBER("m_pRoleLevel", engine::LabelTTF*, m_pRoleLevel);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("fightPower", engine::LabelTTF*, m_fightPower);
    QZ_BIND_MEMBER("roleIcon", engine::Node*, m_roleIcon);
    QZ_BIND_MEMBER("m_pNodeBet", engine::Node*, m_pNodeBet);
    QZ_BIND_MEMBER("m_pNodeChampion", engine::Node*, m_pNodeChampion);
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnesSupport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onBetClicked", QZ_NodeOnesSupport::onBetClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeOnesSupport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeOnesSupport::getNodeSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

void QZ_NodeOnesSupport::setData(QZ_OnesSupport* record, bool supported) {
    // The record is replaced before the null test, so a null record drops the old one and makes
    // clicks do nothing, while the texts stay as they were.
    engine::assignRetained(m_record, record);
    if (!record) return;
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    setText(m_pRoleName, record->getName());
    // An unknown server id leaves the label with the text it already has.
    if (const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(record->getServerId()))
        setText(m_pServerName, QZ_Format::fill("[%s]", server->name));
    setText(m_pRoleLevel, QZ_Format::fill("[%d]", record->getLevel()));
    uint64_t price = record->getPrice();
    // The comparison is strict: with a unit of 100000000, a price of 250000000 is handed to the
    // text as 2.5, while exactly 100000000 is still written out in digits.
    if (price > kPriceUnit)
        setText(m_pMoney, QZ_Format::fillKey("30000608", static_cast<double>(static_cast<float>(price) / static_cast<float>(kPriceUnit))));
    else
        setText(m_pMoney, QZ_Format::fill("%llu", static_cast<unsigned long long>(price)));
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(record->getFightPower(), power);
    setText(m_fightPower, power);
    uint8_t status = ones->getStatus();
    // The mark needs at least seven entries in the list besides one of the two states. A
    // final-round match that has no winner yet marks nobody.
    if ((status == kStateResult || status == kStateSignClosed) && ones->getArray()->count() > 6) {
        for (engine::Ref* o : *ones->getArray()) {
            auto* rec = dynamic_cast<QZ_OnesRec*>(o);
            if (!rec || rec->getRound() != kRoundFinal) continue;
            QZ_OnesRole* winner = rec->getWinner();
            if (winner && winner->getRoleID() == record->getRoleID() && m_pNodeChampion) m_pNodeChampion->setVisible(true);
        }
    }
    // Set in both directions, so filling the row again hides the button once support is placed or
    // the state has moved on.
    if (m_pNodeBet) m_pNodeBet->setVisible(!supported && status == kStateSupport);
}

void QZ_NodeOnesSupport::onBetClicked(engine::Ref*) {
    if (!m_record) return;
    KingPrompts::wait("", kSupportWaitSeconds);
    QZ_OnesData::getInstance()->cs_cross_support(m_record->getRoleID());
}
