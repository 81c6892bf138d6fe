// The sample screen of docs/architecture.md, kept compiling and tested here: the shape every screen
// of the game follows.
#pragma once

#include "Common/ButtonWithFX.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

class QZ_LayerSample : public QZ_LayerWindowEx {
public:
    ENGINE_CREATE_FUNC(QZ_LayerSample)
    QZ_LayerSample();
    ~QZ_LayerSample() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onMessage(uint32_t msgId, engine::Ref* pObject) override;

protected:
    void onResetWnd() override;
    void onCloseClick(engine::Ref* pSender);
    void onConfirmClicked(engine::Ref* pSender, unsigned int controlEvent);

private:
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::Node* m_pNodeIcon = nullptr;
    ButtonWithFX* m_pButtonOk = nullptr;
    engine::Sprite* m_pStar[8] = {};
};
