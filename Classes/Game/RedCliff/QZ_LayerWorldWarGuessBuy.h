// The stake popup of one side of the world war's guess: three stakes to choose from.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_main_killsger07" over a modal backdrop. Needs three stakes of 14614; closes itself
// after the dispatch of a 14616 with result 0.
class QZ_LayerWorldWarGuessBuy : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerWorldWarGuessBuy* create(bool rightSide);
    ~QZ_LayerWorldWarGuessBuy() override;
    virtual bool init(bool rightSide);
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // A stake as its label shows it: "30000308" up to 10000, else "30000307" in ten-thousands.
    static std::string stakeText(uint32_t stake);

    void onLeftClick(engine::Ref* sender);
    void onMediumClick(engine::Ref* sender);
    void onRightClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);

protected:
    QZ_LayerWorldWarGuessBuy();

private:
    using QZ_LayerWindow::init;
    void stake(size_t index);

    bool m_bRightSide = false;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pContent = nullptr;
    engine::LabelTTF* m_pBuy[3] = {};
};
