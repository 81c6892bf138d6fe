/*
 * Gives the common help popup its text by overriding loadDetail() to read kTable through
 * readFirstDes().
 */
#include "Game/RedCliff/QZ_LayerWorldWarHelp.h"

QZ_LayerWorldWarHelp* QZ_LayerWorldWarHelp::create() {
    auto* help = new QZ_LayerWorldWarHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerWorldWarHelp::loadDetail(std::string& text) { readFirstDes(kTable, text); }
