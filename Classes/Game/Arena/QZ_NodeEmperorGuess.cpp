/*
 * Fills one bet record row: the two fighters, the name bet on, and an outcome with its payout. All
 * the work happens once in init, which copies texts from the record into labels bound by the
 * layout read; the record pointer is not kept.
 */
#include "Game/Arena/QZ_NodeEmperorGuess.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/QZ_EmperorBetInfoData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodeEmperorGuess* QZ_NodeEmperorGuess::create(QZ_EmperorBetInfoData* record) {
    auto* row = new QZ_NodeEmperorGuess();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeEmperorGuess::~QZ_NodeEmperorGuess() {
    engine::safeRelease(m_pNodeSize);
    // The list holds the addresses of the members, so safeRelease works on the members themselves
    // and not on copies of the pointers.
    for (engine::LabelTTF** l : {&m_pBetInfo, &m_pBetRole, &m_pResult, &m_pLabelResult, &m_pCoin}) engine::safeRelease(*l);
}

bool QZ_NodeEmperorGuess::init(QZ_EmperorBetInfoData* record) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, KingIds::kGuessUnitLayout, this);
    // Without a record the row still counts as built: the layout is read and m_pNodeSize can be
    // bound, which is what getNodeSize needs.
    if (!record) return true;
    setText(m_pBetInfo, QZ_Format::fillKey("30000767", record->firstName, record->secondName));
    setText(m_pBetRole, record->betName);
    uint64_t stake = record->getBetMoney();
    // Results 1, 2 and 3 set all three outcome labels; another value leaves them as laid out.
    switch (record->getIsRight()) {
        case 1:
            setText(m_pLabelResult, QZ_TextMgr::getText("30000768"));
            setText(m_pResult, QZ_TextMgr::getText("30000769"));
            // A won bet shows double the stake: 500 gives 1000.
            setText(m_pCoin, QZ_Format::fillKey("30000770", stake * 2));
            break;
        case 2:
            setText(m_pResult, QZ_TextMgr::getText("10000019"));
            // Whole-number division drops the odd unit, so a stake of 501 shows 250.
            setText(m_pCoin, QZ_Format::fillKey("10000850", stake / 2));
            setText(m_pLabelResult, QZ_TextMgr::getText("10000851"));
            break;
        case 3:
            setText(m_pResult, QZ_TextMgr::getText("10000852"));
            // The space replaces whatever text the layout put in the label; this outcome has no
            // payout to show.
            setText(m_pLabelResult, " ");
            setText(m_pCoin, " ");
            break;
        default: break;
    }
    return true;
}

bool QZ_NodeEmperorGuess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pBetInfo", engine::LabelTTF*, m_pBetInfo);
    QZ_BIND_MEMBER("m_pBetRole", engine::LabelTTF*, m_pBetRole);
    QZ_BIND_MEMBER("m_pResult", engine::LabelTTF*, m_pResult);
    QZ_BIND_MEMBER("m_pLabelResult", engine::LabelTTF*, m_pLabelResult);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    return false;
}

engine::SEL_MenuHandler QZ_NodeEmperorGuess::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeEmperorGuess::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Falls back to a default Size when the layout bound no size node.
engine::Size QZ_NodeEmperorGuess::getNodeSize() const { return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(); }
