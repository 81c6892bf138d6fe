/*
 * Draws one guild log entry as a time and a text. Creation retains the entry, reads the layout to
 * bind the labels and then fills them, passing the entry's time through timeText.
 */
#include "Game/Guild/QZ_NodeGuildLog.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeGuildLog* QZ_NodeGuildLog::create(QZ_GuildLogTemplete* entry) {
    auto* row = new QZ_NodeGuildLog();
    return engine::autoreleasedIfInit(row, row->init(entry));
}

QZ_NodeGuildLog::~QZ_NodeGuildLog() {
    engine::safeRelease(m_entry);
    engine::safeRelease(m_pGuildLogTime);
    engine::safeRelease(m_pGuildLogContent);
    engine::safeRelease(nodeSize);
}

bool QZ_NodeGuildLog::init(QZ_GuildLogTemplete* entry) {
    if (!QZ_LayerWindow::init()) return false;
    m_entry = entry;
    // Held until the destructor, so a redraw can still read the entry after its list has let go of
    // it.
    engine::safeRetain(m_entry);
    // Must precede onResetWnd, which skips labels that aren't bound yet.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeGuildLog::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGuildLogTime", engine::LabelTTF*, m_pGuildLogTime);
    QZ_BIND_MEMBER("m_pGuildLogContent", engine::LabelTTF*, m_pGuildLogContent);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGuildLog::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGuildLog::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeGuildLog::get_node_size() const { return nodeSize ? nodeSize->getContentSize() : engine::Size(); }

// The time counts seconds since 1970 and is shown in the device's time zone. A local time of 5
// March 2021, 07:04:09 reads "2021-3-5 7:4:9".
std::string QZ_NodeGuildLog::timeText(uint32_t time) {
    time_t at = static_cast<time_t>(time);
    struct tm local {};
    localtime_r(&at, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 become 2021 and 3.
    return QZ_Format::fill("%d-%d-%d %d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec);
}

void QZ_NodeGuildLog::onResetWnd() {
    // A probe row leaves here and keeps the layout's own texts.
    if (!m_entry) return;
    if (m_pGuildLogTime) m_pGuildLogTime->setString(timeText(m_entry->getGuildLogTime()));
    if (m_pGuildLogContent) m_pGuildLogContent->setString(m_entry->getLogText());
}
