// A startable wanted task: name, duration, stars, the first three rewards, refreshes left.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class WantedServerInfo;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_wanted_main1", centred on its origin. "onRefreshClick" asks for another task in this
// one's place (17614); "onDetailClick" opens the start popup on the main screen.
class QZ_NodeWantedBeginState : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWantedBeginState* create();
    ~QZ_NodeWantedBeginState() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setInfo(WantedServerInfo* task);
    engine::Size getNodeSize() const;
    void onRefreshClick(engine::Ref* sender, unsigned int event);
    void onDetailClick(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeWantedBeginState() = default;
    WantedServerInfo* m_task = nullptr;  // retained
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pRefreshTime = nullptr;
    ButtonWithFX* m_pButtonRefresh = nullptr;
    engine::Sprite* m_pStar[5] = {};
    engine::Node* m_pIcon[3] = {};
    engine::LabelTTF* m_pName[3] = {};
    engine::Node* nodeSize = nullptr;
};
