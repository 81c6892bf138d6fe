// The founding popup: a name for the new guild, founded for silver or for gold.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class EditBox;
class LabelTTF;
}

// Layout "ccbfiles/gui_coalition_create_01.ccbi" over the guild popups' dimmed backdrop; pushed
// as a child of the guild list. It asks for the prices when made (13221: nothing fills the
// manager's create_need_gold and create_need_silver, so it always asks), shows them on 13222 and
// founds through the guild manager, which answers every result of 13208. Registered for 13208
// and 13222 while it lives.
class QZ_LayerCreatGuild : public QZ_LayerWindow, public engine::SelectorResolver, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalition_create_01.ccbi";

    static QZ_LayerCreatGuild* create();
    QZ_LayerCreatGuild();
    ~QZ_LayerCreatGuild() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    void onCloseClick(engine::Ref* sender);
    void onGoldClick(engine::Ref* sender, unsigned int controlEvent);
    void onSilverClick(engine::Ref* sender, unsigned int controlEvent);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    bool init() override;
    // The name typed, or "" when it may not be sent (the prompt was shown).
    std::string nameChecked(bool withGold);

    engine::EditBox* TeamName = nullptr;
    engine::LabelTTF* Gold = nullptr;
    engine::LabelTTF* Silver = nullptr;
};
