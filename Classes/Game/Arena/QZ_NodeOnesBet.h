// A player of the cross-server contest's bracket: face, name, server and a compare button.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesRole;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_role_unit5". Without a player the node stays empty. The face is the title's male or
// female face frame of "pic_2.plist"; without a title template the layout's face stays.
class QZ_NodeOnesBet : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeOnesBet* create(QZ_OnesRole* player);
    ~QZ_NodeOnesBet() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // "roleName" the text, "roleserver" blank.
    void setRoleName(const std::string& text);
    QZ_OnesRole* getData() const { return m_player; }
    // Another player's line-up; the own entry toasts "30000612".
    void onCompareClick(engine::Ref* sender);

private:
    QZ_NodeOnesBet() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_OnesRole* player);

    QZ_OnesRole* m_player = nullptr;  // retained: the bracket's list may be replaced under it
    engine::LabelTTF* m_roleName = nullptr;
    engine::Sprite* m_roleIcon = nullptr;
    engine::LabelTTF* m_roleserver = nullptr;
};
