// One invitee of the invitee list, with a button that writes them a mail.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class inviteData;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}

// Layout "ccbfiles/obj_invent_unit.ccbi"; "menu" lets touches through so the list still scrolls.
// Made without a record it only reads its size.
class QZ_LayerInviteUnite : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_invent_unit.ccbi";

    static QZ_LayerInviteUnite* create(inviteData* entry);
    ~QZ_LayerInviteUnite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of "size".
    engine::Size getNodeSize() const;
    const std::string& getName() const { return m_name; }
    // The mail editor addressed to the row's name, pushed on the list above.
    void onMailClick(engine::Ref* sender);

private:
    QZ_LayerInviteUnite() = default;
    using QZ_LayerWindow::init;
    bool init(inviteData* entry);

    std::string m_name;
    engine::Node* size = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pNotFirstTime = nullptr;
    engine::Node* m_pHasFirstTime = nullptr;
    engine::Sprite* roleIcon = nullptr;
    engine::Menu* menu = nullptr;
};
