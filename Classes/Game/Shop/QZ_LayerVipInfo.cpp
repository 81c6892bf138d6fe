/*
 * Builds a window with a vertical scroll of VIP privileges from two layouts. The first read binds
 * the container; the second fills the scroll view with this object as binder, so its size node and
 * level highlights arrive in onAssignCCBMemberVariable. The role's level must be in m_vipText
 * before the second read, since highlights are matched during it.
 */
#include "Game/Shop/QZ_LayerVipInfo.h"

#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace {
// A level highlight of the privileges file: "0" to "20".
bool isLevelName(const std::string& name) {
    // The length cap and the digit check keep std::stoi from throwing; "20" passes, "21" and "100"
    // do not.
    if (name.empty() || name.size() > 2) return false;
    for (char ch : name)
        if (ch < '0' || ch > '9') return false;
    return std::stoi(name) <= 20;
}
}  // namespace

QZ_LayerVipInfo::~QZ_LayerVipInfo() {
    engine::safeRelease(m_pVipContainer);
    engine::safeRelease(m_pCellSize);
}

bool QZ_LayerVipInfo::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_vipText = std::to_string(QZ_RoleData::getInstance()->getVipLevel());
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (!m_pVipContainer) return true;
    engine::Size area = m_pVipContainer->getContentSize();
    m_scroll = engine::ScrollView::create(area);
    m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
    m_scroll->setAnchorPoint(engine::Point::ZERO);
    m_scroll->setPosition(engine::Point::ZERO);
    QZ_LayoutFile::readInto(m_scroll, kDescLayout, this);
    engine::Size cell = m_pCellSize ? m_pCellSize->getContentSize() : engine::Size();
    m_scroll->setContentSize(cell);
    // Lines the content's top up with the view's top: a 400 high view over 1000 high content gets
    // offset -600.
    m_scroll->setContentOffset(engine::Point(0, area.height - cell.height));
    m_pVipContainer->addChild(m_scroll);
    return true;
}

bool QZ_LayerVipInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pVipContainer", engine::Node*, m_pVipContainer);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    if (target == this && isLevelName(memberName)) {
        // Each level name is claimed, but only the matching one is changed: at level 5, "12" stays
        // as the layout left it.
        if (node && memberName == m_vipText) node->setVisible(true);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerVipInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerVipInfo::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerVipInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerVipInfo::onCloseClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    popLayer(true);
}
