// One row of the ladder screen: an entry's face, texts, marks and its fight or check button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_DataPVPRank;
namespace engine {
class LabelTTF;
class Sprite;
}

// The layout by the entry's rank: "obj_role_unit_top1" to "_top3" for ranks 1 to 3, "obj_role_unit"
// above 10, "obj_role_unit_top4" otherwise (0 and 4 to 10). Only the tutorial row lets the window
// base bind first (its "tutorial" mark).
class QZ_NodePVPInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodePVPInfo* create(QZ_DataPVPRank* entry, bool tutorial);
    ~QZ_NodePVPInfo() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_DataPVPRank* entry, bool tutorial);
    QZ_DECLARE_LAYOUT_BINDING();

    // The layout of a rank.
    static const char* layoutOfRank(uint16_t rank);

    void onResetWnd() override;
    // Redraws from the entry (a given entry replaces the one kept).
    void refreshData(QZ_DataPVPRank* entry);
    void onFightClicked(engine::Ref* sender);
    void onCheckClicked(engine::Ref* sender);
    void onCompareClick(engine::Ref* sender);

    QZ_DataPVPRank* getEntry() const { return m_entry; }
    bool getTutorial() const { return m_tutorial; }
    const char* getLayoutName() const { return m_layout; }

protected:
    QZ_NodePVPInfo() = default;

private:
    bool isOwn() const;
    void viewOther(const char* line);

    QZ_DataPVPRank* m_entry = nullptr;  // retained
    bool m_tutorial = false;
    const char* m_layout = "";
    engine::Sprite* m_pRoleIcon = nullptr;
    engine::LabelTTF* m_pRoleRank = nullptr;
    engine::LabelTTF* m_pRoleLevel = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::LabelTTF* m_pRoleName = nullptr;
    engine::LabelTTF* m_pIsEmper = nullptr;
    engine::LabelTTF* m_pUnion = nullptr;
    engine::Node* m_pNodeEnemy = nullptr;
    engine::Node* m_pNodeFriend = nullptr;
    engine::Node* m_pNodeBattle = nullptr;
    engine::Node* m_pNodeCheck = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
};
