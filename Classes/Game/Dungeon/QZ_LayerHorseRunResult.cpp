/*
 * Paints the outcome of a run from the mini-game data: a title chosen by score against total
 * distance, and one slot per reward. The screen keeps no play state of its own and reaches the
 * play screen below it through its ancestors. Close hands over to that screen's closeGame, while
 * replay only sends the start request; the reset and the pop wait for a reply with result 1.
 */
#include "Game/Dungeon/QZ_LayerHorseRunResult.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/HorseRunKit.h"
#include "Game/Dungeon/QZ_LayerHorseRun.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

using namespace SideModeIds;

namespace {
QZ_MiniGameData* data() { return QZ_MiniGameData::getInstance(); }
}  // namespace

QZ_LayerHorseRunResult* QZ_LayerHorseRunResult::create() {
    auto* screen = new QZ_LayerHorseRunResult();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerHorseRunResult::QZ_LayerHorseRunResult() {
    // Called for its effect alone: the manager has to exist, and so be registered, before this
    // screen registers for the same reply.
    data();
    QZ_Replies::registerAll(this, {kKillGerRunReply}, callfuncND_selector(QZ_LayerHorseRunResult::onServerMsgRecv));
}

QZ_LayerHorseRunResult::~QZ_LayerHorseRunResult() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pBtnReplay);
    engine::safeRelease(m_pBtnClose);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pName);
}

bool QZ_LayerHorseRunResult::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kHorseRunResultLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerHorseRunResult::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pBtnReplay", engine::ControlButton*, m_pBtnReplay);
    QZ_BIND_MEMBER("m_pBtnClose", engine::ControlButton*, m_pBtnClose);
    // The numbers in the layout names start at 1, so m_pNode1 fills slot 0 and m_pNode8 fills slot
    // 7.
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pName%d", engine::LabelTTF*, m_pName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHorseRunResult::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHorseRunResult::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerHorseRunResult::onCloseClicked);
    QZ_BIND_CONTROL("onReplayClicked", QZ_LayerHorseRunResult::onReplayClicked);
    return nullptr;
}

void QZ_LayerHorseRunResult::onResetWnd() {
    // With a total distance of 1000, a last score of 999 is short and gives 70000262; 1000 or more
    // gives 70000261.
    bool short_ = data()->getHorseRunLastScore() < data()->getTotalDistance();
    if (m_pTitle) m_pTitle->setString(QZ_TextMgr::getText(short_ ? "70000262" : "70000261"));
    // Hiding all slots first keeps those beyond the reward count hidden, also when the window is
    // painted again.
    for (engine::Node* slot : m_pNode)
        if (slot) slot->setVisible(false);
    const std::vector<RewardTempleteValue*>& rewards = data()->getRewards();
    // With ten rewards the loop ends at i = 8, so the last two are not shown and the slot arrays
    // are not overrun.
    for (size_t i = 0; i < rewards.size() && i < kSlots; ++i) {
        RewardTempleteValue* v = rewards[i];
        if (m_pNode[i]) m_pNode[i]->setVisible(true);
        // Without this a second paint would stack a new icon on the old one.
        if (m_pIcon[i]) m_pIcon[i]->removeAllChildrenWithCleanup(true);
        std::string name;
        engine::Node* icon = nullptr;
        if (v->getType() == QZ_RewardData::kTypeItem) {
            icon = QZ_NodeItem::create(v->getValueID());
            if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(v->getValueID()))
                name = QZ_Format::fill("%s*%u", t->getItemName(), v->getNumber());
        } else if (v->getType() == QZ_RewardData::kTypeGer) {
            icon = QZ_NodeGer::create(v->getValueID(), 0, 0);
            // The extra zeroed byte leaves room for the terminator when a name takes the full
            // kNameBytes.
            char ger[QZ_GerManager::kNameBytes + 1] = {};
            QZ_GerManager::getInstance()->getGerRealNameWithType(ger, v->getValueID());
            name = QZ_Format::fill("%s*%u", ger, v->getNumber());
        } else {
            // The slot stays visible, but with no icon added and its label not written.
            engine::log("unkown type:%d, valueID:%d", v->getType(), v->getValueID());
        }
        if (icon && m_pIcon[i]) m_pIcon[i]->addChild(icon);
        if (!name.empty() && m_pName[i]) m_pName[i]->setString(name);
    }
}

// Null when no play screen is among the ancestors, so both callers test the result.
QZ_LayerHorseRun* QZ_LayerHorseRunResult::playScreen() const {
    return engine::findAncestor<QZ_LayerHorseRun>(this);
}

void QZ_LayerHorseRunResult::onReplayClicked(engine::Ref*, unsigned int) {
    if (data()->getHorseRunLeftCount() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000255").c_str());
        return;
    }
    // The typed null picks the showMessage overload that takes a point. The prompt is cleared by
    // the 17104 handler.
    QZ_Message::sharedQZ_Message()->showMessage("", static_cast<const engine::Point*>(nullptr));
    data()->cs_killGer_run();
}

void QZ_LayerHorseRunResult::onCloseClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerHorseRun* play = playScreen()) play->closeGame();
}

// 17104: u8 result.
void QZ_LayerHorseRunResult::onServerMsgRecv(engine::Node*, void* message) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(message, number);
    if (!buffer || number != kKillGerRunReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (result != 1) return;
    // The play screen is looked up before popLayer, because the search walks up from this screen
    // and needs its place in the tree.
    if (QZ_LayerHorseRun* play = playScreen()) play->resetGame();
    popLayer(false);
}
