// A second, smaller divining screen that no screen opens: its buttons but closing do nothing.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
// A forward declaration is enough, because this header holds labels by pointer.
class LabelTTF;
}

class QZ_LayerDiving : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerDiving* create();
    ~QZ_LayerDiving() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Nothing here depends on changing data, so a refresh has no work to do.
    void onResetWnd() override {}
    void onCloseClick(engine::Ref* sender);
    // This and the next three handlers have empty bodies but must exist, since the resolvers take
    // their addresses.
    void onDetailClicked(engine::Ref*) {}
    void onChaneLifeClick(engine::Ref*, unsigned int) {}
    void nDivineClick(engine::Ref*, unsigned int) {}
    void onCollectClick(engine::Ref*, unsigned int) {}

private:
    QZ_LayerDiving() = default;
    // The null defaults matter: the destructor releases these six pointers even if no layout was
    // read.
    engine::LabelTTF* m_pStarGerNum = nullptr;
    engine::LabelTTF* m_pGetStarGerNum = nullptr;
    engine::LabelTTF* m_pDiveTime = nullptr;
    engine::LabelTTF* m_pGoldCost = nullptr;
    engine::Node* m_pNodeFail = nullptr;
    engine::Node* m_pNodeSuccess = nullptr;
};
