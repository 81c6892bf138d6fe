/*
 * Draws one board card and answers a press on it. init reads the layout and hangs a separate prop
 * sprite in it; setCard then picks the picture from the card's type and kind, sets amount and
 * quality, and keeps the card. The kept card later decides which detail popup a press opens and
 * whether a copied picture gets the fragment overlay, so setCard has to succeed before either
 * means anything.
 */
#include "Game/Activity/CPropBox.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
constexpr int kDetailZOrder = 4;
// Item ids whose pictures show the currencies of kinds 3 to 7.
constexpr uint16_t kKindItems[] = {21101, 21100, 21102, 21103, 21104};

// The template id is the low 16 bits of the value: 86637 (65536 + 21101) gives 21101.
uint16_t templateId(const p_treaHouse_card& card) { return static_cast<uint16_t>(card.value & 0xFFFFu); }
// The range must match the five entries of kKindItems, which is indexed by kind - 3 wherever this
// holds.
bool isCurrency(uint8_t kind) { return kind >= 3 && kind <= 7; }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// The cast also gives null for a missing node or one that is no particle system, so either is
// passed over.
void restart(engine::Node* effect) {
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(effect)) particle->resetSystem();
}
}  // namespace

CPropBox* CPropBox::create() {
    auto* box = new CPropBox();
    return engine::autoreleasedIfInit(box, box->init());
}

CPropBox::~CPropBox() {
    engine::safeRelease(m_prop);
    engine::safeRelease(m_animation);
    engine::safeRelease(box1);
    engine::safeRelease(special_box);
    engine::safeRelease(normal_box);
    engine::safeRelease(num);
    engine::safeRelease(sprite_quality);
    engine::safeRelease(changePropEffectNode);
    engine::safeRelease(BlinkEffectNode);
    engine::safeRelease(piece);
    engine::safeRelease(price_sprite);
}

// The prop can be placed only after the layout is read, because box1 is bound during that read. A
// layout without box1 still leaves a usable box, whose prop is just not attached.
bool CPropBox::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_prop = engine::Sprite::create();
    // This reference keeps the prop alive even when there is no box1 to hold it; the destructor
    // gives it back.
    if (m_prop) m_prop->retain();
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    if (m_prop && box1) {
        m_prop->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size size = box1->getContentSize();
        // The position is in box1's own coordinates: a box of 100 by 80 puts the prop's centre at
        // 50, 40.
        m_prop->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_prop->setScale(box1->getScale());
        box1->addChild(m_prop, 1);
    }
    // Above the prop's z-order of 1, so that under a shared parent the amount is drawn over the
    // picture.
    if (num) num->setZOrder(2);
    show(piece, false);
    show(BlinkEffectNode, false);
    return true;
}

// The quoted names are those the layout uses for its nodes, so a rename has to be made on both
// sides. An unknown name returns false.
bool CPropBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("box1", engine::Node*, box1);
    QZ_BIND_MEMBER("special_box", engine::Node*, special_box);
    QZ_BIND_MEMBER("normal_box", engine::Node*, normal_box);
    QZ_BIND_MEMBER("num", engine::LabelTTF*, num);
    QZ_BIND_MEMBER("sprite_quality", engine::Node*, sprite_quality);
    QZ_BIND_MEMBER("changePropEffectNode", engine::Node*, changePropEffectNode);
    QZ_BIND_MEMBER("BlinkEffectNode", engine::Node*, BlinkEffectNode);
    QZ_BIND_MEMBER("piece", engine::Node*, piece);
    QZ_BIND_MEMBER("price_sprite", engine::Sprite*, price_sprite);
    return false;
}

engine::SEL_MenuHandler CPropBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCheckClicked", CPropBox::onCheckClicked);
    return nullptr;
}

engine::SEL_ControlHandler CPropBox::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// The result tells setCard whether a picture was really put on the prop; an empty path is refused
// before the sprite is touched.
bool CPropBox::setPropSprite(const std::string& path) {
    if (path.empty()) {
        engine::log("CPropBox: no picture to show");
        return false;
    }
    return ItemLook::applyPicture(m_prop, path);
}

// The texture cache reads ".pvr.ccz" files itself.
bool CPropBox::setPvrSprite(const std::string& path) { return setPropSprite(path); }

