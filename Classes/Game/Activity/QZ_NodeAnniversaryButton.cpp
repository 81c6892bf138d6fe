/*
 * Makes one button of the anniversary row. The activity type selects the layout, while the
 * position is what a press hands to the enclosing screen. Both are fixed at creation.
 */
#include "Game/Activity/QZ_NodeAnniversaryButton.h"

#include "Game/Activity/AnniversaryIds.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Menu.h"

namespace {
// Null means that the type has no button. A new type needs a case here before create() can make
// one for it.
const char* layoutOf(int type) {
    switch (type) {
        case kAnniversaryRedPacket: return "ccbfiles/obj_event_btn_22.ccbi";
        case kAnniversaryWishTree: return "ccbfiles/obj_event_btn_19.ccbi";
        case kAnniversaryWishExchange: return "ccbfiles/obj_event_btn_20.ccbi";
        case kAnniversaryWishWelfare: return "ccbfiles/obj_event_btn_21.ccbi";
        default: return nullptr;
    }
}
}  // namespace

QZ_NodeAnniversaryButton* QZ_NodeAnniversaryButton::create(int pos, int activityType) {
    auto* button = new QZ_NodeAnniversaryButton();
    return engine::autoreleasedIfInit(button, button->init(pos, activityType));
}

QZ_NodeAnniversaryButton::~QZ_NodeAnniversaryButton() {
    engine::safeRelease(size);
    engine::safeRelease(menu);
}

bool QZ_NodeAnniversaryButton::init(int pos, int activityType) {
    const char* layout = layoutOf(activityType);
    // The layout is checked first, so an unknown type fails before the base window is set up or
    // any file is read.
    if (!layout || !QZ_LayerWindow::init()) return false;
    m_pos = pos;
    m_activityType = activityType;
    QZ_LayoutFile::readInto(this, layout, this);
    // "menu" is bound as a plain node, hence the cast; a missing or different node is passed over.
    // This has to follow readInto(), which fills the member.
    if (auto* m = dynamic_cast<engine::Menu*>(menu)) m->setSwallowsTouches(false);
    return true;
}

bool QZ_NodeAnniversaryButton::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("menu", engine::Node*, menu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeAnniversaryButton::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onEventClick", QZ_NodeAnniversaryButton::onEventClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAnniversaryButton::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeAnniversaryButton::getSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_NodeAnniversaryButton::onEventClick(engine::Ref*) {
    // The screen is looked up at press time instead of being stored, so a button outside such a
    // screen does nothing. The index passed is m_pos, not the type, so the position given to
    // create() must match the screen's page order.
    if (QZ_LayerAnniversary* screen = AnniversaryPageKit::screenAbove(this)) screen->changePageByIndex(m_pos);
}
