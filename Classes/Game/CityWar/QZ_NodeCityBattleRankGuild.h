// A member of the own guild in the city battle: head, name and what he does (defends a city or
// attacks).
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_GuildMemberInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_people"; the record is retained. A city without a table row is named by
// its id.
class QZ_NodeCityBattleRankGuild : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_citybattle_people.ccbi";

    static QZ_NodeCityBattleRankGuild* create(CB_GuildMemberInfo* member);
    ~QZ_NodeCityBattleRankGuild() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    const engine::Size& getSize() const { return m_size; }
    engine::LabelTTF* getStateLabel() const { return m_pState; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    QZ_NodeCityBattleRankGuild() = default;
    bool init(CB_GuildMemberInfo* member);
    CB_GuildMemberInfo* m_member = nullptr;  // retained
    engine::Size m_size;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pState = nullptr;
};
