// The settings unit that shows the microblog binding and offers login, re-login and logout.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_setting_unit01.ccbi": nodes "size", "m_pNodeOutDate", "m_pNodeNotLogin",
// "m_pNodeHasLogin", label "m_pTextLock". It is the microblog manager's delegate while it lives,
// so binding changes refresh it. The settings screen does not include it.
class QZ_NodeUnitWeibo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_setting_unit01.ccbi";

    static QZ_NodeUnitWeibo* create();
    QZ_NodeUnitWeibo();
    ~QZ_NodeUnitWeibo() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The binding state: which of the three nodes shows and the bound service's text.
    void onResetWnd() override;

    void onSinaLoginClick(engine::Ref* sender, unsigned int controlEvent);
    void onTCLoginClick(engine::Ref* sender, unsigned int controlEvent);
    void onLogOutClick(engine::Ref* sender, unsigned int controlEvent);

protected:
    // One row of the state table.
    void showState(bool notLogin, bool hasLogin, bool outOfDate);

    engine::Node* m_size = nullptr;
    engine::Node* m_pNodeOutDate = nullptr;
    engine::Node* m_pNodeNotLogin = nullptr;
    engine::Node* m_pNodeHasLogin = nullptr;
    engine::LabelTTF* m_pTextLock = nullptr;
};
