// One member of the own guild in the garrison: name, fight power, robberies and robbed resources.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_station_member.ccbi"; row i of the store's member list (a row past the
// list draws nothing and is the probe a list takes its cell size from).
class QZ_NodeGuildMemberInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_member.ccbi";

    static QZ_NodeGuildMemberInfo* create(int index);
    ~QZ_NodeGuildMemberInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(int index);
    void onResetWnd() override {}
    engine::Size getRowSize() const;

private:
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAtcTimes = nullptr;
    engine::LabelTTF* m_pGotRes = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::Node* nodeSize = nullptr;
};
