#include "Game/Login/QZ_NodeServerInfo.h"

#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

QZ_NodeServerInfo* QZ_NodeServerInfo::create(const std::string& zone, const std::string& name, int status,
                                             int serverId) {
    auto* row = new QZ_NodeServerInfo();
    return engine::autoreleasedIfInit(row, row->initWithServer(zone, name, status, serverId));
}

QZ_NodeServerInfo::~QZ_NodeServerInfo() {
    engine::safeRelease(m_pServerZone);
    engine::safeRelease(m_pServerName);
    engine::safeRelease(m_pServerStatus);
    engine::safeRelease(m_pScoller);
}

bool QZ_NodeServerInfo::initWithServer(const std::string& zone, const std::string& name, int status, int serverId) {
    if (!engine::Node::init()) return false;
    m_zone = zone;
    m_name = name;
    m_status = status;
    m_serverId = serverId;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    if (engine::Node* root = reader->readNodeGraphFromFile(LoginIds::kServerRowLayout, this)) addChild(root);
    if (m_pServerZone) m_pServerZone->setString(zone);
    if (m_pServerName) m_pServerName->setString(name);
    QZ_LayerFirstLogin::showServerStatus(m_pServerStatus, status);
    if (m_pScoller) m_pScoller->setSwallowsTouches(false);
    return true;
}

bool QZ_NodeServerInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_MEMBER("ServerZone", engine::LabelTTF*, m_pServerZone);
    QZ_BIND_MEMBER("ServerName", engine::LabelTTF*, m_pServerName);
    QZ_BIND_MEMBER("ServerStatus", engine::LabelTTF*, m_pServerStatus);
    QZ_BIND_MEMBER("scoller", engine::Menu*, m_pScoller);
    return false;
}

engine::SEL_MenuHandler QZ_NodeServerInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onZoneNodeClick", QZ_NodeServerInfo::onZoneNodeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeServerInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeServerInfo::onZoneNodeClick(engine::Ref*) {
    if (auto* list = engine::findAncestor<QZ_SceneServerList>(this)) list->onServerChosen(m_serverId);
}
