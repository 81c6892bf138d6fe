/*
 * Shows one row of the popup, filled from a reward and a blessing number. create() runs init(),
 * which reads the layout and so binds the labels and nodes. setRewardData() then stores the data
 * and calls onResetWnd(), which redraws the slots and the number from the stored fields. Until
 * setRewardData() is called the row has no reward to show. Bound members can be null, so the
 * redraw checks each one before use.
 */
#include "Game/Activity/QZ_NodeBlessOnce.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Game/Social/p_items.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

QZ_NodeBlessOnce* QZ_NodeBlessOnce::create() {
    auto* row = new QZ_NodeBlessOnce();
    return engine::autoreleasedIfInit(row, row->init());
}

// Drops the references held on the reward and on the bound nodes. A new bound member needs its own
// release here.
QZ_NodeBlessOnce::~QZ_NodeBlessOnce() {
    engine::safeRelease(m_reward);
    engine::safeRelease(bless_times);
    engine::safeRelease(size);
    QZ_RELEASE_MEMBER_ARRAY(root);
    QZ_RELEASE_MEMBER_ARRAY(icon);
    QZ_RELEASE_MEMBER_ARRAY(text);
    QZ_RELEASE_MEMBER_ARRAY(suipian);
}

bool QZ_NodeBlessOnce::init() {
    if (!QZ_LayerWindow::init()) return false;
    // A layout that cannot be read is only logged: init() still succeeds and the members stay
    // null, which the redraw allows for.
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) engine::log("[ccb load failed]:%s", kLayout);
    return true;
}

bool QZ_NodeBlessOnce::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("bless_times", engine::LabelTTF*, bless_times);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER_ARRAY("node%d_root", engine::Node*, root, 1);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, icon, 1);
    QZ_BIND_MEMBER_ARRAY("text%d", engine::LabelTTF*, text, 1);
    QZ_BIND_MEMBER_ARRAY("suipian%d", engine::Node*, suipian, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBlessOnce::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBlessOnce::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeBlessOnce::setRewardData(QZ_RewardData* reward, uint16_t number) {
    // Retaining before releasing keeps the object alive when the same reward is passed again.
    engine::safeRetain(reward);
    engine::safeRelease(m_reward);
    m_reward = reward;
    m_number = number;
    onResetWnd();
}

engine::Size QZ_NodeBlessOnce::getNodeSize() const { return size ? size->getContentSize() : engine::Size(); }

void QZ_NodeBlessOnce::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    std::vector<p_items> items;
    // Without a reward the list stays empty, and the loop below hides the slots.
    if (m_reward) m_reward->getAllItemsDetail(items);
    for (int i = 0; i < kSlots; ++i) {
        // With two items, slots 0 and 1 are shown and 2 and 3 hidden; a fifth item is not drawn.
        bool shown = static_cast<size_t>(i) < items.size();
        if (root[i]) root[i]->setVisible(shown);
        if (!shown) continue;
        if (icon[i]) {
            // A row can be filled again, so the old picture goes first; otherwise pictures would
            // pile up in the holder.
            icon[i]->removeAllChildren();
            if (engine::Sprite* picture = items[i].icon.empty() ? nullptr : engine::Sprite::create(items[i].icon))
                icon[i]->addChild(picture);
        }
        if (suipian[i]) suipian[i]->setVisible(items[i].isPiece);
        if (text[i]) text[i]->setString(QZ_Format::fill("%s*%d", items[i].name, items[i].num));
    }
    if (bless_times) bless_times->setString(QZ_Format::fillKey("10000592", m_number));
}
