// The add-a-friend screen: recommended players or the result of a search, each with an add button.
#pragma once

#include "Game/Social/FriendCell.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class EditBox;
class MenuItem;
class ScrollView;
}

// Layout "ccbfiles/gui_friend_add.ccbi", cells FriendCell::kLayout read anew per record of the
// friend manager's add list. Asks for the recommendations when made. Registered for 11707, 11709
// and 11721: each removes the messages and marks the screen dirty.
class QZ_LayerFriendAdd : public QZ_LayerWindow, public engine::SelectorResolver, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_friend_add.ccbi";
    static constexpr float kOpenWaitSeconds = 999.0f;
    static constexpr float kWaitSeconds = 60.0f;

    static QZ_LayerFriendAdd* create();
    ~QZ_LayerFriendAdd() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // Drops every U+2006 the input method put into the search text.
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    void onCloseClicked(engine::Ref* sender);
    void onSearchClicked(engine::Ref* sender, unsigned int event);
    void onAddClicked(engine::Ref* sender);
    // Views the player's generals (the cell's compare button).
    void onCompareClicked(engine::Ref* sender);
    // The friend list's cell buttons, hidden here.
    void onListOnlyClicked(engine::Ref*) {}

    engine::ScrollView* getScrollView() const { return m_scroll; }
    engine::EditBox* getAccount() const { return Account; }

private:
    QZ_LayerFriendAdd();

    engine::Size m_cellSize;
    FriendCell m_cell;
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::MenuItem* close = nullptr;
    engine::ControlButton* search = nullptr;
    engine::EditBox* Account = nullptr;
};
