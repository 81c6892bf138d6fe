/*
 * Looks up an owned general and draws the head for it from its type, rank and star count. A caller
 * first runs lookUp, which yields a general only together with its template, and then passes that
 * general to draw, which hands each node to its own helper. Nothing is stored between calls, so a
 * redraw sets the parts afresh.
 */
#include "Game/General/GerRankHead.h"

#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

std::string GerRankHead::realName(uint16_t typeID, uint16_t rank) {
    // The manager hands over a new[] array that must be freed here, after the copy; delete[]
    // accepts null.
    char* name = QZ_GerManager::getInstance()->getGerRealName(typeID, rank);
    std::string out = name ? name : "";
    delete[] name;
    return out;
}

void GerRankHead::showName(engine::LabelTTF* label, const GerData* ger, int star) {
    if (!label) return;
    label->setString(realName(ger->getGerTypeID(), ger->getGerQuallity()));
    label->setVisible(true);
    GerDisplay::tint(label, star, ger->getGerQuallity());
}

void GerRankHead::showStars(engine::Sprite* const (&marks)[kStars], int star, int rank) {
    // Star 5 at rank 23 shows 7 marks: five yellow, two red, the eighth hidden. Visibility and
    // colour are set on every mark present, so nothing remains from a general drawn earlier.
    const int shown = star + rank / 10;
    for (int i = 0; i < kStars; ++i) {
        engine::Sprite* mark = marks[i];
        if (!mark) continue;
        mark->setVisible(i < shown);
        mark->setColor(i < star ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 0, 0));
    }
}

void GerRankHead::showCard(engine::Node* holder, uint64_t uid) {
    if (!holder) return;
    // Emptied first, or each redraw would stack another card on the last.
    holder->removeAllChildren();
    if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(uid))) holder->addChild(card);
    holder->setVisible(true);
}

void GerRankHead::showBar(engine::Sprite* bar, int unit, int rank) {
    if (!bar) return;
    bar->setVisible(true);
    engine::Rect rect = bar->getTextureRect();
    // With unit 20, rank 23 is 60 wide and rank 29 is 180; rank 30 starts again at 0.
    rect.size.width = static_cast<float>(unit * (rank % 10));
    bar->setTextureRect(rect);
}

GerData* GerRankHead::lookUp(uint64_t& uid, QZ_LayerWindow* window, GerTemplete*& templ) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    templ = nullptr;
    GerData* ger = gers->getGerDataByUID(uid);
    if (!ger) {
        engine::log("gerUID:%llu not exist.", static_cast<unsigned long long>(uid));
        // uid is the caller's own variable, so clearing it makes the caller forget the general.
        // The missing-template case below leaves both uid and window alone.
        uid = 0;
        window->dirty();
        return nullptr;
    }
    templ = gers->getGerTempleteByID(ger->getGerTypeID());
    if (!templ) {  // an owned general of a kind the tables lack: nothing to draw
        engine::log("no template of general type %d", static_cast<int>(ger->getGerTypeID()));
        return nullptr;
    }
    return ger;
}

void GerRankHead::draw(engine::LabelTTF* name, engine::Sprite* const (&marks)[kStars], engine::Node* card,
                       engine::Sprite* bar, int unit, const GerData* ger, int star) {
    showName(name, ger, star);
    showStars(marks, star, ger->getGerQuallity());
    showCard(card, ger->getGerID());
    showBar(bar, unit, ger->getGerQuallity());
}
