// The blood war's ready screen (sub-screen 6): both players, then the series starts after 5 s.
#pragma once

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_bloodwar_ready". Once, 5 s after its redraw, the series starts at the current fight
// (the first fight with a record plays; with none the series result opens; a second ready screen
// on a started series starts nothing) and the preparation screen comes back under it.
class QZ_LayerBloodWarReady : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr float kDelay = 5.0f;

    static QZ_LayerBloodWarReady* create();
    ~QZ_LayerBloodWarReady() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void update_time(float dt);

    engine::LabelTTF* getName(int side) const { return side ? m_nameLab1 : m_nameLab0; }
    engine::LabelTTF* getServer(int side) const { return side ? m_serverLab1 : m_serverLab0; }
    engine::Node* getIcon(int side) const { return side ? m_iconND1 : m_iconND0; }

private:
    QZ_LayerBloodWarReady() = default;
    bool init() override;

    bool m_started = false;
    engine::Node* m_iconND0 = nullptr;
    engine::LabelTTF* m_nameLab0 = nullptr;
    engine::LabelTTF* m_serverLab0 = nullptr;
    engine::Node* m_iconND1 = nullptr;
    engine::LabelTTF* m_nameLab1 = nullptr;
    engine::LabelTTF* m_serverLab1 = nullptr;
};
