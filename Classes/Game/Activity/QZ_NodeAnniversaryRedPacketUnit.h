// One level of the anniversary red packets: its name, packets, opens today and the open button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class RedPacketLevel;
class ReplyReader;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_unit_11.ccbi". An open (17506) holds 17507 until its reply or the
// cell's end; on success its rewards are pushed on the anniversary screen, hiding it, and the
// packets are asked again (17503).
class QZ_NodeAnniversaryRedPacketUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_unit_11.ccbi";
    static constexpr uint8_t kOpened = 1;

    static QZ_NodeAnniversaryRedPacketUnit* create();
    ~QZ_NodeAnniversaryRedPacketUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // The level shown, retained: a 17504 replaces the manager's records a frame before the page
    // reloads, and a press meanwhile still reads this one.
    void setInfo(RedPacketLevel* level);
    engine::Size getNodeSize() const;
    // u16 n, n reward blocks: one value a one-reward popup, more the list, none nothing.
    void sc_anniversaryPacket_open(ReplyReader& reader);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onChargeClick(engine::Ref* sender);
    void onOpenClick(engine::Ref* sender);

private:
    QZ_NodeAnniversaryRedPacketUnit() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    RedPacketLevel* m_level = nullptr;  // retained
    engine::Node* size = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLabelPacketUnOpen = nullptr;
    engine::LabelTTF* m_pLabelOpenTime = nullptr;
};
