// One row of the mining partner list (mode 0: invite as guard) or of the invitation list (mode 1:
// agree or decline).
#pragma once

#include <cstdint>

#include "Game/Dungeon/QZ_MineFriendData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_mining_unit.ccbi", centred on its origin. A button's request is followed by
// the callback set with SetCallBack (the partner list closes, the invitation list reloads).
class QZ_NodeMineFriendInvite : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_mining_unit.ccbi";
    enum Mode { kInvite = 0, kAnswer = 1 };
    static constexpr uint8_t kFriend = 1;
    static constexpr uint8_t kGuildMember = 2;

    static QZ_NodeMineFriendInvite* create(int mode);
    ~QZ_NodeMineFriendInvite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void refreshData(const QZ_MineFriendData& row);
    void SetCallBack(engine::Ref* target, engine::SEL_CallFunc method) {
        m_target = target;
        m_method = method;
    }
    void onInviteClicked(engine::Ref* sender);
    void onAgreeClicked(engine::Ref* sender);
    void onDeclineClicked(engine::Ref* sender);

    uint32_t getRoleID() const { return m_roleID; }
    uint8_t getRelation() const { return m_relation; }
    bool isFull() const { return m_full; }
    // The design size ("cellSize"), zero without it.
    engine::Size getCellSize() const;

private:
    QZ_NodeMineFriendInvite() = default;
    using QZ_LayerWindow::init;
    bool init(int mode);
    void answer(bool agree);
    void callBack();

    int m_mode = kInvite;
    uint32_t m_roleID = 0;
    uint8_t m_relation = 0;
    bool m_full = false;
    engine::Ref* m_target = nullptr;  // not retained: the list owns this row
    engine::SEL_CallFunc m_method = nullptr;

    engine::Node* m_pCellSize = nullptr;
    engine::Sprite* m_pRoleIcon = nullptr;
    engine::LabelTTF* m_pLabelPower = nullptr;
    engine::LabelTTF* m_pLabelLv = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelAlliance = nullptr;
    engine::LabelTTF* m_pLabelFriend = nullptr;
    engine::LabelTTF* m_pLabelInvite = nullptr;
    engine::LabelTTF* m_pLabelAgree = nullptr;
    engine::LabelTTF* m_pLabelDecline = nullptr;
    engine::MenuItemSprite* m_pBtnInvite = nullptr;
    engine::MenuItemSprite* m_pBtnAgree = nullptr;
    engine::MenuItemSprite* m_pBtnDecline = nullptr;
    engine::Node* m_pIsEmper = nullptr;
    engine::LabelTTF* m_pUnion = nullptr;
};
