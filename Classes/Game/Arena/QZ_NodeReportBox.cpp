/*
 * Shows one replay report as rich text with its age in days and two menus. init reads the layout,
 * then builds a rich box inside the bound holder node; setReportInfo fills in the text, id and
 * time and makes the row visible. Menu clicks are not acted on here but passed, with the row
 * itself, to an ancestor that is a QZ_ReportBoxDelegate.
 */
#include "Game/Arena/QZ_NodeReportBox.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ReportBoxDelegate.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

using namespace ArenaIds;

namespace {
constexpr uint32_t kDaySeconds = 86400;
constexpr size_t kTextBytes = 512;
constexpr size_t kTimeBytes = 12;

// The ancestor is looked up at each click and not stored, so the row can change parents; outside a
// delegate's tree a click does nothing.
QZ_ReportBoxDelegate* delegateOf(engine::Node* row) {
    return engine::findAncestor<QZ_ReportBoxDelegate>(row);
}
}  // namespace

QZ_NodeReportBox* QZ_NodeReportBox::create() {
    auto* row = new QZ_NodeReportBox();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeReportBox::~QZ_NodeReportBox() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pBeatBack);
    engine::safeRelease(m_pReplay);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pRichBoxPosition);
    engine::safeRelease(m_pSize);
}

bool QZ_NodeReportBox::init() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kReportRowLayout, this)) return false;
    m_richBox = RichBox::create();
    // This reference pairs with the release in the destructor and keeps the box alive even when
    // the layout has no holder to add it to.
    m_richBox->retain();
    if (m_pRichBoxPosition) {
        m_richBox->setContentSize(m_pRichBoxPosition->getContentSize());
        m_pRichBoxPosition->addChild(m_richBox);
    }
    return true;
}

bool QZ_NodeReportBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("BeatBack", engine::Menu*, m_pBeatBack);
    QZ_BIND_MEMBER("Replay", engine::Menu*, m_pReplay);
    QZ_BIND_MEMBER("Time", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("RichBoxPosition", engine::Node*, m_pRichBoxPosition);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeReportBox::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("OnClickBeatBack", QZ_NodeReportBox::onBeatBackClicked);
    QZ_BIND_MENU("OnClickReplay", QZ_NodeReportBox::onReplayClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeReportBox::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeReportBox::onBeatBackClicked(engine::Ref*) {
    if (QZ_ReportBoxDelegate* d = delegateOf(this)) d->onBeatBackClicked(this);
}

void QZ_NodeReportBox::onReplayClicked(engine::Ref*) {
    if (QZ_ReportBoxDelegate* d = delegateOf(this)) d->onReplayClicked(this);
}

void QZ_NodeReportBox::setReportInfo(const p_pvp_replay_info& report) {
    std::string templ = QZ_GameInfo::GetConfigValue(kMailTexts, kTopEightTextRow, "des");
    m_report = report;
    // Only the text depends on the template: when the config has none, the rich box keeps its
    // content, but id, visibility and time are still set.
    if (!templ.empty()) {
        // The names are escaped because they go in after the template has been converted to
        // markup, where their own characters could be read as tags.
        std::string first = Util::escapeRbfText(report.firstName);
        std::string second = Util::escapeRbfText(report.secondName);
        // Values are filled by position, the first name twice, so the config text must keep this
        // order.
        std::string text = QZ_Format::fill(Util::convertToRbfString(templ), first, second, first, report.valueA);
        setRichBoxString(Util::fitBuffer(text, kTextBytes));
    }
    setReportUid(report.replayID);
    setVisible(true);
    setTime(report.time);
}

void QZ_NodeReportBox::setRichBoxString(const std::string& text) {
    if (!m_richBox || !m_pRichBoxPosition) return;
    sRbfContent& content = m_richBox->getRbContent();
    content.text = text;
    content.lockWidth = m_pRichBoxPosition->getContentSize().width;
    content.lockHeight = m_pRichBoxPosition->getContentSize().height;
    content.isLockHeight = false;
    m_richBox->reparse();
    // This needs the height that reparse has just produced. The text hangs from the holder's top:
    // a holder 60 high and text 40 high give y 20, while text 80 high gives -20 and runs out
    // below.
    m_richBox->setPosition(engine::Point(m_richBox->getPositionX(), m_pRichBoxPosition->getContentSize().height -
                                                                          m_richBox->getContentSize().height));
}

void QZ_NodeReportBox::setTime(uint32_t time) {
    m_time = time;
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // The test keeps the unsigned subtraction from wrapping when the report is dated ahead of the
    // server. Whole days count: 200000 seconds give 2, while 86399 give 0 and so the text
    // "30000590". The largest 32-bit difference is 49710 days, which fits 16 bits.
    uint16_t days = static_cast<uint16_t>((now > time ? now - time : 0) / kDaySeconds);
    std::string text = days != 0 ? QZ_Format::fillKey("30000591", days) : QZ_TextMgr::getText("30000590");
    setTimeLable(Util::fitBuffer(text, kTimeBytes));
}

void QZ_NodeReportBox::setTimeLable(const std::string& text) {
    if (m_pTime) m_pTime->setString(text);
}

void QZ_NodeReportBox::visableBeatBackMenu(bool visible) {
    if (m_pBeatBack) m_pBeatBack->setVisible(visible);
    else QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
}

bool QZ_NodeReportBox::isVisableBeatBackMenu() const {
    // False can mean a hidden menu or an unbound one; only the log tells them apart.
    if (m_pBeatBack) return m_pBeatBack->isVisible();
    QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    return false;
}

void QZ_NodeReportBox::visableReplayMenu(bool visible) {
    if (m_pReplay) m_pReplay->setVisible(visible);
    else QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
}

bool QZ_NodeReportBox::isVisableReplayMenu() const {
    if (m_pReplay) return m_pReplay->isVisible();
    QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    return false;
}

bool QZ_NodeReportBox::getNodeSize(engine::Size& size) const {
    // On false the caller's size is left as it was, so the result has to be checked before the
    // size is used.
    if (!m_pSize) return false;
    size = m_pSize->getContentSize();
    return true;
}
