// One page of the rebirth overview: the intro text of one rebirth.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reincarnated_info.ccbi" with the label "m_pLabelIntro" and the node
// "m_pNodeSize" (the page's size). The rebirth table keeps its line breaks as the two characters
// backslash and "n"; the page shows each as a line break.
class QZ_NodeRebornIntro : public QZ_LayerWindow {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reincarnated_info.ccbi";

    ENGINE_CREATE_FUNC(QZ_NodeRebornIntro)
    ~QZ_NodeRebornIntro() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the intro text of the role's rebirth row at that 0-based index.
    void setRebornNum(int index);
    // The content size of "m_pNodeSize" (zero without it).
    engine::Size getNodeSize() const;

    // The intro text as shown: each two-character mark backslash-n becomes a line break, all else
    // stays as the table has it.
    static std::string breakLines(std::string text);

private:
    engine::LabelTTF* m_pLabelIntro = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
