// The confirmation before leaving a red cliff fort, naming what leaving costs.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Sure sends the leave request; either button tells the opener (its RedCliffPopupListener) that
// the confirmation is gone, then pops.
class QZ_NodeBackCamp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_messagebox2.ccbi";

    static QZ_NodeBackCamp* create();
    ~QZ_NodeBackCamp() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setIntro(const std::string& text);
    void onCloseClick(engine::Ref*, unsigned int);
    void onSureClick(engine::Ref*, unsigned int);

private:
    QZ_NodeBackCamp() = default;
    void tellGone();

    engine::LabelTTF* m_pLabelMessage = nullptr;
};
