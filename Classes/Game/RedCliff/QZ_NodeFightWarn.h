// The red cliff message popup: a fight at the player's fort, or the end of the battle.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Closing tells the opener (its RedCliffPopupListener): the end of the battle, or that the fight
// message is gone; then it pops.
class QZ_NodeFightWarn : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_messagebox.ccbi";

    static QZ_NodeFightWarn* create();
    ~QZ_NodeFightWarn() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setIntro(const std::string& text);
    // The end popup shows only its message.
    void setIsEnd(bool end);
    void setIsReadCliff(bool redCliff);
    bool isEnd() const { return m_isEnd; }
    void onCloseClick(engine::Ref*, unsigned int);

private:
    QZ_NodeFightWarn() = default;

    bool m_isEnd = false;
    engine::LabelTTF* m_pLabelMessage = nullptr;
    engine::LabelTTF* m_pLabelIntro1 = nullptr;
    engine::LabelTTF* m_pLabelIntro2 = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
    engine::ControlButton* m_pButton = nullptr;
};
