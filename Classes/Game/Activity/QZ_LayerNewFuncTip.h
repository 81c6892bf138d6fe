// The tip that announces a feature the role's new level opens.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Selectors.h"

// TODO: stand-in of the new-feature tip; the activities subsystem builds its layout per level, its
// go and close buttons and the callback call when it closes. Here the level check opens an empty
// tip that keeps its callback.
class QZ_LayerNewFuncTip : public QZ_LayerWindow {
public:
    // The running scene's z-order of the tip.
    static constexpr int kZOrder = 4;

    ENGINE_CREATE_FUNC(QZ_LayerNewFuncTip)

    // When the role's level equals one of the feature unlock levels, opens a tip with the callback
    // on the running scene at z-order 4 and answers true; otherwise false.
    static bool getIsGoNewTip(engine::Ref* target, engine::SEL_CallFuncO selector);

    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    engine::Ref* getCallBackTarget() const { return m_target.get(); }
    engine::SEL_CallFuncO getCallBackSelector() const { return m_selector; }

private:
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
};
