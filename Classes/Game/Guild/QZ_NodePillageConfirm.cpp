/*
 * Asks before a robbery and, once confirmed, sends the request for the stored rank. create refuses
 * while the shared count is above zero; init raises that count and the destructor lowers it. The
 * texts are filled by onResetWnd, which init calls only after the layout has been read, because
 * the labels are bound during that reading. Cancel pops the layer at once, while confirm pops it
 * after the request and leaves it open when it refuses.
 */
#include "Game/Guild/QZ_NodePillageConfirm.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr float kWait = 30;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Searches by the rank field, so the order of the list does not matter here; the first match wins.
const pillageBase* stationOfRank(uint32_t rank) {
    const auto& stations = store()->getStations();
    for (const auto& s : stations)
        if (s->rank == rank) return s.get();
    return nullptr;
}
pillageGuildMember* ownMember() {
    return store()->findMember(static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
}
}  // namespace

int QZ_NodePillageConfirm::m_sNodeCount = 0;

bool QZ_NodePillageConfirm::canRob(uint32_t rank) {
    const pillageBase* own = store()->getOwnStation();
    const pillageBaseTemplage* t = own ? store()->getPillageTemplateByType(own->stationType) : nullptr;
    const auto& stations = store()->getStations();
    // Ranks count from 1, so rank 3 reads stations[2]. Rank 0 must be refused before the
    // subtraction, which would wrap round in unsigned arithmetic.
    if (!t || rank < 1 || rank > stations.size()) return false;
    return t->aroundType == stations[rank - 1]->stationType;
}

QZ_NodePillageConfirm* QZ_NodePillageConfirm::create(int rank) {
    if (m_sNodeCount > 0) {
        engine::log("error info:pillage confirm layer can only be created once!");
        return nullptr;
    }
    auto* confirm = new QZ_NodePillageConfirm();
    return engine::autoreleasedIfInit(confirm, confirm->init(rank));
}

QZ_NodePillageConfirm::~QZ_NodePillageConfirm() {
    // The count is public and can be set to zero elsewhere while a layer lives. Without the second
    // test it would then drop to -1, and create, which refuses only above zero, would let two
    // layers through.
    if (m_counted && m_sNodeCount > 0) --m_sNodeCount;
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pTimeConfirm, m_pWinGetRes, m_pWinReward})
        engine::safeRelease(n);
}

bool QZ_NodePillageConfirm::init(int rank) {
    // Counted from here, so a failed set-up gives its count back as it is destroyed.
    ++m_sNodeCount;
    m_counted = true;
    if (!QZ_LayerWindow::init()) return false;
    m_rank = rank;
    QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, this);
    onResetWnd();
    return true;
}

bool QZ_NodePillageConfirm::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTimeConfirm", engine::LabelTTF*, m_pTimeConfirm);
    QZ_BIND_MEMBER("m_pWinGetRes", engine::LabelTTF*, m_pWinGetRes);
    QZ_BIND_MEMBER("m_pWinReward", engine::LabelTTF*, m_pWinReward);
    return false;
}

engine::SEL_MenuHandler QZ_NodePillageConfirm::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageConfirm::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCancleClick", QZ_NodePillageConfirm::onCancleClick);
    QZ_BIND_CONTROL("onConfirmClick", QZ_NodePillageConfirm::onConfirmClick);
    return nullptr;
}

void QZ_NodePillageConfirm::onResetWnd() {
    // A negative rank has to stop here: cast to unsigned, -1 would become 4294967295.
    if (m_rank < 0) return;
    const pillageBase* target = stationOfRank(static_cast<uint32_t>(m_rank));
    if (!target) return;
    const pillageGuildMember* self = ownMember();
    // When the player has no member record the text reads 0/1.
    GuildScreenKit::setText(m_pTimeConfirm, QZ_Format::fill("%d/%d", self ? self->attacksLeft : 0u, kMaxAttacks));
    if (const pillageBaseTemplage* t = store()->getPillageTemplateByType(target->stationType))
        GuildScreenKit::setText(m_pWinReward, t->battleReward);
}

void QZ_NodePillageConfirm::onCancleClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_NodePillageConfirm::onConfirmClick(engine::Ref*, unsigned int) {
    if (m_rank < 0) return;
    const pillageGuildMember* self = ownMember();
    if (self && self->attacksLeft < 1) {
        GuildPrompts::toastText("次数不足");
        return;
    }
    GuildPrompts::wait(kWait);
    store()->cs_familyGarrison_rob(static_cast<uint32_t>(m_rank));
    // Popped last: the rank has been read by now, so no member is touched afterwards if popping
    // destroys the layer.
    popLayer(false);
}
