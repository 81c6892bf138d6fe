/*
 * Fills one row from a report record handed over at creation. init reads the layout first, so that
 * the labels are bound, and then turns the record into text. squadLine and ageText are static and
 * need no row; the famous report row uses ageText too. Only the replay id is kept for
 * onWatchReplay, so the row holds no pointer to the record afterwards.
 */
#include "Game/Arena/QZ_MyReportTVTNodeItem.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using ArenaText::setText;

namespace {
constexpr size_t kShownNames = 3;
// This limit counts bytes, while the one below counts characters.
constexpr size_t kWholeNameBytes = 5;
constexpr size_t kShortNameChars = 4;

// The first n UTF-8 characters of the text (all of it when shorter).
std::string firstChars(const std::string& text, size_t n) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The loop stops on
    // the first byte of character n + 1, so the cut never splits a character. With n = 4, five
    // characters of 3 bytes each stop at byte 12.
    size_t end = 0;
    for (size_t chars = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
        if (chars++ == n) break;
    }
    return text.substr(0, end);
}
}  // namespace

QZ_MyReportTVTNodeItem* QZ_MyReportTVTNodeItem::create(const p_personal_replay* report) {
    auto* row = new QZ_MyReportTVTNodeItem();
    return engine::autoreleasedIfInit(row, row->init(report));
}

QZ_MyReportTVTNodeItem::~QZ_MyReportTVTNodeItem() {
    engine::LabelTTF** labels[] = {&m_pOurTeam, &m_pEnemyTeam, &m_pReward, &m_pRankchange, &m_pResult, &m_pTime};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
}

std::string QZ_MyReportTVTNodeItem::squadLine(const std::vector<std::string>& names) {
    std::string line;
    // Names after the third are dropped without a mark, and an empty list gives an empty line.
    for (size_t i = 0; i < names.size() && i < kShownNames; ++i) {
        if (i) line += ",";
        // "abcde" has 5 bytes and stays whole; "abcdef" becomes "abcd...".
        if (names[i].size() > kWholeNameBytes) {
            line += firstChars(names[i], kShortNameChars) + "...";
        } else {
            line += names[i];
        }
    }
    return line;
}

std::string QZ_MyReportTVTNodeItem::ageText(uint32_t now, uint32_t time) { return QZ_MailSubItem::ageText(now, time); }

bool QZ_MyReportTVTNodeItem::init(const p_personal_replay* report) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TVTIds::kMyReportLayout, this);
    // A missing report still counts as success, so create returns a row with the layout's own
    // texts and replay id 0.
    if (!report) return true;
    m_replayID = report->replayID;
    // Only result 1 reads as a victory; every other value shows the defeat text.
    setText(m_pResult, report->result == 1 ? "小队战斗胜利" : "小队战斗失败");
    setText(m_pOurTeam, squadLine(report->ownNames));
    setText(m_pEnemyTeam, squadLine(report->enemyNames));
    // The casts give each argument the int type that %d expects.
    setText(m_pReward, engine::formatString("%d银两，%d经验, %d分", static_cast<int>(report->coin),
                                            static_cast<int>(report->exp), static_cast<int>(report->score)));
    // A smaller number is the better rank: going from 8 to 5 picks the "risen" text, 5 to 8 the
    // "fallen" one, and equal ranks the "kept" one. Each text is filled with the new rank.
    const char* change = report->newRank < report->oldRank   ? "你的排名上升到：%d"
                         : report->newRank > report->oldRank ? "你的排名降低到：%d"
                                                             : "你的排名保持为：%d";
    setText(m_pRankchange, QZ_Format::fill(change, static_cast<int>(report->newRank)));
    // The age is measured against the server's time, not the device's clock.
    setText(m_pTime, ageText(SocketClient::getInstance()->getServerTime(), report->time));
    return true;
}

bool QZ_MyReportTVTNodeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOurTeam", engine::LabelTTF*, m_pOurTeam);
    QZ_BIND_MEMBER("m_pEnemyTeam", engine::LabelTTF*, m_pEnemyTeam);
    QZ_BIND_MEMBER("m_pReward", engine::LabelTTF*, m_pReward);
    QZ_BIND_MEMBER("m_pRankchange", engine::LabelTTF*, m_pRankchange);
    QZ_BIND_MEMBER("m_pResult", engine::LabelTTF*, m_pResult);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    return false;
}

engine::SEL_MenuHandler QZ_MyReportTVTNodeItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onWatchReplay", QZ_MyReportTVTNodeItem::onWatchReplay);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MyReportTVTNodeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_MyReportTVTNodeItem::onWatchReplay(engine::Ref*) { QZ_TVTManager::getInstance()->cs_view_replay(m_replayID); }
