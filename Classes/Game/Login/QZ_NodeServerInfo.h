// A row of the server list window: one server's zone, name and status.
#pragma once

#include <string>

#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}

// Layout "ccbfiles/obj_gameserver.ccbi" with the row as owner: "ServerZone", "ServerName",
// "ServerStatus" (labels) and "scoller" (the row's menu, which lets touches through so the list
// can be dragged on a row). "onZoneNodeClick" chooses the server.
class QZ_NodeServerInfo : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static QZ_NodeServerInfo* create(const std::string& zone, const std::string& name, int status, int serverId);
    ~QZ_NodeServerInfo() override;
    bool initWithServer(const std::string& zone, const std::string& name, int status, int serverId);

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Tells the list window above the row which server was chosen.
    void onZoneNodeClick(engine::Ref* sender);

    const std::string& getZone() const { return m_zone; }
    const std::string& getServerName() const { return m_name; }
    int getStatus() const { return m_status; }
    int getServerID() const { return m_serverId; }

private:
    std::string m_zone;
    std::string m_name;
    int m_status = 0;
    int m_serverId = 0;
    engine::LabelTTF* m_pServerZone = nullptr;    // retained
    engine::LabelTTF* m_pServerName = nullptr;    // retained
    engine::LabelTTF* m_pServerStatus = nullptr;  // retained
    engine::Menu* m_pScoller = nullptr;           // retained
};
