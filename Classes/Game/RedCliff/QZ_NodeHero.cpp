/*
 * Draws one ranked player as a row with a label set for each of two camps, of which at most one is
 * filled. The layout binds the labels into a table indexed by column and field, and setInfo writes
 * the entry's values through the same indices. The name tables, the binding loop and setInfo
 * therefore have to agree on the order.
 */
#include "Game/RedCliff/QZ_NodeHero.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
// Index 0 is Shu and 1 is Wei, as setInfo chooses them; swapping the names here would put players
// under the wrong camp.
const char* const kColumnNames[QZ_NodeHero::kColumns] = {"Shu", "Wei"};
// Same order as the texts array in setInfo.
const char* const kFieldNames[QZ_NodeHero::kFields] = {"m_pLabelName", "m_pLabelKillNum", "m_pLabelDeadNum",
                                                        "m_pLabelOccupyNum"};
const engine::Color3B kOwnColour(255, 200, 0);
}  // namespace

QZ_NodeHero* QZ_NodeHero::create() {
    auto* row = new QZ_NodeHero();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeHero::~QZ_NodeHero() {
    engine::safeRelease(m_pNodeShu);
    engine::safeRelease(m_pNodeWei);
    engine::safeRelease(m_nodeSize);
    for (auto& column : m_labels) QZ_RELEASE_MEMBER_ARRAY(column);
}

bool QZ_NodeHero::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeHero::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeShu", engine::Node*, m_pNodeShu);
    QZ_BIND_MEMBER("m_pNodeWei", engine::Node*, m_pNodeWei);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    // Label names are a field name plus a column name: "m_pLabelKillNum" with "Wei" binds to
    // m_labels[1][1].
    for (int c = 0; c < kColumns; ++c)
        for (int f = 0; f < kFields; ++f)
            QZ_BIND_MEMBER(std::string(kFieldNames[f]) + kColumnNames[c], engine::LabelTTF*, m_labels[c][f]);
    return false;
}

engine::SEL_MenuHandler QZ_NodeHero::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }
engine::SEL_ControlHandler QZ_NodeHero::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::Size QZ_NodeHero::getNodeSize() const { return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size(0, 0); }

void QZ_NodeHero::setInfo(RankInfoTemplete* entry) {
    // Hiding comes before the early returns, so a null entry or another camp leaves a blank row
    // instead of the previous player's values.
    for (auto& column : m_labels)
        for (engine::LabelTTF* l : column) GuildScreenKit::show(l, false);
    if (!entry) return;
    int c = entry->getRoleCamp() == RedCliff::kCampShu ? 0 : entry->getRoleCamp() == RedCliff::kCampWei ? 1 : -1;
    if (c < 0) return;
    const std::string texts[kFields] = {entry->getRoleName(), QZ_Format::fill("%d", entry->getKillNum()),
                                        QZ_Format::fill("%d", entry->getDeadNum()),
                                        QZ_Format::fill("%d", entry->getOccupyNum())};
    bool own = entry->getRoleId() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (int f = 0; f < kFields; ++f) {
        engine::LabelTTF* l = m_labels[c][f];
        if (!l) continue;
        l->setVisible(true);
        l->setString(texts[f]);
        // Other players' labels keep the colour they already have.
        if (own) l->setColor(kOwnColour);
    }
}
