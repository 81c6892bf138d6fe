// One phrase of the red cliff phrase picker; a tap sends it through the picker above.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

class QZ_NodeRedCliffChatSend : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_send.ccbi";

    static QZ_NodeRedCliffChatSend* create();
    ~QZ_NodeRedCliffChatSend() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(uint32_t chatId, const std::string& phrase);
    engine::Size getNodeSize() const;
    uint32_t getChatId() const { return m_chatId; }
    // Finds the phrase picker among the ancestors and sends this row's phrase (none: nothing).
    void onContentClick(engine::Ref*);

private:
    QZ_NodeRedCliffChatSend() = default;

    uint32_t m_chatId = 0;
    engine::Node* m_nodeSize = nullptr;
    engine::LabelTTF* m_labChat = nullptr;
};
