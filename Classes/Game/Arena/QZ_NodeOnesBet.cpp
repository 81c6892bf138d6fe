/*
 * Shows one contest player and leads to a comparison with that player's team. init does the whole
 * filling: it keeps the player, reads the layout to bind the nodes, then sets name, face and
 * server. setRoleName can later replace the texts without changing the kept player, so
 * onCompareClick still refers to the player given to create.
 */
#include "Game/Arena/QZ_NodeOnesBet.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

QZ_NodeOnesBet* QZ_NodeOnesBet::create(QZ_OnesRole* player) {
    auto* node = new QZ_NodeOnesBet();
    return engine::autoreleasedIfInit(node, node->init(player));
}

QZ_NodeOnesBet::~QZ_NodeOnesBet() {
    engine::safeRelease(m_player);
    engine::safeRelease(m_roleName);
    engine::safeRelease(m_roleIcon);
    engine::safeRelease(m_roleserver);
}

bool QZ_NodeOnesBet::init(QZ_OnesRole* player) {
    if (!QZ_LayerWindow::init()) return false;
    // An empty node counts as success: the layout is not read, the pointers stay null, and the
    // other methods then do nothing.
    if (!player) return true;
    engine::assignRetained(m_player, player);
    QZ_LayoutFile::readInto(this, OnesIds::kBetNodeLayout, this);
    if (m_roleName) m_roleName->setString(player->getName());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The face frames are looked up by name in the cache, so their sheet has to be loaded first.
    frames->addSpriteFramesWithFile(ArenaIds::kFaceSheet);
    if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(player->getTitle())) {
        // Only the value 1 picks the male face; any other value gets the female one.
        const char* face = player->getIsMale() == 1 ? title->getMFaceFrame() : title->getFFaceFrame();
        if (engine::SpriteFrame* frame = face ? frames->findSpriteFrame(face) : nullptr)
            if (m_roleIcon) m_roleIcon->setDisplayFrame(frame);
    }
    if (m_roleserver) {
        // Cleared first, so a server missing from the list leaves a blank and not the layout's
        // sample text.
        m_roleserver->setString("");
        if (const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(player->getServerID()))
            m_roleserver->setString(QZ_Format::fill("[%s]", server->name));
    }
    return true;
}

bool QZ_NodeOnesBet::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, m_roleName);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, m_roleIcon);
    QZ_BIND_MEMBER("roleserver", engine::LabelTTF*, m_roleserver);
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnesBet::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCompareClick", QZ_NodeOnesBet::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeOnesBet::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_NodeOnesBet::setRoleName(const std::string& text) {
    if (m_roleName) m_roleName->setString(text);
    if (m_roleserver) m_roleserver->setString(" ");
}

void QZ_NodeOnesBet::onCompareClick(engine::Ref*) {
    if (!m_player) return;
    // Both ids are compared as unsigned 32-bit values; a match ends here, before a request is
    // sent.
    if (m_player->getRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) {
        KingPrompts::toastKey("30000612");
        return;
    }
    // The wait display goes up before the request is sent, so it already covers the time until the
    // answer.
    KingPrompts::wait("", OnesIds::kWaitSeconds);
    QZ_TeamData::getInstance()->cs_ger_view_other(m_player->getRoleID(), m_player->getServerID());
}
