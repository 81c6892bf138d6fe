/*
 * Draws one guild's station and decides what a press on it does. setData copies the station's
 * values into the labels and keeps only its rank, not the pointer. onBaseClick uses that rank to
 * find the station again in the shared pillage store, so a press goes by the store's present list,
 * which may be newer than what is drawn.
 */
#include "Game/Guild/QZ_NodeBaseInfo.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;

QZ_NodeBaseInfo* QZ_NodeBaseInfo::create(pillageBase* station) {
    auto* node = new QZ_NodeBaseInfo();
    return engine::autoreleasedIfInit(node, node->init(station));
}

QZ_NodeBaseInfo::~QZ_NodeBaseInfo() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pName, m_pRes, m_pGuildNum, m_pIcon, m_pBtn})
        engine::safeRelease(n);
}

bool QZ_NodeBaseInfo::init(pillageBase* station) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pBtn) m_pBtn->setSwallowsTouches(false);
    // Comes after the layout is read, since setData writes to the labels bound there.
    setData(station);
    return true;
}

bool QZ_NodeBaseInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pRes", engine::LabelTTF*, m_pRes);
    QZ_BIND_MEMBER("m_pGuildNum", engine::LabelTTF*, m_pGuildNum);
    QZ_BIND_MEMBER("m_pIcon", engine::Sprite*, m_pIcon);
    QZ_BIND_MEMBER("m_pBtn", engine::Menu*, m_pBtn);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBaseInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onBaseClick", QZ_NodeBaseInfo::onBaseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBaseInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeBaseInfo::setData(pillageBase* station) {
    // A null station changes nothing: a new node keeps rank -1 and so ignores presses.
    if (!station) return;
    setText(m_pGuildNum, QZ_Format::fillKey("80000155", station->memberCount));
    setText(m_pName, station->guildName);
    setText(m_pRes, QZ_Format::fillKey("80000154", station->resources));
    m_rank = static_cast<int>(station->rank);
    const char* picture = QZ_GuildPillageData::getInstance()->getForcePicByPicId(static_cast<int>(station->headId));
    // Without a picture for this id, the icon keeps the layout's image and scale.
    if (picture && m_pIcon) {
        m_pIcon->setScale(kIconScale);
        QZ_RolePicture::apply(m_pIcon, picture);
    }
}

// The tests run in a fixed order: a drawn rank, an own station, the own guild, the right to rob.
// The own guild must be tested before canRob, so that pressing one's own station opens the guild
// page and never the robbing prompt.
void QZ_NodeBaseInfo::onBaseClick(engine::Ref*) {
    if (m_rank <= 0) return;
    QZ_GuildPillageData* store = QZ_GuildPillageData::getInstance();
    if (!store->getOwnStation()) {
        GuildPrompts::toast("80000160");
        return;
    }
    const auto& stations = store->getStations();
    // Ranks count from 1 and the list from 0, so rank 4 is looked up at index 3. This relies on
    // the store keeping its stations in rank order.
    size_t at = static_cast<size_t>(m_rank - 1);
    QZ_LayerPillageBackground* main = QZ_LayerPillageBackground::of(this);
    // The bounds test comes first because the list may have become shorter since drawing; a rank
    // beyond its end is not taken for the own guild and goes on to canRob.
    if (at < stations.size() && stations[at]->guildId == QZ_GuildDataManager::getInstance()->getGuildID()) {
        if (main) main->onGuildInfoClick(nullptr, 0);
        return;
    }
    if (!QZ_NodePillageConfirm::canRob(static_cast<uint32_t>(m_rank))) {
        GuildPrompts::toast("80000175");
        return;
    }
    if (!main) return;
    if (QZ_NodePillageConfirm* confirm = QZ_NodePillageConfirm::create(m_rank)) main->pushLayer(confirm, false);
}
