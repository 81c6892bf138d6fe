// The tip that announces a feature the role's new level opens, with a go button that takes the
// player there.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"
#include "engine/Selectors.h"

// Layout "ccbfiles/gui_tutorial_lv%02d.ccbi" of the role's level over a touch-swallowing
// backdrop. The go takes the first feature of its list whose unlock level is the role's level;
// the king's hall keeps the tip open until 12102 or 12103 answers it, the ship while the red cliff
// is closed (status 3). Goes that wait for a reply leave it to QZ_NewFuncTipRoute, which outlives
// the tip. Closing calls the callback once with its target.
class QZ_LayerNewFuncTip : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // The running scene's z-order of the tip.
    static constexpr int kZOrder = 4;
    // Features in the go's order; kNoFeature when the level opens none.
    static constexpr int kNoFeature = -1;

    ENGINE_CREATE_FUNC(QZ_LayerNewFuncTip)
    ~QZ_LayerNewFuncTip() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // When the role's level equals one of the feature unlock levels, opens a tip with the callback
    // on the running scene at z-order 4 and answers true; otherwise false.
    static bool getIsGoNewTip(engine::Ref* target, engine::SEL_CallFuncO selector);
    // The index in the go's list of the first feature that opens at level.
    static int featureAt(int level);

    virtual void onGoIndexClick(engine::Ref* sender, unsigned int event);
    virtual void onCloseClick(engine::Ref* sender, unsigned int event);

    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    engine::Ref* getCallBackTarget() const { return m_target.get(); }
    engine::SEL_CallFuncO getCallBackSelector() const { return m_selector; }

    // 12102 enters the king's hall, 12103 says it is closed; both close the tip.
    void onServerMsgRecv(engine::Node* node, void* data);

protected:
    // The backdrop and the layout; false when the layout cannot be read.
    bool initWithLayout(const char* layout);
    // Removed from its parent after the current dispatch.
    void closeTip();

private:
    // Runs feature's go; false when the tip stays open.
    bool go(int feature);

    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
    bool m_closing = false;
};
