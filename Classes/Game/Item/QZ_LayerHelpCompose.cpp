/*
 * Builds the common help popup for gem composing, its text replaced in loadDetail by
 * kComposeFile's first description.
 */
#include "Game/Item/QZ_LayerHelpCompose.h"

#include "Game/Item/GemHelpText.h"

QZ_LayerHelpCompose* QZ_LayerHelpCompose::create() {
    QZ_LayerHelpCompose* help = new QZ_LayerHelpCompose();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerHelpCompose::loadDetail(std::string& text) { text = GemHelpText::firstDes(GemHelpText::kComposeFile); }
