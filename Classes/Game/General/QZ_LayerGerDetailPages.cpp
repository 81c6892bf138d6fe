// The detail popup's drawing: header, destinies, skills, talent, attribute lines and bars.
#include "Game/General/QZ_LayerGerDetail.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_DestinyAttribute.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerSkillDetail.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {

// Row colours for fillDestinies: yellow when either line-up check answers 1, cyan when one answers
// 2 and neither answers 1, grey for the rest.
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kCyan(67, 248, 255);
const engine::Color3B kGrey(200, 200, 200);

// Values of these types are stored in hundredths of a percent, so 1500 is shown as 15%. The
// destiny rows use a wider set of their own, which adds types 17 and 18.
bool isRate(int type) { return type == 13 || type == 14; }

// A label the layout did not bind is skipped, so the other labels are still filled.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// The value of the first attribute of that type in a list of QZ_DestinyAttribute, or 0.
float firstValue(engine::Array* list, int type) {
    // No list reads the same as a list without the type: both give 0, and the line then shows a
    // zero instead of staying blank.
    if (!list) return 0.0f;
    for (engine::Ref* r : *list) {
        auto* a = static_cast<QZ_DestinyAttribute*>(r);
        // The first match wins. Further attributes of the same type are neither added up nor
        // looked at.
        if (a->getType() == type) return a->getValue();
    }
    return 0.0f;
}

// A line-up general's value from its attribute list: "%.0f", rates as "%.0f%%" of value / 100.
std::string lineupValue(const std::string& caption, int type, float v) {
    return isRate(type) ? engine::formatString("%s%.0f%%", caption.c_str(), v / 100.0f)
                        : engine::formatString("%s%.0f", caption.c_str(), v);
}

// The caption of a line the reply rewrites: its text up to and including the first ASCII colon.
std::string captionOf(const std::string& text) {
    // "Dodge:25" gives "Dodge:", ready for the new value. The caption needs an ASCII colon for the
    // old value to be dropped; without one the whole text comes back.
    size_t colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(0, colon + 1);
}

// The template's description, carriage returns made line feeds, on the shown label.
void showDescription(engine::LabelTTF* label, GerTemplete* t) {
    if (!label) return;
    // Works on a copy, so the template keeps its own text. A "\r\n" pair becomes two line feeds,
    // which shows as an empty line.
    std::string text = t->getGerDescription();
    for (char& c : text)
        if (c == '\r') c = '\n';
    label->setString(text);
    label->setVisible(true);
}

}  // namespace

// The percentage of experience within the level, 0 when the level's span is 0.
float QZ_LayerGerDetail::expPercent(uint64_t exp, uint64_t low, uint64_t high) {
    // Equal bounds would divide by zero below. Each number becomes a double before the
    // subtraction, so experience under the lower bound gives a negative percentage instead of
    // wrapping round as unsigned. With exp 150, low 100 and high 300 the result is 50 * 100 / 200
    // = 25.
    if (high == low) return 0.0f;
    return static_cast<float>((static_cast<double>(exp) - static_cast<double>(low)) * 100.0 /
                              (static_cast<double>(high) - static_cast<double>(low)));
}

// Only the last digit of the rank counts, so the bar fills once in every ten ranks: 3 gives 33.3,
// 19 gives 100 and 20 starts again at 0.
float QZ_LayerGerDetail::rankPercent(int quality) { return static_cast<float>(quality % 10) / 9.0f * 100.0f; }

// m_gerCard only marks the place. The card becomes its sibling with the same position and z-order,
// and nothing is drawn when the marker has no parent to take the card.
void QZ_LayerGerDetail::addCard(engine::Node* card) {
    if (!card || !m_gerCard || !m_gerCard->getParent()) return;
    card->setPosition(m_gerCard->getPosition());
    m_gerCard->getParent()->addChild(card, m_gerCard->getZOrder());
}

