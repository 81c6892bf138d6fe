/*
 * Turns an array of lines into a list window on the parent. Both overloads go through show(),
 * which builds the window and its backdrop first, then wraps each line's layer in a tagged unit.
 * The window is attached and started only once it holds a unit.
 */
#include "Game/UI/QZ_MessageList.h"

#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_MessageDetail.h"
#include "Game/UI/QZ_MessageListWnd.h"
#include "Game/UI/QZ_MessageUnit.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"

void QZ_MessageList::showMessageDetail(engine::Array* lines, engine::Node* parent) {
    show(lines, QZ_MessageListWnd::kDefaultDelay, 0, parent);
}

void QZ_MessageList::showMessageDetail(engine::Array* lines, float delay, engine::Node* parent) {
    show(lines, delay, 128, parent);
}

void QZ_MessageList::show(engine::Array* lines, float delay, int backdropPriority, engine::Node* parent) {
    engine::Director* director = engine::Director::getInstance();
    if (!parent) parent = director->getRunningScene();
    if (!parent || !lines) return;
    engine::Size win = director->getWinSize();
    QZ_MessageListWnd* list = QZ_MessageListWnd::create();
    if (!list) return;
    list->setDelayTime(delay);
    list->setContentSize(engine::Size(0.7f * win.width, win.height));
    QZ_MessageBox3::addBackdrop(list, backdropPriority);
    int tag = 0;
    for (engine::Ref* element : *lines) {
        QZ_MessageDetail* line = dynamic_cast<QZ_MessageDetail*>(element);
        if (!line) continue;
        QZ_MessageUnit* unit = QZ_MessageUnit::create();
        if (!unit) continue;
        unit->setMessageDetail(line->getDetailLayer());
        // The tag advances only when a unit is added, so skipped elements leave no gap: line,
        // other object, line gives tags 0 and 1. QZ_MessageListWnd finds its units by these tags.
        list->addChild(unit, 0, tag++);
    }
    if (tag == 0) return;
    parent->addChild(list);
    list->show();
}
