#include "Game/Campaign/QZ_NodeReword.h"

#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_DungeonPopup.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"

QZ_NodeReword* QZ_NodeReword::create(QZ_ChapterData* chapter, uint8_t type) {
    QZ_NodeReword* row = make<QZ_NodeReword>("QZ_NodeReword", chapter ? chapter->getID() : 0, type);
    if (row) row->m_rowType = type;
    return row;
}

QZ_NodeReword* QZ_NodeReword::createGiveUp(QZ_ChapterData* chapter) {
    QZ_NodeReword* row = make<QZ_NodeReword>("QZ_NodeReword::createGiveUp", chapter ? chapter->getID() : 0);
    if (row) row->m_giveUp = true;
    return row;
}

void QZ_NodeReword::onRewardClick(engine::Ref* sender) {
    for (engine::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* popup = dynamic_cast<QZ_DungeonPopup*>(n)) {
            popup->getReward(sender);
            return;
        }
        if (auto* pillage = dynamic_cast<QZ_LayerPillageDungeon*>(n)) {
            pillage->onRewardClick(sender);
            return;
        }
    }
}
