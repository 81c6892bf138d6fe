// One applicant for a guild storage entry, with the give button.
#pragma once

#include <cstdint>

#include "Game/Guild/GuildMemberRow.h"

class QZ_UnionStorageTemplete;

// Layout "ccbfiles/obj_coalition_wareapply.ccbi" with the role head; draws only an applicant who
// is a member of the guild. The give button is enabled for a player with the right to give out
// storage; giving asks first ("30000336" with the entry's and the member's names).
class QZ_NodeUnionStorageRequest : public GuildMemberRow {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_wareapply.ccbi";

    static QZ_NodeUnionStorageRequest* create(QZ_UnionStorageTemplete* entry, uint32_t roleId);
    ~QZ_NodeUnionStorageRequest() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onResetWnd() override;
    void onGiveClicked(engine::Ref* sender);
    void giveItem(engine::Ref* sender);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_UnionStorageTemplete* entry, uint32_t roleId);
    // The entry's name: the item's for kind 1, the general's for kind 2.
    std::string entryName() const;

    QZ_UnionStorageTemplete* m_entry = nullptr;  // retained
    uint32_t m_roleId = 0;
};
