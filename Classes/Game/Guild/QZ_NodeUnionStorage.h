// One stored entry of the guild storage grid: its icon, name, count, applicants and apply button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionStorageTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_item_ware.ccbi", drawn around its own origin; retains its entry (none for
// the grid's probe). Every redraw empties "ItemIcon" before it adds the icon.
class QZ_NodeUnionStorage : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_ware.ccbi";
    static constexpr unsigned kMostApplicantsShown = 20;

    static QZ_NodeUnionStorage* create(QZ_UnionStorageTemplete* entry);
    ~QZ_NodeUnionStorage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    engine::Size getNodeSize() const;
    // The player is among the entry's applicants.
    bool isApplied() const;
    void onDetailedClicked(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender, unsigned int event);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_UnionStorageTemplete* entry);

    QZ_UnionStorageTemplete* m_entry = nullptr;  // retained
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemNum = nullptr;
    engine::LabelTTF* m_pWarningContributionText = nullptr;
    engine::Node* m_pHasRequired = nullptr;
    engine::Node* m_pHasnotRequired = nullptr;
    engine::Node* m_pWarningContribution = nullptr;
    engine::Node* ItemIcon = nullptr;
    engine::Node* cellsize = nullptr;
};
