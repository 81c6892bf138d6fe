// How the warning header turns a queued broadcast into its chain of coloured labels.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_LayerWarningHeader.h"
#include "Game/UI/QZ_MessageSpItem.h"
#include "Game/UI/QZ_WarningHeaderIds.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace ids = QZ_WarningHeaderIds;

namespace {

const engine::Color3B kOrange(255, 99, 0);
const engine::Color3B kGreen(0, 255, 0);

std::string elementText(xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

QZ_MessageSpItem* itemAt(QZ_HeadMessage* m, unsigned index) {
    engine::Array* items = m->getItems();
    return index < items->count() ? dynamic_cast<QZ_MessageSpItem*>(items->objectAtIndex(index)) : nullptr;
}

// The general's display name for a quality (a new text of the manager's), as a string.
std::string gerRealName(uint16_t type, uint16_t quality) {
    std::unique_ptr<char[]> name(QZ_GerManager::getInstance()->getGerRealName(type, quality));
    return name ? std::string(name.get()) : std::string();
}

}  // namespace

// Children of the root are read in order, so a "message" whose "mesid" is another id is left
// before its "messtr" is looked at.
std::string QZ_LayerWarningHeader::getMessageByID(int id) {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/head_notice_message.xml");
    for (xmlNode* message : QZ_XmlElements(QZ_XmlReader::root(doc), "message")) {
        for (xmlNode* child : QZ_XmlElements(message)) {
            const char* name = reinterpret_cast<const char*>(child->name);
            if (std::strcmp(name, "mesid") == 0 && std::atoi(elementText(child).c_str()) != id) break;
            if (std::strcmp(name, "messtr") == 0) return elementText(child);
        }
    }
    return std::string();
}

// The "r", "g", "b" of the "quality.xml" row of the key, or the fallback without one.
engine::Color3B QZ_LayerWarningHeader::qualityColor(int key, const engine::Color3B& fallback) const {
    DescriptionCommonUnit* row = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(key));
    if (!row) return fallback;
    return engine::Color3B(static_cast<uint8_t>(row->queryValue("r")->toInt()), static_cast<uint8_t>(row->queryValue("g")->toInt()),
                           static_cast<uint8_t>(row->queryValue("b")->toInt()));
}

// " +N" with N the rank modulo 10; nothing for 0.
std::string QZ_LayerWarningHeader::rankSuffix(uint8_t rank) {
    int n = rank % 10;
    return n == 0 ? std::string() : engine::formatString(" +%d", n);
}

// The rank prefix (text "10000083" for ranks 10 to 19, "10000082" from 20), the name, the suffix.
std::string QZ_LayerWarningHeader::itemText(uint16_t itemID, uint8_t rank, bool withPrefix) const {
    std::string prefix;
    if (withPrefix && rank >= 20) prefix = QZ_TextMgr::getText("10000082");
    else if (withPrefix && rank >= 10) prefix = QZ_TextMgr::getText("10000083");
    return prefix + ItemManager::getInstance()->getItemNameByTid(itemID) + rankSuffix(rank);
}

// A parameter of a notice as a segment: a text in the header colour, a general's display name or
// an item's text in its quality colour. False for a general or item without a template.
bool QZ_LayerWarningHeader::paramSegment(engine::Ref* param, Segment& out) {
    if (auto* text = dynamic_cast<engine::String*>(param)) {
        out = {text->getString(), m_headerColor};
        return true;
    }
    auto* item = dynamic_cast<QZ_MessageSpItem*>(param);
    if (!item) return false;
    uint8_t rank = item->getRewardRank();
    if (item->getRewardType() == QZ_MessageSpItem::kTypeGer) {
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(item->getRewardValue());
        if (!t) return false;
        out = {gerRealName(item->getRewardValue(), rank), qualityColor(t->getGerStar() + rank / 10, m_headerColor)};
        return true;
    }
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(item->getRewardValue());
    if (!t) return false;
    out = {itemText(item->getRewardValue(), rank, true), qualityColor(t->getItemStar() + rank / 10, m_headerColor)};
    return true;
}

// The notice text cut at every "[x]" placeholder (a letter in brackets): the text between in the
// header colour, each placeholder the next parameter (orange for "r", the header colour for "s",
// its own colour otherwise); placeholders without a parameter left are dropped.
bool QZ_LayerWarningHeader::noticeSegments(QZ_HeadMessage* message, std::vector<Segment>& out) {
    std::string text = getMessageByID(message->getMessageID());
    if (text.empty()) return false;
    std::vector<Segment> params;
    for (engine::Ref* p : *message->getItems()) {
        Segment s;
        if (!paramSegment(p, s)) return false;
        params.push_back(std::move(s));
    }
    size_t next = 0;
    size_t start = 0;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        char letter = text[i + 1];
        bool isLetter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
        if (text[i] != '[' || !isLetter || text[i + 2] != ']') continue;
        out.push_back({text.substr(start, i - start), m_headerColor});
        if (next < params.size()) {
            Segment s = params[next++];
            if (letter == 'r') s.color = kOrange;
            else if (letter == 's') s.color = m_headerColor;
            out.push_back(std::move(s));
        }
        start = i + 3;
        i += 2;
    }
    out.push_back({text.substr(start), m_headerColor});
    return true;
}

