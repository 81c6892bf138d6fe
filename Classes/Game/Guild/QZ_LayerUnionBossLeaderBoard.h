// The ten best damage dealers of the selected guild boss.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_bosstip.ccbi" over the dimmed backdrop; line r (1 to 10) of
// the rank shows in row r - 1, other ranks nowhere. Shows the ranks as read at its opening.
class QZ_LayerUnionBossLeaderBoard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_bosstip.ccbi";
    static constexpr int kRows = 10;

    static QZ_LayerUnionBossLeaderBoard* create();
    ~QZ_LayerUnionBossLeaderBoard() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender, unsigned int event);

private:
    engine::LabelTTF* m_pLabelBossLv = nullptr;
    engine::Node* m_pNodeUser[kRows] = {};
    engine::LabelTTF* m_pUserName[kRows] = {};
    engine::LabelTTF* m_pAttack[kRows] = {};
};
