// The first row of a money-event page: the countdown, the description and the progress text.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_unit_0.ccbi": labels m_pTimeCount, m_pDiscription and m_pDetail.
// A close time below 1 shows the endless text ("70000031"); otherwise the countdown ticks each
// second and, at 0, removes the event from the manager's list (has-change set) and marks the
// hub above dirty. Push 11941 refreshes the progress text of event types 4 and 2.
class QZ_LayerEventDiscription : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_LayerEventDiscription)
    ~QZ_LayerEventDiscription() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setClostTime(int32_t time);
    void setDiscription(const std::string& text);
    void setActivyID(uint16_t id) { m_activityID = id; }
    uint16_t getActivyID() const { return m_activityID; }
    // Type 4: "10000424" with the value; 2: "10000425" with a tenth of it; 6: "10000426" with it;
    // other types leave the layout's text.
    void setNomCount(uint8_t type, uint32_t value);
    // The registry's handler of push 11941.
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::LabelTTF* getTimeLabel() const { return m_pTimeCount; }
    engine::LabelTTF* getDiscriptionLabel() const { return m_pDiscription; }
    engine::LabelTTF* getDetailLabel() const { return m_pDetail; }

protected:
    QZ_LayerEventDiscription() = default;
    void tickCountDown(float dt);

private:
    int32_t m_closeTime = 0;
    uint16_t m_activityID = 0;
    engine::LabelTTF* m_pTimeCount = nullptr;
    engine::LabelTTF* m_pDiscription = nullptr;
    engine::LabelTTF* m_pDetail = nullptr;
};