// Fills the whole popup for an owned general. The line-up records and m_captions must be set
// before this runs, because the destiny colours and the attribute lines are built from them.
void QZ_LayerGerDetail::fillOwned(GerData* ger, GerTemplete* t) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    char name[QZ_GerManager::kNameBytes + 1] = {};
    setText(m_pGerName, gers->getGerRealName(name, m_uid));
    addCard(QZ_NodeGerCard::create(static_cast<long long>(m_uid)));
    int quality = ger->getGerQuallity();
    GerDisplay::showStars(m_stars, t->getGerStar(), quality, true);
    fillDestinies(t, true);

    const p_arena_gers_info* arena = m_mode == 1 ? QZ_ArenaManager::getInstance()->getArenaGerInfo(m_uid) : nullptr;
    setText(m_pTextLevel, QZ_Format::fillKey("10000295", ger->getGerLevel()));
    if (arena) {
        setText(m_pTextAttack, QZ_Format::fillKey("70000159", arena->attack));
        setText(m_pTextLife, QZ_Format::fillKey("10000297", arena->hp));
    } else {
        setText(m_pTextAttack, QZ_Format::fillKey("10000296", ger->getGerAttack()));
        setText(m_pTextLife, QZ_Format::fillKey("10000297", ger->getGerHpMax()));
    }
    showDescription(m_pdiscribe, t);
    fillSkills(t, quality);
    fillTalent(t);

    if (m_attribute[0])
        m_attribute[0]->setString(arena ? m_captions[0] + std::to_string(arena->attack)
                                        : m_captions[0] + std::to_string(ger->getGerAttack()));
    if (m_attribute[1])
        m_attribute[1]->setString(arena ? m_captions[1] + std::to_string(arena->hp)
                                        : m_captions[1] + std::to_string(static_cast<unsigned long long>(ger->getGerHpMax())));
    fillAttributeLines(ger, t, isInLineup());

    // Experience is a running total, so the bar needs the totals at both ends of the level: a
    // level 5 general is measured between the entries for 4 and 5.
    uint64_t low = gers->getExpByLevel(ger->getGerLevel() - 1);
    uint64_t high = gers->getExpByLevel(ger->getGerLevel());
    fillBars(expPercent(ger->getGerExp(), low, high), rankPercent(quality));
}

// Shows the kind as it is at level 1 and rank 0, with both bars empty. No uid is involved, so
// nothing is looked up in the line-up or the arena; m_mode still matters, through fillSkills.
void QZ_LayerGerDetail::fillTemplate(GerTemplete* t) {
    char name[QZ_GerManager::kNameBytes + 1] = {};
    setText(m_pGerName, QZ_GerManager::getInstance()->getGerRealNameWithType(name, t->getGerTypeID()));
    addCard(QZ_NodeGerCard::create(static_cast<short>(t->getGerTypeID()), 0));
    GerDisplay::showStars(m_stars, t->getGerStar(), 0, false);
    fillDestinies(t, false);
    setText(m_pTextLevel, QZ_Format::fillKey("10000295", 1));
    setText(m_pTextAttack, QZ_Format::fillKey("10000296", t->getGerAttack()));
    setText(m_pTextLife, QZ_Format::fillKey("10000297", t->getGerHpMax()));
    showDescription(m_pdiscribe, t);
    fillSkills(t, 0);
    fillTalent(t);
    if (m_attribute[0]) m_attribute[0]->setString(m_captions[0] + std::to_string(t->getGerAttack()));
    if (m_attribute[1])
        m_attribute[1]->setString(m_captions[1] + std::to_string(static_cast<unsigned long long>(t->getGerHpMax())));
    fillAttributeLines(nullptr, t, false);
    fillBars(0.0f, 0.0f);
}

