// One member of the member list: the member's lines, the energy gift and the management popup.
#pragma once

#include "Game/Guild/GuildMemberRow.h"

// Layout "ccbfiles/obj_coalition_unit_03.ccbi" with the head of GuildMemberRow. The gift button
// registers the row for 13245 until its reply (which redraws the row) or the row's end.
class QZ_LayerGuildNumberItem : public GuildMemberRow {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_unit_03.ccbi";

    // ownerView: the player owns the guild.
    static QZ_LayerGuildNumberItem* create(QZ_GuildMemberTemplete* member, bool ownerView);
    ~QZ_LayerGuildNumberItem() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onResetWnd() override;
    bool isOwnerView() const { return m_ownerView; }

    void onMemberFunctionClicked(engine::Ref* sender);
    void onGiveActivityClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    using GuildMemberRow::init;
    bool init(QZ_GuildMemberTemplete* member, bool ownerView);

    bool m_ownerView = false;
    engine::Node* m_pIsEmper = nullptr;
};
