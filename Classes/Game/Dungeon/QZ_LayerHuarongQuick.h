// The one-key quick-pass dialog: the floor that can be reached and the start of the pass.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
namespace engine {
class LabelTTF;
}

// A child of the floor screen, which is busy while it is open. The pass's result (11376) puts the
// reward popup in the dialog's place; a refusal is a toast and the dialog stays.
class QZ_LayerHuarongQuick : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerHuarongQuick* create();
    ~QZ_LayerHuarongQuick() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setCanReachLevel(uint32_t floor);
    uint32_t getCanReachLevel() const { return m_floor; }
    void onCloseClick(engine::Ref* sender);
    void onQuickClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    QZ_LayerHuarongQuick() = default;
    void endBusy();
    void onPassResult(ReplyReader& r);

    uint32_t m_floor = 0;
    engine::LabelTTF* quickLevel = nullptr;
};
