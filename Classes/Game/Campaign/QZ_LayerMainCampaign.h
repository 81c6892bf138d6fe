// The campaign hub: the container of every campaign and side-mode screen (router group 2).
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// Shows one sub-screen at a time, chosen by its screen number (17 to 30). The first one opens a
// tick after creation (init marks the hub dirty); modes kept on the server send their entry
// request first and open on the answer. A new sub-screen replaces the one shown, or is pushed as
// the first. Sub-screens and panels find the hub by walking up their parents (findHub) and ask it
// to reset, which opens the current screen number again.
class QZ_LayerMainCampaign : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerMainCampaign* create(int type, bool isFirst);
    ~QZ_LayerMainCampaign() override;

    virtual bool getIsFisrt() const { return m_isFirst; }
    virtual void setIsFisrt(bool v) { m_isFirst = v; }
    virtual int getCampaignType() const { return m_campaignType; }
    virtual void setCampaignType(int v) { m_campaignType = v; }
    using QZ_LayerWindow::init;
    virtual bool init(int type, bool isFirst);
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // Opens sub-screen type; a type outside 17 to 30 changes nothing.
    void entersubLayer(int type);
    // Replaces the sub-screen shown by the window, or pushes it as the first.
    void showSubLayer(QZ_LayerWindow* window);
    void onServerMsgRecv(engine::Node* node, void* data);

    // The first hub among the node's ancestors (the node itself included), or none.
    static QZ_LayerMainCampaign* findHub(engine::Node* node);
    // The hub of the running main scene (scene child 101, its child 102), or none.
    static QZ_LayerMainCampaign* runningHub();

protected:
    QZ_LayerMainCampaign() = default;
    // Registers the numbers for this hub and remembers the type asked for.
    void request(int type, std::initializer_list<uint16_t> numbers);
    void dropNumbers(std::initializer_list<uint16_t> numbers);
    void clearPopups();
    void onBossAnswer(uint16_t number, int eventIndex, uint16_t pushNumber, bool second);
    void onClimbAnswer(uint16_t number);

    int m_campaignType = 18;
    bool m_isFirst = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
