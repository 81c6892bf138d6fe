/*
 * Builds the challenge-god window and keeps its counters in step with the role's data.
 * Construction registers for the info reply; init loads the layout, puts the board in a scroll
 * view and sends the request, and each matching reply redraws the labels from QZ_RoleData. Picking
 * a dungeon either shows a toast or hides the board and pushes the ready popup.
 */
#include "Game/Campaign/QZ_ChallengeGodMain.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SendRequest.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_LayerGodList.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ScrollView.h"

QZ_ChallengeGodMain* QZ_ChallengeGodMain::create() {
    auto* screen = new QZ_ChallengeGodMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_ChallengeGodMain::QZ_ChallengeGodMain() {
    // Registered before init sends its request, so the reply finds a listener.
    CampaignWire::listen(this, CampaignIds::kGodInfoReply, callfuncND_selector(QZ_ChallengeGodMain::onServerMsgRecv));
}

QZ_ChallengeGodMain::~QZ_ChallengeGodMain() {
    // The listener goes first, so no reply is delivered to a screen whose nodes have been
    // released.
    CampaignWire::unlistenAll(this);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_scroll, m_pScrollNode, m_pTotalTimes, m_pPayTimes,
                                                                m_ptimes_desc})
        engine::safeRelease(n);
}

// The layout reader calls this with each node's name while readInto runs in init. The layout's
// "times_desc" fills m_ptimes_desc, whose name differs from its key.
bool QZ_ChallengeGodMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("m_pTotalTimes", engine::Node*, m_pTotalTimes);
    QZ_BIND_MEMBER("m_pPayTimes", engine::Node*, m_pPayTimes);
    QZ_BIND_MEMBER("times_desc", engine::Node*, m_ptimes_desc);
    return false;
}

engine::SEL_MenuHandler QZ_ChallengeGodMain::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_ChallengeGodMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_ChallengeGodMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(nullptr, CampaignIds::kGodMainLayout, this);
    // m_pScrollNode is bound during readInto, so it can be tested only now; the board has no place
    // to go without it.
    if (!root || !m_pScrollNode) return false;
    // Runs before the size is read below, so a size it changes reaches the scroll view too.
    PlatformHelper::convertScollerViewSuitable(m_pScrollNode);
    QZ_LayerGodList* board = QZ_LayerGodList::create();
    if (!board) return false;
    const engine::Size view = m_pScrollNode->getContentSize();
    m_scroll = engine::ScrollView::create(view, board);
    // This reference belongs to the member and is given back in the destructor.
    m_scroll->retain();
    m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
    m_scroll->setContentSize(board->getContentSize());
    m_pScrollNode->addChild(m_scroll);
    // Lines the board's top edge up with the view's: a view 600 high with a board 1500 high gives
    // an offset of -900. At offset 0 the list would open at its bottom end.
    m_scroll->setContentOffset(engine::Point(0, view.height - board->getContentSize().height), false);
    addChild(root);
    // Sent last, when the labels that the reply will fill are bound.
    cs_challengeGod_info();
    return true;
}

void QZ_ChallengeGodMain::cs_challengeGod_info() { sendEmptyRequest(CampaignIds::kGodInfoRequest); }

// 12702 has no fields of the screen's own: the role has stored them.
void QZ_ChallengeGodMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (QZ_Replies::open(data, number) && number == CampaignIds::kGodInfoReply) updateChallengeInfo();
}

void QZ_ChallengeGodMain::updateChallengeInfo() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    CampaignText::setText(m_pPayTimes, std::to_string(role->getChallengeEachPayPrice()));
    // Free challenges are shown until they run out: 2 free and 5 paid shows 2, 0 free and 5 paid
    // shows 5. The caption switches on the same flag, so number and wording agree.
    const bool free = role->getChallengeFreeTimes() > 0;
    CampaignText::setText(m_pTotalTimes,
                          std::to_string(free ? role->getChallengeFreeTimes() : role->getChallengePayTimes()));
    CampaignText::setText(m_ptimes_desc, QZ_TextMgr::getText(free ? "10000779" : "10000780"));
}

void QZ_ChallengeGodMain::setVisableGerList(bool visible) {
    // The scroll view is a child of this node, so the board hides and shows with it.
    if (m_pScrollNode) m_pScrollNode->setVisible(visible);
}

void QZ_ChallengeGodMain::goChallengeReadyLayer(uint16_t dungeonID) {
    if (QZ_RoleData::getInstance()->getChallengeGodTimes() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000773").c_str());
        return;
    }
    QZ_LayerGodReady* popup = QZ_LayerGodReady::create(dungeonID);
    // The board is hidden only once the popup exists; a failed create leaves the screen as it was.
    if (!popup) return;
    setVisableGerList(false);
    pushLayer(popup, false);
    popup->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
}
