// One chat message as a rich-text row of the chat window (also the kingdom war's message list).
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_ChatData;
class RichBox;
namespace engine {
class Menu;
}

// Layout "ccbfiles/obj_chat_information.ccbi" ("scoller" a menu at -71 that lets touches through).
// The line: template 3 on the guild channel (office name first), 2 for the current emperor, 1 for
// the player's own and 0 for others, with "{" "}" turned into the markup's brackets and filled by
// the checked formatter; names and texts are escaped. The root stretches to the text's height.
class QZ_NodeChatInformation : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_chat_information.ccbi";
    static constexpr int kMenuPriority = -71;
    static constexpr const char* kNoOfficeKey = "10000669";

    static QZ_NodeChatInformation* create(QZ_ChatData* message);
    ~QZ_NodeChatInformation() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of the layout's root.
    engine::Size getNodeSize() const;
    QZ_ChatData* getMessage() const { return m_message; }

    // The markup of a message's line.
    static std::string lineText(const QZ_ChatData* message);
    // The office or title name put before the name, cut before its first "[".
    static std::string prefixOf(const QZ_ChatData* message);

    // Another player's row opens one player board on the chat window above.
    void onClickRole(engine::Ref* sender);

private:
    QZ_NodeChatInformation() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_ChatData* message);

    QZ_ChatData* m_message = nullptr;  // retained
    engine::Node* m_root = nullptr;
    engine::Menu* scoller = nullptr;
};