// Five rows from the template's destiny ids. The needs of a general destiny are the names of the
// general templates between "10000292" and "10000293", of an item destiny the item names after
// "10000294"; names that exist are separated by ",", a missing one adds nothing.
void QZ_LayerGerDetail::fillDestinies(GerTemplete* t, bool owned) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int d = 0; d < kDestinies; ++d) {
        engine::LabelTTF* labels[3] = {m_destinyName[d], m_destinyNeed[d], m_destinyDetail[d]};
        int id = t->getDestinyByIndex(d);
        QZ_DestinyData* destiny = id > 0 ? QZ_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
        // A row without a destiny gets blanks in all three labels, which wipes whatever text the
        // layout put there. Its colour is left alone.
        if (!destiny) {
            for (engine::LabelTTF* l : labels) setText(l, "  ");
            continue;
        }
        setText(labels[0], destiny->getDestinyName());
        int needs[4] = {destiny->getDestinyNeed1(), destiny->getDestinyNeed2(), destiny->getDestinyNeed3(),
                        destiny->getDestinyNeed4()};
        bool generals = destiny->getDestinyType() == 1;
        std::string names;
        for (int need : needs) {
            // The lookups take a 16-bit id. Without the upper bound a need of 65537 would be cut
            // to 1 and name the wrong general or item.
            if (need <= 0 || need > UINT16_MAX) continue;
            std::string one;
            if (generals) {
                if (GerTemplete* g = gers->getGerTempleteByID(static_cast<uint16_t>(need))) one = g->getGerName();
                else continue;
            } else {
                if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(need)))
                    one = item->getItemName();
                else
                    continue;
            }
            if (!names.empty()) names += ",";
            names += one;
        }
        setText(labels[1], generals ? QZ_TextMgr::getText("10000292") + names + QZ_TextMgr::getText("10000293")
                                    : QZ_TextMgr::getText("10000294") + names);
        std::string detail;
        for (engine::Ref* r : *destiny->getDestinyAttributeArray()) {
            auto* a = static_cast<QZ_DestinyAttribute*>(r);
            // Attributes with a zero or negative value are not listed, so a destiny that has only
            // such values shows an empty detail text.
            if (a->getValue() <= 0) continue;
            int type = a->getType();
            bool rate = type == 13 || type == 14 || type == 17 || type == 18;
            detail += rate ? engine::formatString("%s +%.0f%%", a->getName(), a->getValue() / 100.0f)
                           : engine::formatString("%s +%.0f ", a->getName(), a->getValue());
        }
        setText(labels[2], detail);
        // The general may stand in the line-up as a main slot or as a lieutenant, so both records
        // are asked. A 1 from either beats a 2 from the other: answers 2 and 1 give yellow. For a
        // general that is not owned both stay 0 and the row is grey.
        int a = owned ? team->IsUnLockDestiny(destiny, m_teamSlot) : 0;
        int b = owned ? team->IsUnLockDestiny(destiny, m_lieutenant) : 0;
        const engine::Color3B& color = (a == 1 || b == 1) ? kYellow : (a == 2 || b == 2) ? kCyan : kGrey;
        for (engine::LabelTTF* l : labels)
            if (l) l->setColor(color);
    }
}

// Rows from slot 11 down to 0, the n-th made at (w / 2, h (n + 0.5)), so slot 0 ends at the top;
// the view shows its top.
void QZ_LayerGerDetail::fillSkills(GerTemplete* t, int quality) {
    if (!m_pSkillScoller) return;
    engine::Size viewSize = m_pSkillScoller->getContentSize();
    engine::ScrollView* view = engine::ScrollView::create(viewSize);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    m_pSkillScoller->addChild(view);
    m_skillView = view;
    int rows = 0;
    int w = 0, h = 0;
    std::string slots;
    for (int k = GerTemplete::kSkillSlots - 1; k >= 0; --k) {
        int32_t skill = t->getSkillIDByIndex(k);
        // Skipped slots do not raise the row count, so the rows that are made stay packed without
        // gaps.
        if (skill == 0 || (m_mode == 1 && (k == 2 || k == 6))) continue;
        QZ_NodeGerSkillDetail* row = QZ_NodeGerSkillDetail::create(static_cast<uint8_t>(k), static_cast<uint32_t>(skill),
                                                                   static_cast<uint8_t>(quality), t->getGerTypeID());
        if (!row) continue;
        // The first row made sets the size for all of them, so the rows are expected to be equally
        // large.
        if (rows == 0) {
            w = static_cast<int>(row->getUnitSize().width);
            h = static_cast<int>(row->getUnitSize().height);
        }
        // Y grows upwards. With h = 100 the rows made first, second and third have their centres
        // at 50, 150 and 250.
        row->setPosition(w * 0.5f, h * (rows + 0.5f));
        view->addChild(row);
        // Slots are met from high to low, so each goes in front: 5, then 3, then 0 ends as "0 3
        // 5", which is the order on screen.
        slots = std::to_string(k) + (slots.empty() ? "" : " ") + slots;
        ++rows;
    }
    m_skillSlots = slots;
    view->setContentSize(engine::Size(viewSize.width, static_cast<float>(h * rows)));
    // Lines up the top of the content with the top of the view. A view 300 high with five rows of
    // 100 gets 300 - 500 = -200; with two rows it gets +100, so a short list hangs from the top
    // and does not sit at the bottom.
    view->setContentOffset(engine::Point(0.0f, viewSize.height - static_cast<float>(h * rows)), false);
}

