// The boss info popup of a boss camp on the war map: card, name, level, score, hit points and the
// boss's description.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_tripartite_bossinfo.ccbi"; a state push closes it on the next frame.
class QZ_LayerQZWarBossInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_bossinfo.ccbi";
    static QZ_LayerQZWarBossInfo* create(int32_t campId);
    ~QZ_LayerQZWarBossInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender);
    int32_t getCityId() const { return m_cityId; }

private:
    QZ_LayerQZWarBossInfo() = default;
    bool init(int32_t campId);
    void close(float dt);

    int32_t m_cityId = 0;
    engine::Node* m_pNodeInfo = nullptr;
    engine::Node* m_pBossImage = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pCurHp = nullptr;
    engine::LabelTTF* m_pDetail = nullptr;
};
