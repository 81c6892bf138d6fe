/*
 * Builds one arena report row from a replay id: the layout is read, a RichBox is hung under the
 * bound position node, and onResetWnd fills the title, time and text line from the arena manager's
 * record. The row keeps the id and the filled line but no pointer to the record, so a refill looks
 * the report up again and the replay button passes the id back to the manager. Labels and nodes
 * are tested before use, since the layout may not supply them.
 */
#include "Game/Arena/QZ_NodeArenaReport.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace ArenaIds;

namespace {
constexpr uint8_t kKindFourValues = 2;
}

QZ_NodeArenaReport* QZ_NodeArenaReport::create(uint64_t replayID) {
    auto* row = new QZ_NodeArenaReport();
    return engine::autoreleasedIfInit(row, row->init(replayID));
}

QZ_NodeArenaReport::~QZ_NodeArenaReport() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pArenaReportSize);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pRichBoxPosition);
}

bool QZ_NodeArenaReport::init(uint64_t replayID) {
    if (!QZ_LayerWindow::init()) return false;
    m_nReplayID = replayID;
    QZ_LayoutFile::readInto(this, kArenaReportRowLayout, this);
    m_richBox = RichBox::create();
    // The destructor gives this reference back. It also keeps the box alive when there is no
    // position node to adopt it.
    m_richBox->retain();
    if (m_pRichBoxPosition) m_pRichBoxPosition->addChild(m_richBox);
    // Has to follow both the layout read and the box creation, because it writes to the bound
    // labels and to m_richBox.
    onResetWnd();
    return true;
}

bool QZ_NodeArenaReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pArenaReportSize", engine::Node*, m_pArenaReportSize);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pRichBoxPosition", engine::Node*, m_pRichBoxPosition);
    return false;
}

engine::SEL_MenuHandler QZ_NodeArenaReport::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onWatchReplay", QZ_NodeArenaReport::onWatchReplay);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeArenaReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeArenaReport::onResetWnd() {
    const ArenaReportData* data = QZ_ArenaManager::getInstance()->getReportData(m_nReplayID);
    // A missing record is logged and leaves the texts as they were; init still succeeds, so the
    // row exists with its laid-out content.
    if (!data) {
        engine::log("QZ_NodeArenaReport get NULL ArenaReportData m_nReplayID=%llu", static_cast<unsigned long long>(m_nReplayID));
        return;
    }
    bool four = data->kind == kKindFourValues;
    if (m_pTitle) m_pTitle->setString(QZ_TextMgr::getText(four ? "70000155" : "70000156"));
    if (m_pTime) m_pTime->setString(Util::getTimeDesc(data->time));
    std::string templ = Util::convertToRbfString(
        QZ_GameInfo::GetConfigValue(kMailTexts, four ? kArenaReportTextRow : kArenaReportOtherRow, "des"));
    // The name is escaped before it goes into the converted template, so markup characters in it
    // show as text and do not change the line's formatting.
    std::string name = Util::escapeRbfText(data->name);
    unsigned long long value = data->value;
    m_line = four ? QZ_Format::fill(templ, name, static_cast<int>(data->first), static_cast<int>(data->second), value)
                  : QZ_Format::fill(templ, name, value);
    // m_line is already set here, so getLine works even when there is nothing to draw it in.
    if (!m_richBox || !m_pRichBoxPosition) return;
    sRbfContent& content = m_richBox->getRbContent();
    content.text = m_line;
    content.lockWidth = m_pRichBoxPosition->getContentSize().width;
    content.lockHeight = m_pRichBoxPosition->getContentSize().height;
    // The height read below is the one reparse produces from the new text and limits. With an area
    // 60 high and a box 40 high, y becomes 20.
    m_richBox->reparse();
    m_richBox->setPosition(engine::Point(m_richBox->getPositionX(), m_pRichBoxPosition->getContentSize().height -
                                                                          m_richBox->getContentSize().height));
}

void QZ_NodeArenaReport::onWatchReplay(engine::Ref*) { QZ_ArenaManager::getInstance()->cs_arena_view_replay(m_nReplayID); }
