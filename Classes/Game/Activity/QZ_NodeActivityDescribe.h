// The header block of an activity page: a countdown, a description and an optional detail line.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_unit_0.ccbi": labels m_pTimeCount, m_pDiscription, m_pDetail and
// the size node "size"; no selectors. The base of the returning player's header.
class QZ_NodeActivityDescribe : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeActivityDescribe* create();
    ~QZ_NodeActivityDescribe() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setDiscribe(const std::string& text);
    void setTimeLeft(const std::string& text);
    // Sets the detail line and shows it, when the layout has it.
    void setDetail(const std::string& text);
    engine::Size getNodeSize() const;

protected:
    QZ_NodeActivityDescribe() = default;

    engine::LabelTTF* m_pTimeCount = nullptr;
    engine::LabelTTF* m_pDiscription = nullptr;
    engine::LabelTTF* m_pDetail = nullptr;
    engine::Node* size = nullptr;
};