// The segments of a message by its type; false when it has nothing to show (no notice text, a card,
// item or general without a template, an unknown evolution type).
bool QZ_LayerWarningHeader::segmentsOf(QZ_HeadMessage* m, std::vector<Segment>& out) {
    const engine::Color3B hdr = m_headerColor;
    auto intro = [&](const char* key) {
        out.push_back({QZ_TextMgr::getText("10000479"), hdr});
        out.push_back({m->playerName, kOrange});
        out.push_back({QZ_TextMgr::getText(key), hdr});
    };
    ItemManager* items = ItemManager::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    QZ_MessageSpItem* first = itemAt(m, 0);
    switch (m->getType()) {
    case ids::kPlainText:
        out.push_back({m->headText, hdr});
        return true;
    case ids::kNotice: {
        std::string text = getMessageByID(m->getMessageID());
        if (text.empty()) return false;
        out.push_back({text, hdr});
        return true;
    }
    case ids::kNoticeParams:
        return noticeSegments(m, out);
    case ids::kDungeonDrop: {
        QZ_MessageSpItem* place = itemAt(m, 1);
        ItemTemplete* t = first ? items->getItemTempleteByID(first->getRewardValue()) : nullptr;
        if (!t || !place) return false;
        std::string where;
        QZ_ChapterManager* chapters = QZ_ChapterManager::getInstance();
        QZ_ChapterData* chapter = chapters->getChapterDataByID(place->getRewardValue());
        if (engine::Array* dungeons = chapters->getDungeonArrayByChapterID(place->getRewardValue())) {
            for (engine::Ref* o : *dungeons) {
                auto* d = dynamic_cast<QZ_DungeonData*>(o);
                if (d && chapter && d->getID() == place->getRewardNum()) where = QZ_Format::fill("%s-%s", chapter->name, d->name);
            }
        }
        intro("10000483");
        out.push_back({where, kGreen});
        out.push_back({QZ_TextMgr::getText("10000484"), hdr});
        out.push_back({QZ_Format::fill("%s * %d", t->name, first->getRewardNum()), qualityColor(t->getItemStar(), hdr)});
        return true;
    }
    case ids::kCardDraw: {
        if (!first) return false;
        sCallGeneralCard card;
        QZ_CallGeneralData::convertDataToCard(&card, static_cast<kmCardType>(first->getRewardType()), first->getRewardNum());
        const uint16_t cardID = static_cast<uint16_t>(card.getID());
        std::string name;
        int star = 0;
        if (card.getType() == kmCardType_General) {
            GerTemplete* t = gers->getGerTempleteByID(cardID);
            if (!t) return false;
            name = t->getGerName();
            star = t->getGerStar();
        } else {
            ItemTemplete* t = items->getItemTempleteByID(cardID);
            if (!t) return false;
            name = items->getItemNameByTid(cardID);
            star = t->getItemStar();
        }
        intro("10000482");
        out.push_back({name, qualityColor(star, hdr)});
        out.push_back({QZ_Format::fill(" * %d ", card.getNum()), hdr});
        return true;
    }
    case ids::kGerRankUp: {
        GerTemplete* t = first ? gers->getGerTempleteByID(first->getRewardValue()) : nullptr;
        if (!t) return false;
        uint8_t rank = first->getRewardRank();
        intro("10000480");
        out.push_back({gerRealName(first->getRewardValue(), rank), qualityColor(t->getGerStar() + rank / 10, hdr)});
        return true;
    }
    case ids::kItemRankUp:
    case ids::kItemRankUp2: {
        ItemTemplete* t = first ? items->getItemTempleteByID(first->getRewardValue()) : nullptr;
        if (!t) return false;
        uint8_t rank = first->getRewardRank();
        intro("10000481");
        out.push_back({itemText(first->getRewardValue(), rank, m->getType() == ids::kItemRankUp),
                       qualityColor(t->getItemStar() + rank / 10, hdr)});
        return true;
    }
    case ids::kEvolution: {
        if (!first) return false;
        uint8_t rank = first->getRewardRank();
        if (m->getEvolutType() == 1) {
            ItemTemplete* t = items->getItemTempleteByID(first->getRewardValue());
            if (!t) return false;
            intro("80000126");
            out.push_back({t->name + rankSuffix(rank), qualityColor(t->getItemStar() + rank / 10, hdr)});
            return true;
        }
        if (m->getEvolutType() == 2) {
            GerTemplete* t = gers->getGerTempleteByID(first->getRewardValue());
            if (!t) return false;
            // The display name already ends with the rank's "+N": no second suffix.
            intro("80000125");
            out.push_back({gerRealName(first->getRewardValue(), rank), qualityColor(t->getGerStar() + rank / 10, hdr)});
            return true;
        }
        return false;
    }
    }
    return false;
}

// Labels in the header's font; empty segments make none. The root is the first label; the others
// hang to its right, vertically centred on it.
engine::LabelTTF* QZ_LayerWarningHeader::chain(const std::vector<Segment>& segments) {
    engine::LabelTTF* root = nullptr;
    float width = 0.0f;
    for (const Segment& s : segments) {
        if (s.text.empty()) continue;
        engine::LabelTTF* label = engine::LabelTTF::create(s.text, m_fontName, m_fontSize);
        label->setColor(s.color);
        if (!root) {
            root = label;
        } else {
            label->setAnchorPoint(engine::Point(0.0f, 0.5f));
            label->setPosition(engine::Point(width, root->getContentSize().height / 2.0f));
            root->addChild(label);
        }
        width += label->getContentSize().width;
    }
    m_messageWidth = width;
    return root;
}

engine::LabelTTF* QZ_LayerWarningHeader::buildMessage(QZ_HeadMessage* message) {
    std::vector<Segment> segments;
    if (!message || !segmentsOf(message, segments)) return nullptr;
    return chain(segments);
}
