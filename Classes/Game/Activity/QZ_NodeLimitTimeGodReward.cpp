/*
 * Draws one prayer rank row from a record held by value. init() chooses and reads the layout,
 * stores the record and calls onResetWnd(), which writes the labels and reward slots. reset()
 * repeats the last two steps for a new record on the same nodes. As the drawing depends only on
 * the stored record, onResetWnd() can be called again at any time after init().
 */
#include "Game/Activity/QZ_NodeLimitTimeGodReward.h"

#include <algorithm>
#include <vector>

#include "Common/QZ_Format.h"
#include "Game/Social/p_items.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

using namespace LimitTimeGodIds;

QZ_NodeLimitTimeGodReward* QZ_NodeLimitTimeGodReward::create(const p_pray_ranker& row) {
    auto* node = new QZ_NodeLimitTimeGodReward();
    return engine::autoreleasedIfInit(node, node->init(row));
}

QZ_NodeLimitTimeGodReward::~QZ_NodeLimitTimeGodReward() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_rankNum);
    engine::safeRelease(m_roleName);
    engine::safeRelease(m_mark);
    QZ_RELEASE_MEMBER_ARRAY(m_itemName);
    QZ_RELEASE_MEMBER_ARRAY(m_itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_rewardFrame);
}

// The steps are ordered: the layout binds the nodes, the record is stored, and only then can the
// redraw fill one from the other.
bool QZ_NodeLimitTimeGodReward::init(const p_pray_ranker& row) {
    if (!QZ_LayerWindow::init()) return false;
    // Rank 2 reads layout 2, while rank 0 and rank 4 both read kOtherRowLayout. The choice is made
    // only here; reset() keeps the layout already read.
    const bool own = row.rank >= 1 && row.rank <= unsigned(kOwnRowLayouts);
    QZ_LayoutFile::readInto(this, QZ_Format::fill(kRowLayout, own ? int(row.rank) : kOtherRowLayout), this);
    m_row = row;
    onResetWnd();
    return true;
}

bool QZ_NodeLimitTimeGodReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("ranknum", engine::LabelTTF*, m_rankNum);
    QZ_BIND_MEMBER("rolename", engine::LabelTTF*, m_roleName);
    QZ_BIND_MEMBER("mark", engine::LabelTTF*, m_mark);
    // The trailing 1 is the first number in the layout's names, so "itemname1" goes to index 0 and
    // "itemname3" to index 2.
    QZ_BIND_MEMBER_ARRAY("itemname%d", engine::LabelTTF*, m_itemName, 1);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Sprite*, m_itemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("reward_frame%d", engine::Sprite*, m_rewardFrame, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeLimitTimeGodReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeLimitTimeGodReward::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const std::string&) {
    return nullptr;
}

void QZ_NodeLimitTimeGodReward::reset(const p_pray_ranker& row) {
    m_row = row;
    onResetWnd();
}

engine::Size QZ_NodeLimitTimeGodReward::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

void QZ_NodeLimitTimeGodReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_rankNum) m_rankNum->setString(QZ_Format::fill("%d", static_cast<long long>(m_row.rank)));
    if (m_mark) m_mark->setString(m_row.mark ? QZ_Format::fill("%d", static_cast<long long>(m_row.mark)) : "???");
    if (m_roleName) m_roleName->setString(m_row.name.empty() ? std::string("???") : m_row.name);
    std::vector<p_items> entries;
    // A failed read may leave entries behind, so the list is emptied and the row shows no rewards
    // rather than part of them.
    if (!m_row.reward.getAllItemsDetail(entries)) entries.clear();
    // Caps the count at the slots the row has: five entries fill three slots, and one entry fills
    // the first and hides the other two.
    const size_t shown = std::min<size_t>(kRewardSlots, entries.size());
    // The loop runs over all the slots, not just the filled ones, so that slots left from a longer
    // earlier record are hidden.
    for (size_t k = 0; k < size_t(kRewardSlots); ++k) {
        const bool on = k < shown;
        for (engine::Node* n : {static_cast<engine::Node*>(m_itemName[k]), static_cast<engine::Node*>(m_itemIcon[k]),
                                static_cast<engine::Node*>(m_rewardFrame[k])})
            if (n) n->setVisible(on);
        // Past this point k is below entries.size(), which makes the indexing below valid.
        if (!on) continue;
        if (m_itemName[k])
            m_itemName[k]->setString(QZ_Format::fill("%s*%d", entries[k].name.c_str(), entries[k].num));
        // An empty file name or an image that does not load leaves the sprite's picture as it was.
        // The new frame covers the whole texture.
        if (m_itemIcon[k] && !entries[k].icon.empty())
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(entries[k].icon))
                m_itemIcon[k]->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
    }
}
