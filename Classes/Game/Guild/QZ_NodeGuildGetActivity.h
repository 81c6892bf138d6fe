// One energy gift waiting to be collected: the giver's lines and the collect button.
#pragma once

#include "Game/Guild/GuildMemberRow.h"

// Layout "ccbfiles/obj_coalition_unit_04.ccbi" with the head of GuildMemberRow; its gift button
// collects the gift (13246 with the member's name).
class QZ_NodeGuildGetActivity : public GuildMemberRow {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_unit_04.ccbi";

    static QZ_NodeGuildGetActivity* create(QZ_GuildMemberTemplete* member, bool ownerView);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onResetWnd() override;

    void onMemberFunctionClicked(engine::Ref* sender);
    void onGiveActivityClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);

private:
    using GuildMemberRow::init;
    bool init(QZ_GuildMemberTemplete* member);
};
