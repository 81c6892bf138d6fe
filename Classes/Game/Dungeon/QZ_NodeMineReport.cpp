/*
 * Builds the cell for one mining report from the shared mail layout. init reads the layout, which
 * fills the member pointers, then hangs a rich-text box in the text area and hides the mail's
 * controls. refreshData fills the cell afterwards: it keeps the replay id, writes the report's age
 * and turns the report into one marked-up line. A click on replay sends the id kept by the last
 * refreshData.
 */
#include "Game/Dungeon/QZ_NodeMineReport.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

namespace {
// Kind 1 picks the lines that name the owner; other kinds are told as a fight against the
// attacker.
constexpr uint8_t kKindAttacked = 1;
constexpr uint8_t kResultWon = 1;
}  // namespace

QZ_NodeMineReport* QZ_NodeMineReport::create() {
    auto* cell = new QZ_NodeMineReport();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodeMineReport::~QZ_NodeMineReport() {
    engine::safeRelease(m_richBox);
    // The list holds addresses, so safeRelease gets the member itself and not a copy of the
    // pointer.
    for (engine::Node** n : {&m_pAgree, &m_pDelete, &m_pRefuse, &m_pReply, &m_pReplay, &m_pBeatBack,
                             &m_pRichBoxPosition, &m_pTake, &m_pSize, &m_pSelectNode})
        engine::safeRelease(*n);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pMenu);
}

bool QZ_NodeMineReport::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Made after the layout is read, because m_pRichBoxPosition is null until then. The cell's own
    // reference keeps getRichBox valid even if the layout has no node to parent the box.
    m_richBox = RichBox::create();
    engine::safeRetain(m_richBox);
    if (m_richBox && m_pRichBoxPosition) m_pRichBoxPosition->addChild(m_richBox);
    onSetRbfText(" ");
    onResetWnd();
    return true;
}

bool QZ_NodeMineReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("Agree", engine::Node*, m_pAgree);
    QZ_BIND_MEMBER("Delete", engine::Node*, m_pDelete);
    QZ_BIND_MEMBER("Refuse", engine::Node*, m_pRefuse);
    QZ_BIND_MEMBER("Reply", engine::Node*, m_pReply);
    QZ_BIND_MEMBER("Replay", engine::Node*, m_pReplay);
    QZ_BIND_MEMBER("BeatBack", engine::Node*, m_pBeatBack);
    QZ_BIND_MEMBER("RichBoxPosition", engine::Node*, m_pRichBoxPosition);
    QZ_BIND_MEMBER("Take", engine::Node*, m_pTake);
    QZ_BIND_MEMBER("Time", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pSelectNode", engine::Node*, m_pSelectNode);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMineReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("OnClickReplay", QZ_NodeMineReport::OnClickReplay);
    // The mail's own buttons of the shared cell stay hidden and do nothing here.
    for (const char* mailOnly : {"OnClickAgree", "OnClickRefuse", "OnClickReply", "OnClickDelete", "OnClickTake",
                                 "OnClickBeatBack", "onSelectClick"})
        if (target == this && selectorName == mailOnly) return menu_selector(QZ_NodeMineReport::onMailOnlyClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeMineReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeMineReport::getDesignSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

void QZ_NodeMineReport::onResetWnd() {
    // m_pReplay is not in this list, so the replay button keeps the visibility the layout gives
    // it.
    for (engine::Node* n : {m_pAgree, m_pDelete, m_pRefuse, m_pReply, m_pTake, m_pBeatBack, m_pSelectNode})
        if (n) n->setVisible(false);
}

void QZ_NodeMineReport::onSetRbfText(const std::string& text) {
    if (!m_richBox || !m_pRichBoxPosition) return;
    const engine::Size& frame = m_pRichBoxPosition->getContentSize();
    sRbfContent& content = m_richBox->getRbContent();
    content.text = text;
    content.lockWidth = frame.width;
    content.lockHeight = frame.height;
    // The new text and limits are written into the box's own content and take effect here. This
    // must come before the positioning, which reads the parsed height: a frame 60 high and text 24
    // high give y = 36, so the text's top meets the frame's top at 60.
    m_richBox->reparse();
    m_richBox->setPosition(engine::Point(m_richBox->getPositionX(), frame.height - m_richBox->getContentSize().height));
}

std::string QZ_NodeMineReport::reportLine(const QZ_MineReportData& report) {
    // A result other than 1 counts as lost. Of the four texts, the won attack alone also takes the
    // coins.
    bool won = report.result == kResultWon;
    if (report.kind == kKindAttacked) {
        std::string owner = Util::escapeRbfText(report.ownerName);
        return won ? QZ_Format::fillKey("80000015", owner.c_str(), static_cast<int>(report.coins))
                   : QZ_Format::fillKey("80000016", owner.c_str());
    }
    return QZ_Format::fillKey(won ? "80000018" : "80000017", Util::escapeRbfText(report.attackerName).c_str());
}

// The age is worked out once from the current server time, so it stands still until the next call.
void QZ_NodeMineReport::refreshData(const QZ_MineReportData& report) {
    m_replayID = report.replayID;
    if (m_pTime)
        m_pTime->setString(QZ_MailSubItem::ageText(static_cast<uint32_t>(SocketClient::getInstance()->getServerTime()),
                                                   report.time));
    m_line = reportLine(report);
    onSetRbfText(m_line);
}

void QZ_NodeMineReport::OnClickReplay(engine::Ref*) { QZ_MiningDataManager::getInstance()->cs_mine_replay(m_replayID); }