// The picture is settled first, and amount, quality and m_card follow only once it was applied.
// After a false return getCard, copyPropSprite and a press therefore still work with the card kept
// before.
bool CPropBox::setCard(const p_treaHouse_card& card) {
    if (!m_prop) return false;
    bool special = card.pos == 3 || card.pos == 7 || card.pos == 11 || card.pos == 15;
    show(special_box, special);
    show(normal_box, !special);
    bool pictured = false;
    // The type is tested before the kind, so a special card gets its fixed picture whatever its
    // kind says.
    if (card.type == p_treaHouse_card::kSpecialBig) {
        pictured = setPvrSprite(kBigCard);
    } else if (card.type == p_treaHouse_card::kSpecialSmall) {
        pictured = setPvrSprite(kSmallCard);
    } else if (card.kind == 2) {
        ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(templateId(card));
        pictured = item && setPropSprite(item->icon);
    } else if (card.kind == 1) {
        GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(templateId(card));
        pictured = ger && setPropSprite(ger->getGerFace());
    } else if (isCurrency(card.kind)) {
        // A currency has no template id of its own and borrows an item's icon: kind 5 takes index
        // 2, item 21102.
        ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(kKindItems[card.kind - 3]);
        pictured = item && setPropSprite(item->icon);
    }
    if (!pictured) return false;
    bool special_card = card.type == p_treaHouse_card::kSpecialBig || card.type == p_treaHouse_card::kSpecialSmall;
    if (special_card) {
        show(num, false);
        show(sprite_quality, false);
    } else if (card.kind == 1 || card.kind == 2) {
        show(num, true);
        // Items and generals spend the value on their template id, so their amount comes from
        // count.
        if (num) num->setString(QZ_Format::fill("%d", static_cast<int>(card.count)));
        show(sprite_quality, true);
        setQuality(card);
    } else {
        show(num, true);
        // Only currencies get here, since other kinds had no picture and returned above. Their
        // value is the amount itself, not an id.
        if (num) num->setString(QZ_Format::fill("%u", card.value));
        show(sprite_quality, false);
    }
    m_card = card;
    restart(changePropEffectNode);
    return true;
}

// Type and kind are tested first because the value names an item template only for prizes of kind
// 2. A missing template counts as no fragment.
bool CPropBox::isFragment(const p_treaHouse_card& card) const {
    if (card.type != p_treaHouse_card::kPrize || card.kind != 2) return false;
    ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(templateId(card));
    return item && QZ_RewardData::isPieceItemType(item->getItemType());
}

void CPropBox::setQuality(const p_treaHouse_card& card) {
    // Stays -1 when no template is found, which leaves the frame as it was; 0 is a real star count
    // and is applied.
    int quality = -1;
    if (card.kind == 1) {
        if (GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(templateId(card))) quality = ger->getGerStar();
    } else if (card.kind == 2) {
        if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(templateId(card))) {
            quality = item->getItemStar();
            if (isFragment(card)) show(piece, true);
        }
    }
    if (quality >= 0) ItemLook::applyQuality(sprite_quality, quality);
}

bool CPropBox::copyPropSprite(engine::Sprite*& out) const {
    // Cleared first, so the caller holds null, not an old pointer, on each false return.
    out = nullptr;
    if (!m_prop || !m_prop->displayFrame()) return false;
    out = engine::Sprite::createWithSpriteFrame(m_prop->displayFrame());
    if (!out) return false;
    // Goes by the kept card, not by an argument, so the overlay matches the last card setCard
    // accepted. Failing to make the overlay still returns the plain copy.
    if (price_sprite && price_sprite->displayFrame() && isFragment(m_card)) {
        engine::Sprite* overlay = engine::Sprite::createWithSpriteFrame(price_sprite->displayFrame());
        if (overlay) {
            overlay->setAnchorPoint(engine::Point(0, 0));
            // With both anchor and position at 0, the overlay's lower left corner lies on the
            // copy's.
            overlay->setPosition(engine::Point(0, 0));
            out->addChild(overlay);
        }
    }
    return true;
}

void CPropBox::visableBlink(bool on) { show(BlinkEffectNode, on); }

void CPropBox::onCheckClicked(engine::Ref*) {
    // Special cards have no template to show details of, and their kind must not be read as one.
    if (m_card.type == p_treaHouse_card::kSpecialBig || m_card.type == p_treaHouse_card::kSpecialSmall) return;
    engine::Node* popup = nullptr;
    if (m_card.kind == 2)
        popup = QZ_LayerItemDetail::createByType(templateId(m_card));
    else if (m_card.kind == 1)
        popup = QZ_LayerGerDetail::create(static_cast<short>(templateId(m_card)), 0);
    else if (isCurrency(m_card.kind))
        popup = QZ_LayerItemDetail::createByType(kKindItems[m_card.kind - 3]);
    // The popup goes on the running scene rather than into this box, so it does not move or scale
    // with the card.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup && scene) scene->addChild(popup, kDetailZOrder);
}
