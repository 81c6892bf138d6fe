// One gagged name of the gag list, with the button that takes it off.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}

// Layout "ccbfiles/obj_chat_prohibitgoal.ccbi"; "menu" at touch priority -80 without swallowing,
// so the rows stay pressable over the list's -80 blocker and the table still scrolls.
class QZ_NodeGagUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_chat_prohibitgoal.ccbi";
    static constexpr int kMenuPriority = -80;

    static QZ_NodeGagUnit* create(const std::string& name);
    ~QZ_NodeGagUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The content size of "m_pNodeSize".
    engine::Size getNodeSize() const;
    const std::string& getName() const { return m_name; }

    // Ungags the name and marks the first gag list above dirty.
    void onDelClick(engine::Ref* sender);

private:
    QZ_NodeGagUnit() = default;
    using QZ_LayerWindow::init;
    bool init(const std::string& name);

    std::string m_name;
    engine::Node* m_pNodeSize = nullptr;
    engine::Menu* menu = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
};
