// One lucky player's cell of the last-fight report.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}

// "ccbfiles/obj_boss_scorelucky.ccbi" with the label "name"; creation fails (none) when the layout
// cannot be read.
class QZ_NodeLuckyPlayer : public QZ_LayerWindow {
public:
    static QZ_NodeLuckyPlayer* create();
    ~QZ_NodeLuckyPlayer() override;
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Stores the name and marks the cell dirty; a null name only logs.
    void setLuckyPlayerData(const char* name);
    const std::string& getName() const { return m_name; }
    void onResetWnd() override;

private:
    QZ_NodeLuckyPlayer() = default;
    std::string m_name;
    engine::LabelTTF* m_pName = nullptr;
};
