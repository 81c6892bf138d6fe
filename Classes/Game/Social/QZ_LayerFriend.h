// The friend list: the friends or the enemies, one tab each, with mail, delete and compare per
// player and a button that opens the add screen.
#pragma once

#include <cstdint>

#include "Game/Social/FriendCell.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class SpriteFrame;
}

// Layout "ccbfiles/gui_main_friendlist.ccbi", cells FriendCell::kLayout read anew per record.
// Registered for 11702, 11731 and 11740: each removes the messages and marks the screen dirty (the
// friend manager has stored the reply by then). Rebuilds the whole list from the manager on every
// refresh and keeps no records of its own.
class QZ_LayerFriend : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_friendlist.ccbi";
    static constexpr float kWaitSeconds = 999.0f;

    static QZ_LayerFriend* create();
    ~QZ_LayerFriend() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int getFriendType() const { return m_friendType; }
    virtual void setFriendType(int type) { m_friendType = type; }
    virtual uint32_t getDelRoleID() const { return m_delRoleID; }
    virtual void setDelRoleID(uint32_t id) { m_delRoleID = id; }

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onFriendClicked(engine::Ref* sender, unsigned int event);
    void onEnemyClicked(engine::Ref* sender, unsigned int event);
    void onAddClicked(engine::Ref* sender, unsigned int event);
    void onAddItemClicked(engine::Ref* sender) { onAddClicked(sender, 0); }
    void onMailClicked(engine::Ref* sender);
    void onDelClicked(engine::Ref* sender);
    void onCompareClicked(engine::Ref* sender);
    // The confirmed delete: the manager's request with the tab's kind and the stored id.
    void cs_friend_delete(engine::Ref* sender = nullptr);

    engine::ScrollView* getScrollView() const { return m_scroll; }
    const engine::Size& getCellSize() const { return m_cellSize; }

private:
    QZ_LayerFriend();
    void switchTab(int type);
    std::string nameOf(uint32_t roleId) const;

    int m_friendType = 1;
    uint32_t m_delRoleID = 0;
    engine::Size m_cellSize;
    FriendCell m_cell;
    engine::SpriteFrame* m_friendPressed = nullptr;  // the four tab looks, retained
    engine::SpriteFrame* m_friendNormal = nullptr;
    engine::SpriteFrame* m_enemyPressed = nullptr;
    engine::SpriteFrame* m_enemyNormal = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::ControlButton* btFriend = nullptr;
    engine::ControlButton* btEnemy = nullptr;
    engine::LabelTTF* ItemCount = nullptr;
    engine::Node* listcmd = nullptr;
};
