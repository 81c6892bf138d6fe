// A move arrow of the war map, from the player's city towards a neighbour: unselected, the current
// target or disabled; a click embattles towards the neighbour.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/obj_tripartite_sg.ccbi".
class QZ_NodeQZWarArrow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_sg.ccbi";
    enum State { kUnselected = 0, kSelected = 1, kDisabled = 2 };
    static QZ_NodeQZWarArrow* create(int32_t targetCityId);
    ~QZ_NodeQZWarArrow() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // Shows the state's node, places the arrow half-way between the pulled-in end points and turns
    // it along them (a zero-length arrow keeps rotation 0).
    void setState(int state, const engine::Point& from, const engine::Point& to);
    void onDirectionClick(engine::Ref* sender, unsigned int event);
    int32_t getTargetCityId() const { return m_targetCityId; }
    int getCurState() const { return m_state; }
    // Degrees the arrow turns for a direction: right 90, up 0; 0 for a zero vector.
    static float rotationFor(float dx, float dy);

private:
    QZ_NodeQZWarArrow() = default;
    bool init(int32_t targetCityId);

    int32_t m_targetCityId = 0;
    int m_state = kUnselected;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeUnSelect = nullptr;
    engine::Node* m_pNodeSelected = nullptr;
    engine::Node* m_pNodeDisable = nullptr;
};
