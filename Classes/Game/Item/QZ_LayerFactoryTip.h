// The armament factory's production popup: duration and price, start, speed up, cancel, detail.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_ArmamentConfig;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_main_produce01.ccbi". The not-begun view shows the duration and the gold
// price; the begun view the time left and the speed-ups left (the count of item 21109). It closes
// itself when the time runs out. 15005, 15009 and 15011 close the message boxes and redraw it.
class QZ_LayerFactoryTip : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_produce01.ccbi";
    static constexpr uint16_t kSpeedUpItem = 21109;
    static constexpr int kDetailZOrder = 4;

    static QZ_LayerFactoryTip* create(QZ_ArmamentConfig* production);
    ~QZ_LayerFactoryTip() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tick(float dt);
    void onCloseClick(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);
    void onBeginClicked(engine::Ref* sender, unsigned int event);
    void onCancelClicked(engine::Ref* sender, unsigned int event);
    void onAccelateClicked(engine::Ref* sender, unsigned int event);
    void onSureCancel(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);

    uint32_t getArmamentID() const { return m_armamentID; }
    void setArmamentID(uint32_t id) { m_armamentID = id; }
    QZ_ArmamentConfig* getProduction() const { return m_production; }
    engine::Node* getMember(const char* name) const;

private:
    QZ_LayerFactoryTip() = default;
    bool initTip(QZ_ArmamentConfig* production);
    void showBegun(bool begun);
    void showNotBegun();

    QZ_ArmamentConfig* m_production = nullptr;  // retained
    uint32_t m_armamentID = 0;                   // never set

    engine::Node* m_pNodeBegin = nullptr;
    engine::Node* m_pNodeHasBegin = nullptr;
    engine::Node* m_pNodeIcon = nullptr;
    engine::Node* m_pTxtBegin = nullptr;
    engine::Node* m_pTxtHasBegin = nullptr;
    engine::LabelTTF* m_pLabelAccelLeft = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelGoldNeed = nullptr;
    engine::LabelTTF* m_pLabelTimeNeed = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
};
