// One guild of the guild list, with its apply and cancel buttons.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_GuildTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_coalition_unit_01.ccbi", drawn around its own origin (the list puts it at
// the centre of its cell). A row without a guild (the list's probe for the row size) hides both
// buttons. Pressing a button registers the row for its reply (13210 or 13212) until the reply
// comes, which redraws the row; a row freed first is unregistered with it.
class QZ_NodeGuildAskNumber : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_unit_01.ccbi";

    // The guild may be none; canApply false hides both buttons.
    static QZ_NodeGuildAskNumber* create(QZ_GuildTemplete* guild, bool canApply);
    ~QZ_NodeGuildAskNumber() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // The content size of "nodeSize".
    engine::Size get_node_size() const;
    QZ_GuildTemplete* getGuild() const { return m_guild; }

    void onJoinClick(engine::Ref* sender, unsigned int controlEvent);
    void onCancelJoinClick(engine::Ref* sender, unsigned int controlEvent);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_GuildTemplete* guild, bool canApply);

    QZ_GuildTemplete* m_guild = nullptr;  // retained
    bool m_canApply = true;
    engine::LabelTTF* TeamName = nullptr;
    engine::LabelTTF* TeamLv = nullptr;
    engine::LabelTTF* TeamSay = nullptr;
    engine::LabelTTF* TeamRank = nullptr;
    engine::LabelTTF* TeamBossName = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::LabelTTF* TeamNumber = nullptr;
    engine::Node* AskJoin = nullptr;
    engine::Node* CannelAskJoin = nullptr;
    engine::Node* nodeSize = nullptr;
};
