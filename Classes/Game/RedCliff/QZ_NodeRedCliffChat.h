// One line of the red cliff chat list: the speaker's name and the phrase.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

class QZ_NodeRedCliffChat : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_chat.ccbi";

    static QZ_NodeRedCliffChat* create();
    ~QZ_NodeRedCliffChat() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(const std::string& name, const std::string& phrase);
    engine::Size getNodeSize() const;

private:
    // Private, so code outside the class can only get a row through create().
    QZ_NodeRedCliffChat() = default;

    // The three pointers start out null, so code reading them must allow for a row whose layout
    // has not been read or lacks the node. m_nodeSize has no default size to fall back on.
    engine::Node* m_nodeSize = nullptr;
    engine::LabelTTF* m_labName = nullptr;
    engine::LabelTTF* m_labChat = nullptr;
};
