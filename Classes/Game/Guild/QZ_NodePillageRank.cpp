/*
 * Shows one station of the store's list as a ranking row and starts a robbery from it. The row
 * stores its list position, not the station, so init and Fight each look the station up afresh.
 * Fight goes through its refusals in order and, if none applies, has the nearest enclosing window
 * push the confirmation layer, which sends the actual request.
 */
#include "Game/Guild/QZ_NodePillageRank.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

using GuildScreenKit::setText;

namespace {
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Gives null for a position outside the list, so a row past the end is still created but its
// labels are left unfilled.
const pillageBase* stationAt(int index) {
    const auto& stations = store()->getStations();
    return index >= 0 && static_cast<size_t>(index) < stations.size() ? stations[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}
}  // namespace

QZ_NodePillageRank* QZ_NodePillageRank::create(int index) {
    if (index < 0) return nullptr;
    auto* row = new QZ_NodePillageRank();
    return engine::autoreleasedIfInit(row, row->init(index));
}

QZ_NodePillageRank::~QZ_NodePillageRank() {
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{m_pLevel, m_pGuildName, m_pOwerName, m_pRes, m_pRank, nodeSize})
        engine::safeRelease(n);
}

bool QZ_NodePillageRank::init(int index) {
    if (!QZ_LayerWindow::init()) return false;
    m_index = index;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (const pillageBase* s = stationAt(index)) {
        // Positions count from 0 and ranks from 1, so the row at index 4 shows rank 5.
        setText(m_pRank, QZ_Format::fill("%d", index + 1));
        setText(m_pGuildName, s->guildName);
        setText(m_pRes, QZ_Format::fill("%d", s->resources));
        setText(m_pOwerName, s->leaderName);
        setText(m_pLevel, QZ_Format::fill("%d", s->guildLevel));
    }
    return true;
}

engine::Size QZ_NodePillageRank::getRowSize() const { return nodeSize ? nodeSize->getContentSize() : engine::Size(); }

bool QZ_NodePillageRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pOwerName", engine::LabelTTF*, m_pOwerName);
    QZ_BIND_MEMBER("m_pRes", engine::LabelTTF*, m_pRes);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodePillageRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageRank::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("Fight", QZ_NodePillageRank::Fight);
    return nullptr;
}

void QZ_NodePillageRank::Fight(engine::Ref*, unsigned int) {
    const pillageBase* own = store()->getOwnStation();
    // canRob would also refuse without an own station; testing it first gives this case its own
    // message.
    if (!own) {
        GuildPrompts::toast("80000159");
        return;
    }
    const pillageBase* s = stationAt(m_index);
    // Pressing the own row does nothing, not even a toast. A null station cannot match here,
    // because own is not null; canRob then refuses it, as its rank lies past the list.
    if (s == own) return;
    uint32_t rank = static_cast<uint32_t>(m_index + 1);
    if (!QZ_NodePillageConfirm::canRob(rank)) {
        GuildPrompts::toast("80000175");
        return;
    }
    // The rank list is the row's window parent.
    if (auto* window = engine::findAncestor<QZ_LayerWindow>(this)) {
        // create returns null while another confirmation is open, and then nothing is pushed.
        if (QZ_NodePillageConfirm* confirm = QZ_NodePillageConfirm::create(static_cast<int>(rank)))
            window->pushLayer(confirm, false);
    }
}
