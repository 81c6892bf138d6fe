#include "Game/UI/QZ_LayerWarningHeader.h"

#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_HeadMessageReader.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_WarningHeaderIds.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace ids = QZ_WarningHeaderIds;

QZ_LayerWarningHeader* QZ_LayerWarningHeader::m_pSharedLayer = nullptr;

QZ_LayerWarningHeader::QZ_LayerWarningHeader() : m_queue(engine::Array::create()) {
    m_queue->retain();
    m_pSharedLayer = this;
    for (uint16_t number : ids::kAll)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerWarningHeader::onServerMsgRecv), this);
}

QZ_LayerWarningHeader::~QZ_LayerWarningHeader() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    if (m_pSharedLayer == this) m_pSharedLayer = nullptr;
    engine::safeRelease(m_pHeaderInfo);
    engine::safeRelease(m_pNode);
    m_queue->release();
}

// Reads the layout, puts a horizontal scroll view of m_pNode's size into m_pNode and keeps the
// header colour. A layout without its members still makes a header (texts in white, 12 points).
bool QZ_LayerWarningHeader::init() {
    if (!engine::Layer::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    m_root = reader->readNodeGraphFromFile(kLayout, this);
    if (m_root) addChild(m_root);
    engine::Size area = m_pNode ? m_pNode->getContentSize() : engine::Size::ZERO;
    m_scrollView = engine::ScrollView::create(area);
    m_scrollView->setContentSize(area);
    m_scrollView->setDirection(engine::ScrollViewDirection::Horizontal);
    if (m_pNode) m_pNode->addChild(m_scrollView);
    m_scrollView->setContentOffset(engine::Point(0.0f, 0.0f), false);
    if (m_pHeaderInfo) {
        m_headerColor = m_pHeaderInfo->getColor();
        m_fontName = m_pHeaderInfo->getFontName();
        m_fontSize = m_pHeaderInfo->getFontSize();
    }
    return true;
}

bool QZ_LayerWarningHeader::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_MEMBER("headerInfo", engine::LabelTTF*, m_pHeaderInfo);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWarningHeader::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerWarningHeader::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWarningHeader::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerWarningHeader::onNodeLoaded(engine::Node*, engine::NodeLoader*) { engine::log("onNodeLoaded succeed!"); }

// A tap hides the header layer itself: the banner is dismissed for as long as this header lives
// (messages still queue and scroll unseen; the main scene makes a new header when it is entered).
void QZ_LayerWarningHeader::onCommitClicked(engine::Ref*) {
    engine::log("warning clicked!");
    setVisible(false);
}

// Takes a push while at most kQueueLimit messages wait (the one on screen included), else drops it
// unread; a taken push is queued and shown when nothing else is.
void QZ_LayerWarningHeader::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    engine::log("QZ_LayerWarningHeader::onServerMsgRecv msgId=%d\n", number);
    if (!b || m_queue->count() > kQueueLimit) return;
    QZ_HeadMessage* message = QZ_HeadMessageReader::read(number, *b);
    if (!message) return;
    m_queue->addObject(message);
    if (number == ids::kNotice && message->getMessageID() == ids::kGarrisonNoticeID)
        QZ_GuildPillageData::getInstance()->cs_familyGarrison_boss_info();
    goShowMessage(message);
}

void QZ_LayerWarningHeader::goShowMessage(QZ_HeadMessage*) {
    if (!m_current) onPopItem();
}

// Drops the message that was on screen, then shows the first queued one that has something to
// show (skipping and dropping the others); nothing is on screen when the queue runs out.
void QZ_LayerWarningHeader::onPopItem() {
    if (m_current) {
        m_queue->removeObject(m_current);
        m_current = nullptr;
    }
    while (m_queue->count() > 0) {
        QZ_HeadMessage* first = static_cast<QZ_HeadMessage*>(m_queue->objectAtIndex(0));
        engine::LabelTTF* label = buildMessage(first);
        if (label) {
            m_current = first;
            onStartMessageMove(label);
            return;
        }
        m_queue->removeObjectAtIndex(0);
    }
}

// From just past the right edge to past the left one, at a tenth of the view width per second.
void QZ_LayerWarningHeader::onStartMessageMove(engine::LabelTTF* label) {
    if (m_root) m_root->setVisible(true);
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Size own = label->getContentSize();
    float startX = view.width + own.width / 2.0f;
    label->setPosition(engine::Point(startX, m_scrollView->getContentSize().height / 2.0f));
    m_scrollView->getContainer()->addChild(label);
    float speed = view.width / 10.0f;
    float duration = speed > 0.0f ? (startX + m_messageWidth) / speed : 0.0f;
    label->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(duration, engine::Point(-m_messageWidth, own.height / 2.0f)),
        engine::CallFuncN::create(this, callfuncN_selector(QZ_LayerWarningHeader::onMoevMessageOver))));
}

void QZ_LayerWarningHeader::onMoevMessageOver(engine::Node* label) {
    if (label) label->removeFromParentAndCleanup(true);
    onPopItem();
}
