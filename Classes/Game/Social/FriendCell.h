// The player cell shared by the friend list and the add screen ("ccbfiles/obj_role_unit3.ccbi").
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

class QZ_DataFriend;
namespace engine {
class Array;
class LabelTTF;
class MenuItem;
class Node;
class Ref;
class ScrollView;
class Sprite;
}

// The cell's nodes of the read in progress: the screen reads the cell layout with itself as owner
// and hands every member to bind(); fill() then writes one record into them. Nothing is retained:
// the nodes belong to the cell just read.
struct FriendCell {
    static constexpr const char* kLayout = "ccbfiles/obj_role_unit3.ccbi";
    static constexpr const char* kFaceSheet = "pic_2.plist";

    // True when the member is one of the cell's (a node of another type is logged and left empty).
    bool bind(const std::string& memberName, engine::Node* node);
    // The buttons' tags carry the role id (read back unsigned by tagOf); texts, face, reborn tag,
    // emperor mark and guild line from the record, the status against the server time `now`.
    void fill(const QZ_DataFriend& record, uint32_t now);
    // Shows the button nodes of the friend list (mail and delete) or of the add screen (add), and
    // lets touches through the cell's menus so the list still drags across the buttons.
    void showButtons(bool friendList);

    // A vertical scroll view of the container's size holding one cell per record of the list, the
    // first at the top, added to the container. Each cell is read anew with the owner, whose
    // member hook binds into this cell; the cell is left empty after.
    engine::ScrollView* buildList(engine::Node* container, engine::Array* list, const engine::Size& cellSize,
                                  engine::Ref* owner, bool friendList);

    // "10000174" at logout 0; else by e = now - logout (signed): days ("10000175"), hours
    // ("10000176"), minutes ("10000177"), else "10000178" (also for a logout ahead of the server).
    static std::string status(uint32_t logout, uint32_t now);
    // The role id a button's tag carries.
    static uint32_t tagOf(engine::Ref* sender);
    static int tagFor(uint32_t roleId) { return static_cast<int>(roleId); }

    engine::LabelTTF* roleName = nullptr;
    engine::LabelTTF* status_ = nullptr;
    engine::LabelTTF* roleLevel = nullptr;
    engine::LabelTTF* fightPower = nullptr;
    engine::LabelTTF* m_pUnion = nullptr;
    engine::Sprite* roleIcon = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
    engine::Node* m_pIsEmper = nullptr;
    engine::MenuItem* btMail = nullptr;
    engine::MenuItem* btDel = nullptr;
    engine::MenuItem* btCompare = nullptr;
    engine::MenuItem* btAdd = nullptr;
    engine::Node* nodeAdd = nullptr;
    engine::Node* nodeDel = nullptr;
    engine::Node* nodeMail = nullptr;
    engine::Node* scrollmenu = nullptr;
    engine::Node* cellSize = nullptr;
    // The content size of "cellSize" times its scale, taken when it is bound.
    engine::Size size;
};
