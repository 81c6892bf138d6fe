// The confirmation of hatching a guild boss egg or feeding the boss to its next level.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalotionlist_bosslvup.ccbi" over the dimmed backdrop; the cost of the
// template (selected position, level + 1). Confirming registers 14307 (hatch) or 14309 (feed);
// the reply closes the popup whatever its result.
class QZ_LayerUnionBossLvUp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalotionlist_bosslvup.ccbi";

    static QZ_LayerUnionBossLvUp* create(bool hatch);
    ~QZ_LayerUnionBossLvUp() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onBtnConfirm(engine::Ref* sender, unsigned int event);
    void onBtnCancel(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    using QZ_LayerWindow::init;
    bool init(bool hatch);

    bool m_hatch = false;
    engine::Node* m_pLabelActive = nullptr;
    engine::Node* m_pLabelLvUp = nullptr;
    engine::LabelTTF* m_pLabelGet = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
    engine::LabelTTF* m_pLabelDes = nullptr;
};
