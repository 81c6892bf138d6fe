// The level-up screen: one general fed with up to eight others.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Array.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. It keeps
// the general it levels, the chosen list the feeding list writes into (GerData, retained), the
// general a picker handed over and how often it was asked to redraw from the chosen list.
class QZ_LayerGerUpdate : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerUpdate* create(unsigned long long uid) {
        QZ_LayerGerUpdate* layer = make<QZ_LayerGerUpdate>("QZ_LayerGerUpdate", uid);
        if (layer) layer->m_uid = uid;
        return layer;
    }
    QZ_LayerGerUpdate() : m_chosen(engine::Array::create()) { m_chosen->retain(); }
    ~QZ_LayerGerUpdate() override { m_chosen->release(); }

    // The general chosen in the level-up picker.
    void readLoadGer(unsigned long long uid) { m_loaded = uid; }
    // Redraws from the chosen list (the feeding list's confirm).
    void reloadData() { ++m_reloads; }

    uint64_t getGerID() const { return m_uid; }
    engine::Array* getChosenList() const { return m_chosen; }
    uint64_t getLoadedGer() const { return m_loaded; }
    int getReloadCount() const { return m_reloads; }

private:
    uint64_t m_uid = 0;
    engine::Array* m_chosen;
    uint64_t m_loaded = 0;
    int m_reloads = 0;
};
