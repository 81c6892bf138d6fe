/*
 * The kind stored at construction, before init runs, decides which help file loadDetail reads into
 * the popup's text.
 */
#include "Game/Arena/QZ_LayerUnrivalHelp.h"

#include "Game/Arena/UnrivaledMessages.h"

QZ_LayerUnrivalHelp* QZ_LayerUnrivalHelp::create(int32_t kind) {
    auto* help = new QZ_LayerUnrivalHelp(kind);
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerUnrivalHelp::loadDetail(std::string& text) {
    readFirstDes(m_kind != 0 ? UnrivaledUi::kBattleHelp : UnrivaledUi::kSystemHelp, text);
}
