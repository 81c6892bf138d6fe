/*
 * Builds the player rows of the friend list and the add screen. One FriendCell serves as a scratch
 * set of node pointers: for each record buildList() empties it, reads the layout, during which
 * bind() collects the nodes, and then has fill() and showButtons() write to them. Because the
 * pointers are replaced with each row, a later button press is traced to its player through the
 * button's tag, not through this object.
 */
#include "Game/Social/FriendCell.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_MoneySignEmperor.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/Social/GiftRowText.h"
#include "Game/Social/QZ_DataFriend.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Common/SocketClient.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {

// Reports the member as handled even when the cast fails; the field is then null, and the code
// that uses it has to check for that.
template <class T>
bool take(T*& field, engine::Node* node, const char* member) {
    field = dynamic_cast<T*>(node);
    if (!field) QZ_LayoutBinding::logMissingMember(__FILE__, member, __LINE__);
    return true;
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Menus inside the node (the button nodes hold their own) let touches through.
void passTouches(engine::Node* node) {
    if (!node) return;
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setSwallowsTouches(false);
    // Goes through the whole subtree, since the menus may sit at any depth; a child that is not a
    // node ends its branch at the null check.
    for (engine::Ref* child : *node->getChildren()) passTouches(dynamic_cast<engine::Node*>(child));
}

}  // namespace

bool FriendCell::bind(const std::string& m, engine::Node* node) {
    if (m == "roleName") return take(roleName, node, "roleName");
    if (m == "status") return take(status_, node, "status");
    if (m == "roleLevel") return take(roleLevel, node, "roleLevel");
    if (m == "fightPower") return take(fightPower, node, "fightPower");
    if (m == "m_pUnion") return take(m_pUnion, node, "m_pUnion");
    if (m == "roleIcon") return take(roleIcon, node, "roleIcon");
    if (m == "m_pSpriteRebornTag") return take(m_pSpriteRebornTag, node, "m_pSpriteRebornTag");
    if (m == "m_pIsEmper") return take(m_pIsEmper, node, "m_pIsEmper");
    if (m == "btMail") return take(btMail, node, "btMail");
    if (m == "btDel") return take(btDel, node, "btDel");
    if (m == "btCompare") return take(btCompare, node, "btCompare");
    if (m == "btAdd") return take(btAdd, node, "btAdd");
    if (m == "nodeAdd") return take(nodeAdd, node, "nodeAdd");
    if (m == "nodeDel") return take(nodeDel, node, "nodeDel");
    if (m == "nodeMail") return take(nodeMail, node, "nodeMail");
    if (m == "scrollmenu") return take(scrollmenu, node, "scrollmenu");
    if (m == "cellSize") {
        take(cellSize, node, "cellSize");
        if (cellSize) {
            // The content size leaves out the node's own scale, so it is multiplied in to get the
            // size as laid out.
            engine::Size s = cellSize->getContentSize();
            size = engine::Size(s.width * cellSize->getScaleX(), s.height * cellSize->getScaleY());
        }
        return true;
    }
    return false;
}

// Differs from GiftRowText::status(): anything under a minute gives "10000178" here, including a
// logout equal to now. An e of 7300 gives 2 hours and one of 90000 gives 1 day, as the divisions
// round down.
std::string FriendCell::status(uint32_t logout, uint32_t now) {
    if (logout == 0) return QZ_TextMgr::getText("10000174");
    // Signed and 64 bits wide, because an unsigned difference would wrap to a huge number of days
    // when the logout lies ahead of now.
    int64_t e = static_cast<int64_t>(now) - static_cast<int64_t>(logout);
    if (e >= 86400) return QZ_Format::fillKey("10000175", static_cast<int>(e / 86400));
    if (e >= 3600) return QZ_Format::fillKey("10000176", static_cast<int>(e / 3600));
    if (e >= 60) return QZ_Format::fillKey("10000177", static_cast<int>(e / 60));
    return QZ_TextMgr::getText("10000178");
}

// Role id 3000000000 is stored as the tag -1294967296 and comes back unchanged. A sender that is
// not a node gives 0.
uint32_t FriendCell::tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? static_cast<uint32_t>(node->getTag()) : 0;
}

void FriendCell::fill(const QZ_DataFriend& f, uint32_t now) {
    for (engine::MenuItem* button : {btMail, btDel, btCompare, btAdd})
        if (button) button->setTag(tagFor(f.getRoleID()));
    setText(roleName, f.name);
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(f.getFightPower(), power);
    setText(fightPower, power);
    setText(roleLevel, std::to_string(f.getLevel()));
    GiftRowText::showFace(roleIcon, f.getTitle(), f.getIsMale());
    // A reborn count without its row in the table marks nothing.
    if (f.getRebornNum() > 0 && m_pSpriteRebornTag)
        if (RebornTemplete* row = QZ_RolePicture::getRebornTemByNum(f.getRebornNum())) {
            // The tag is only switched on here, so for a player without reborns it stays as the
            // layout has it. This relies on the cell being freshly read.
            m_pSpriteRebornTag->setVisible(true);
            QZ_RolePicture::apply(m_pSpriteRebornTag, row->getFramePic());
        }
    setText(status_, status(f.getLogoutTime(), now));
    const std::string& emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor()->getEmperorName();
    // The match is by name, and the check for an empty name keeps a record without a name from
    // being marked while there is no emperor.
    show(m_pIsEmper, !emperor.empty() && emperor == f.name);
    setText(m_pUnion, f.guildName.empty() ? std::string()
                                          : QZ_Format::fill("%s:%s", QZ_TextMgr::getText("70000032"), f.guildName));
}

void FriendCell::showButtons(bool friendList) {
    show(nodeAdd, !friendList);
    show(nodeDel, friendList);
    show(nodeMail, friendList);
    for (engine::Node* n : {scrollmenu, nodeAdd, nodeDel, nodeMail}) passTouches(n);
}

// Container and list must not be null. The parameter cellSize hides the member of that name; it is
// a reference, so it should not refer to this object's own size, which is reset for each row.
engine::ScrollView* FriendCell::buildList(engine::Node* container, engine::Array* list, const engine::Size& cellSize,
                                          engine::Ref* owner, bool friendList) {
    engine::Size area = container->getContentSize();
    float total = cellSize.height * static_cast<float>(list->count());
    engine::ScrollView* view = engine::ScrollView::create(area);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    // Read once, so that all rows measure their status against the same moment.
    uint32_t now = SocketClient::getInstance()->getServerTime();
    for (unsigned i = 0; i < list->count(); ++i) {
        *this = FriendCell();
        // The owner's hook must call bind() on this very object during the read; otherwise the
        // fields stay null and fill() writes nothing.
        engine::Node* cell = QZ_LayoutFile::readInto(view, kLayout, owner);
        // Later records get no row, though the content height still counts them.
        if (!cell) break;
        // The middle of the row, counted from the top: three cells 80 high make a total of 240 and
        // stand at y 200, 120 and 40.
        cell->setPosition(engine::Point(cellSize.width / 2, total - (static_cast<float>(i) + 0.5f) * cellSize.height));
        fill(*static_cast<QZ_DataFriend*>(list->objectAtIndex(i)), now);
        showButtons(friendList);
    }
    *this = FriendCell();
    view->setContentSize(engine::Size(area.width, total));
    // Shows the top of the list first: an area of 200 with a total of 240 gives -40, and a total
    // of 80 gives 120, which lifts a short list to the top edge.
    view->setContentOffset(engine::Point(0, area.height - total));
    container->addChild(view);
    return view;
}
