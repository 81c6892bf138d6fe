/*
 * Builds the common help popup for gem inlaying, with loadDetail supplying kInlayFile's first
 * description as text.
 */
#include "Game/Item/QZ_LayerHelpInlay.h"

#include "Game/Item/GemHelpText.h"

QZ_LayerHelpInlay* QZ_LayerHelpInlay::create() {
    QZ_LayerHelpInlay* help = new QZ_LayerHelpInlay();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerHelpInlay::loadDetail(std::string& text) { text = GemHelpText::firstDes(GemHelpText::kInlayFile); }