engine::Node* QZ_LayerGerDetail::getSkillContainer() const {
    // The field is declared as a plain node, hence the cast. Before fillSkills has made the view
    // this returns null.
    auto* view = dynamic_cast<engine::ScrollView*>(m_skillView);
    return view ? view->getContainer() : nullptr;
}

void QZ_LayerGerDetail::fillTalent(GerTemplete* t) {
    if (!m_pTalent) return;
    std::string text = QZ_TextMgr::getText("10000298");
    for (engine::Ref* r : *t->getTalentList()) {
        auto* a = static_cast<QZ_DestinyAttribute*>(r);
        int type = a->getType();
        // Types 1 and 2 match the attack and HP lines of the attribute tab, and are left out of
        // the talent text.
        if (type == 1 || type == 2) continue;
        text += isRate(type) ? engine::formatString("%s +%.0f%% ", a->getName(), a->getValue() / 100.0f)
                             : engine::formatString("%s +%.0f ", a->getName(), a->getValue());
    }
    m_pTalent->setString(text);
}

// Lines 3 to 16: a line-up general's own list, else the template's talent value as an integer.
void QZ_LayerGerDetail::fillAttributeLines(GerData* ger, GerTemplete* t, bool inLineup) {
    // The type doubles as the line number, so type 3 goes to m_attribute[2]. Adding a type means
    // raising kAttributes and binding another label.
    for (int type = 3; type <= kAttributes; ++type) {
        engine::LabelTTF* label = m_attribute[type - 1];
        if (!label) continue;
        const std::string& caption = m_captions[type - 1];
        if (inLineup && ger) {
            label->setString(lineupValue(caption, type, firstValue(ger->getGerAttributeArray(), type)));
            continue;
        }
        // The fraction is cut off before formatting: a talent value of 12.7 shows as 12, whereas
        // the line-up branch above would round it to 13.
        int v = static_cast<int>(firstValue(t->getTalentList(), type));
        label->setString(isRate(type) ? engine::formatString("%s%.0f%%", caption.c_str(), v / 100.0)
                                      : engine::formatString("%s%d", caption.c_str(), v));
    }
}

void QZ_LayerGerDetail::rewriteAttributeLines(GerData* ger) {
    engine::Array* list = ger ? ger->getGerAttributeArray() : nullptr;
    for (int type = 3; type <= kAttributes; ++type) {
        engine::LabelTTF* label = m_attribute[type - 1];
        if (!label) continue;
        label->setString(lineupValue(captionOf(label->getString()), type, firstValue(list, type)));
    }
}

void QZ_LayerGerDetail::fillBars(float expValue, float rankValue) {
    // The bar is assigned inside the condition, so the field holds the new bar and the percentage
    // is set only if one was made. A missing sprite leaves its field as it was.
    if (m_pExpBar && (m_expBar = Util::createBloodBar(m_pExpBar))) m_expBar->setPercentage(expValue);
    if (m_pQulity && (m_rankBar = Util::createBloodBar(m_pQulity))) m_rankBar->setPercentage(rankValue);
}
