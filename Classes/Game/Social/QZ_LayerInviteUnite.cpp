/*
 * Fills one row from an invitee record and opens a mail editor from it. create runs init, which
 * reads the layout with the row as its own owner, so the binding callbacks set the node members
 * before init writes to them. Only the name outlives init, and onMailClick uses it later to
 * address the mail.
 */
#include "Game/Social/QZ_LayerInviteUnite.h"

#include "Common/QZ_Format.h"
#include "Game/Social/GiftRowText.h"
#include "Game/Social/QZ_LayerInvite.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/inviteData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

QZ_LayerInviteUnite* QZ_LayerInviteUnite::create(inviteData* entry) {
    auto* row = new QZ_LayerInviteUnite();
    return engine::autoreleasedIfInit(row, row->init(entry));
}

QZ_LayerInviteUnite::~QZ_LayerInviteUnite() {
    // These three share the type Node*, so their addresses fit one list; the label, sprite and
    // menu pointers have other types and are released one by one.
    for (engine::Node** n : {&size, &m_pNotFirstTime, &m_pHasFirstTime}) engine::safeRelease(*n);
    engine::safeRelease(m_pRoleName);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(roleIcon);
    engine::safeRelease(menu);
}

bool QZ_LayerInviteUnite::init(inviteData* entry) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (menu) menu->setSwallowsTouches(false);
    // A missing record still counts as success: the row keeps the layout's own texts and an empty
    // name, and getNodeSize already works.
    if (!entry) return true;
    // Copied because the record pointer is not kept, while onMailClick needs the name after init
    // has returned.
    m_name = entry->name;
    if (m_pLevel) m_pLevel->setString(QZ_Format::fillKey("30000147", static_cast<int>(entry->getlevel())));
    if (m_pRoleName) m_pRoleName->setString(entry->name);
    GiftRowText::showFace(roleIcon, entry->getTitle(), entry->getisMale());
    // The two nodes get opposite values of the same flag, so at most one of them shows.
    if (m_pHasFirstTime) m_pHasFirstTime->setVisible(entry->getIspay());
    if (m_pNotFirstTime) m_pNotFirstTime->setVisible(!entry->getIspay());
    return true;
}

bool QZ_LayerInviteUnite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pNotFirstTime", engine::Node*, m_pNotFirstTime);
    QZ_BIND_MEMBER("m_pHasFirstTime", engine::Node*, m_pHasFirstTime);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, roleIcon);
    QZ_BIND_MEMBER("menu", engine::Menu*, menu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerInviteUnite::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onMailClick", QZ_LayerInviteUnite::onMailClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerInviteUnite::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerInviteUnite::getNodeSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_LayerInviteUnite::onMailClick(engine::Ref*) {
    // The editor is pushed on the enclosing QZ_LayerInvite; a row without such an ancestor ignores
    // the click.
    if (auto* list = engine::findAncestor<QZ_LayerInvite>(this)) {
        if (QZ_MailEdit* editor = QZ_MailEdit::create(m_name)) list->pushLayer(editor, true);
    }
}
