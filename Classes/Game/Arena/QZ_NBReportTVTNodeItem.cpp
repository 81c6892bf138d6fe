/*
 * Shows a famous report as a sentence in rich text. init reads the layout, creates the rich box
 * under its position node and then has onSetRbfText fill it, so the box must exist before the text
 * is set. reportText needs only the record: it picks a template by kind, puts in the escaped names
 * and limits the length. The replay id is kept for onWatchReplay.
 */
#include "Game/Arena/QZ_NBReportTVTNodeItem.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_MyReportTVTNodeItem.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using ArenaText::setText;

namespace {
constexpr size_t kMaxTextBytes = 1024;
// A kind that is neither of these gets the kSwept text.
constexpr uint8_t kKindThreeWins = 1, kKindCarried = 2;

// Each template's %s places are filled in order, so their number and order must match the
// arguments in reportText. This one takes the star's name alone.
const char* const kThreeWins =
    "<prop ffffff00-12>%s <prop ffffffff-11>在一轮激战中，一马当先，拿下三胜！将一场团队赛变成了个人表演赛！！！";
// Takes the owner, then the star twice.
const char* const kCarried =
    "<prop ffffff00-12>%s <prop ffffffff-11>抱着<prop ff00ff7c-12>%s <prop ffffffff-11>的大腿，吃着火锅唱着歌，"
    "看着<prop ff00ff7c-12>%s <prop ffffffff-11>一个人把对面撕成碎片，获得了强力腿毛的称号！";
// Takes the owner, the star and the owner again.
const char* const kSwept =
    "<prop ffffff00-12>%s <prop ffffffff-11>的混分小队不幸遭遇大神组，结果全队都被<prop ffff4305-12>%s "
    "<prop ffffffff-11>一人拿下，<prop ffffff00-12>%s <prop ffffffff-11>默默将混分小队改名为弱鸡小队……";
}  // namespace

QZ_NBReportTVTNodeItem* QZ_NBReportTVTNodeItem::create(const p_gold_replay* report) {
    auto* row = new QZ_NBReportTVTNodeItem();
    return engine::autoreleasedIfInit(row, row->init(report));
}

QZ_NBReportTVTNodeItem::~QZ_NBReportTVTNodeItem() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pRoleName);
    engine::safeRelease(m_pRichBoxPosition);
    engine::safeRelease(m_pTime);
}

std::string QZ_NBReportTVTNodeItem::reportText(const p_gold_replay& report) {
    // The names are escaped before they are filled in, so that a "<" in a name is not read as
    // markup. Escaping the finished text instead would also disable the template's own <prop>
    // tags.
    const std::string owner = Util::escapeRbfText(report.ownerName);
    const std::string star = Util::escapeRbfText(report.starName);
    std::string text = report.kind == kKindThreeWins ? QZ_Format::fill(kThreeWins, star)
                       : report.kind == kKindCarried ? QZ_Format::fill(kCarried, owner, star, star)
                                                     : QZ_Format::fill(kSwept, owner, star, owner);
    if (text.size() >= kMaxTextBytes) {
        // The text keeps at most 1023 bytes. The cut moves back to the first byte of a character,
        // so that none is split: if a 3-byte character fills bytes 1022 to 1024, the cut goes from
        // 1023 to 1022 and the whole character is dropped.
        size_t cut = kMaxTextBytes - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

bool QZ_NBReportTVTNodeItem::init(const p_gold_replay* report) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TVTIds::kFamousReportLayout, this);
    if (!report) return true;
    m_replayID = report->replayID;
    // This is a plain label, not rich text, so the name goes in unescaped.
    setText(m_pRoleName, report->ownerName + "的战报");
    m_richBox = RichBox::create();
    // The row holds its own reference besides the parent node's, and the destructor gives it back.
    engine::safeRetain(m_richBox);
    // Without the position node the box still exists and takes the text, but this row does not put
    // it on screen.
    if (m_richBox && m_pRichBoxPosition) m_pRichBoxPosition->addChild(m_richBox);
    onSetRbfText(*report);
    setText(m_pTime, QZ_MyReportTVTNodeItem::ageText(SocketClient::getInstance()->getServerTime(), report->time));
    return true;
}

void QZ_NBReportTVTNodeItem::onSetRbfText(const p_gold_replay& report) {
    std::string text = reportText(report);
    Util::setRbfText(m_richBox, text, false);
}

bool QZ_NBReportTVTNodeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pRichBoxPosition", engine::Node*, m_pRichBoxPosition);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    return false;
}

engine::SEL_MenuHandler QZ_NBReportTVTNodeItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onWatchReplay", QZ_NBReportTVTNodeItem::onWatchReplay);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NBReportTVTNodeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NBReportTVTNodeItem::onWatchReplay(engine::Ref*) { QZ_TVTManager::getInstance()->cs_view_replay(m_replayID); }
