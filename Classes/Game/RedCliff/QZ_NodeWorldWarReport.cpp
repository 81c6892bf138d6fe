/*
 * Builds one row from a fight record: init loads the layout, whose member callback fills the label
 * pointers, then picks the text keys by outcome and role and writes the three lines. A tap on
 * replay goes to QZ_WorldWarData, which requests the fight and remembers its id for the reply.
 */
#include "Game/RedCliff/QZ_NodeWorldWarReport.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_killsger_lx02.ccbi";

// Keys of title, opponent line and rank line ("" empty; no rank for the lost defence) by
// [won][attacked].
struct Lines {
    const char* title;
    const char* opponent;
    const char* rank;
    // True fills the record's rank into the text of the rank key; false shows that text as it is,
    // or clears the label when the key has no characters.
    bool withRank;
};
constexpr Lines kLines[2][2] = {
    {{"30000298", "30000299", "30000300", false}, {"30000295", "30000296", "30000297", true}},
    {{"30000293", "30000294", "", false}, {"30000290", "30000291", "30000292", true}},
};

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeWorldWarReport* QZ_NodeWorldWarReport::create(QZ_SelfRecord* record) {
    auto* row = new QZ_NodeWorldWarReport();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeWorldWarReport::~QZ_NodeWorldWarReport() {
    engine::safeRelease(m_record);
    for (engine::LabelTTF* l : {m_pTitle, m_pWarContent1, m_pWarContent2}) engine::safeRelease(l);
}

bool QZ_NodeWorldWarReport::init(QZ_SelfRecord* record) {
    if (!QZ_LayerWindow::init()) return false;
    m_record = record;
    // Keeps the record alive when a later 14624 reply empties the data's record list while the row
    // is still shown.
    engine::safeRetain(m_record);
    // Must run before the setText calls: the labels are null until it binds them, and setText
    // skips null labels.
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (!m_record) return true;
    const Lines& l = kLines[m_record->getIsWin() ? 1 : 0][m_record->getIsAtk() ? 1 : 0];
    setText(m_pTitle, QZ_TextMgr::getText(l.title));
    setText(m_pWarContent1, QZ_Format::fillKey(l.opponent, m_record->name));
    if (l.withRank) setText(m_pWarContent2, QZ_Format::fillKey(l.rank, m_record->getRank()));
    else setText(m_pWarContent2, *l.rank ? QZ_TextMgr::getText(l.rank) : std::string());
    return true;
}

bool QZ_NodeWorldWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pWarContent1", engine::LabelTTF*, m_pWarContent1);
    QZ_BIND_MEMBER("m_pWarContent2", engine::LabelTTF*, m_pWarContent2);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWorldWarReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("OnClickReplay", QZ_NodeWorldWarReport::OnClickReplay);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWorldWarReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeWorldWarReport::OnClickReplay(engine::Ref*) {
    if (!m_record) return;
    QZ_WorldWarData* war = QZ_WorldWarData::getInstance();
    war->cs_alien_self_fight_replay(m_record->getReplayUID());
    // The 14631 reply handler looks up the record by this id to name both fighters.
    war->setSelfReplayID(m_record->getReplayUID());
}
