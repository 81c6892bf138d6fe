// One application to the guild, with its accept button.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_GuildRequestTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_coalition_unit_02.ccbi", drawn around its own origin. Accepting checks
// only that the player still has a guild and that the applicant has an id; the server answers
// the rest (13214, read by the manager and the screens). A row without a request (a probe for
// the row size) draws nothing.
class QZ_NodeGuildAgreeNumber : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_unit_02.ccbi";

    static QZ_NodeGuildAgreeNumber* create(QZ_GuildRequestTemplete* request);
    ~QZ_NodeGuildAgreeNumber() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;

    virtual bool init(QZ_GuildRequestTemplete* request);
    void onResetWnd() override;
    engine::Size get_node_size() const;

    void onAgreeClick(engine::Ref* sender, unsigned int controlEvent);

private:
    QZ_GuildRequestTemplete* m_request = nullptr;  // retained
    engine::LabelTTF* RoleName = nullptr;
    engine::LabelTTF* RoleLv = nullptr;
    engine::LabelTTF* Power = nullptr;
    engine::LabelTTF* AskJoinTime = nullptr;
    engine::Node* nodeSize = nullptr;
};
