// One line of the guild log: the local date and time, and the server's text.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_GuildLogTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_coalitionlist_unit02.ccbi", drawn around its own origin. A row without an
// entry (a probe for the row size) draws nothing.
class QZ_NodeGuildLog : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalitionlist_unit02.ccbi";

    static QZ_NodeGuildLog* create(QZ_GuildLogTemplete* entry);
    ~QZ_NodeGuildLog() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size get_node_size() const;
    // "%d-%d-%d %d:%d:%d" of the time's local date and time, without zero padding.
    static std::string timeText(uint32_t time);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_GuildLogTemplete* entry);

    QZ_GuildLogTemplete* m_entry = nullptr;  // retained
    engine::LabelTTF* m_pGuildLogTime = nullptr;
    engine::LabelTTF* m_pGuildLogContent = nullptr;
    engine::Node* nodeSize = nullptr;
};
