// The picture of one terrace page: one of three peri sprites by peri id.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Sprite;
}

// Layout "ccbfiles/obj_treeace.ccbi" with "m_pSpritePeri1" to "m_pSpritePeri3"; all hidden on
// reset, showPeriPic shows the sprite of 10001, 10002 or 10003 (other ids show nothing).
class QZ_NodePeri : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_treeace.ccbi";

    static QZ_NodePeri* create();
    ~QZ_NodePeri() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void showPeriPic(int id);
    // The id shown, 0 while none.
    int getShownPeri() const { return m_shown; }

protected:
    QZ_NodePeri() = default;
    virtual const char* layoutFile() const { return kLayout; }
    // The sprite (0-2) of the peri id, or -1.
    virtual int spriteOf(int id) const;

    engine::Sprite* m_pSpritePeri[3] = {nullptr, nullptr, nullptr};
    int m_shown = 0;
};
