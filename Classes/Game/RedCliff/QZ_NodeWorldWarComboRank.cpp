/*
 * Turns one war record into two sentences and an age, and lets the player ask for its replay.
 * create() passes the record to init(), which retains it, reads the layout and writes the labels
 * once; later changes to the record are not drawn. The record type picks the text pair, and the
 * age is measured against server time. The retained record also serves the replay button
 * afterwards.
 */
#include "Game/RedCliff/QZ_NodeWorldWarComboRank.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/RedCliff/QZ_WarRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_killsger_lx01.ccbi";
constexpr int64_t kDay = 86400;
// The record type that selects the streak texts; every other type uses the second pair.
constexpr uint8_t kStreak = 0;
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeWorldWarComboRank* QZ_NodeWorldWarComboRank::create(QZ_WarRecord* record) {
    auto* row = new QZ_NodeWorldWarComboRank();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeWorldWarComboRank::~QZ_NodeWorldWarComboRank() {
    engine::safeRelease(m_record);
    // The loop releases through copies of the pointers, so the members keep their old values. That
    // is acceptable only because the object is ending.
    for (engine::LabelTTF* l : {m_pWarContent1, m_pWarContent2, m_pWarTime, m_pTitle}) engine::safeRelease(l);
}

std::string QZ_NodeWorldWarComboRank::ageText(int64_t seconds) {
    // 86399 seconds still give the undated text, 86400 give 1 and 200000 give 2, as the division
    // drops the part day.
    if (seconds > kDay - 1)
        return QZ_Format::fill("%d%s", static_cast<int>(seconds / kDay), QZ_TextMgr::getText("30000289"));
    return QZ_TextMgr::getText("30000288");
}

bool QZ_NodeWorldWarComboRank::init(QZ_WarRecord* record) {
    if (!QZ_LayerWindow::init()) return false;
    // Stored only after the base has started; if that fails, m_record is still null and the
    // destructor has no record to give back.
    m_record = record;
    engine::safeRetain(m_record);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A row without a record is still valid: it keeps the layout's own texts, and OnClickReplay
    // ignores taps.
    if (!m_record) return true;
    const QZ_WarRecord& r = *m_record;
    // The streak pair names both fighters, then the attacker with the count and the name of that
    // streak level. The other pair names both fighters, then the defender alone.
    if (r.getType() == kStreak) {
        std::string streak = QZ_WorldWarData::getInstance()->getComboNameByLevel(r.getComboCount());
        setText(m_pWarContent1, QZ_Format::fillKey("30000284", r.attackerName, r.defenderName));
        setText(m_pWarContent2, QZ_Format::fillKey("30000285", r.attackerName, r.getComboCount(), streak));
    } else {
        setText(m_pWarContent1, QZ_Format::fillKey("30000286", r.attackerName, r.defenderName));
        setText(m_pWarContent2, QZ_Format::fillKey("30000287", r.defenderName));
    }
    int64_t now = SocketClient::getInstance()->getHeartBit()->getServerTime();
    // The stamp is made signed before the subtraction, so one 10 seconds ahead of the server gives
    // -10 and takes the under-a-day text instead of wrapping to a huge age.
    setText(m_pWarTime, ageText(now - static_cast<int64_t>(r.getTimeStamp())));
    return true;
}

bool QZ_NodeWorldWarComboRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pWarContent1", engine::LabelTTF*, m_pWarContent1);
    QZ_BIND_MEMBER("m_pWarContent2", engine::LabelTTF*, m_pWarContent2);
    QZ_BIND_MEMBER("m_pWarTime", engine::LabelTTF*, m_pWarTime);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWorldWarComboRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("OnClickReplay", QZ_NodeWorldWarComboRank::OnClickReplay);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWorldWarComboRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeWorldWarComboRank::OnClickReplay(engine::Ref*) {
    // The record is the only source of the replay id, so without one there is nothing to request.
    if (!m_record) return;
    QZ_WorldWarData* war = QZ_WorldWarData::getInstance();
    war->cs_alien_fight_replay(m_record->getReplayUID());
    war->setFightReplayID(m_record->getReplayUID());
}
