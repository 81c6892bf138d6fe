// Random bodies for the replies the general growth screens read themselves: evolution (10479,
// 10638, 16217), letters (14506), fragments (10632, 10642), recruitment (11106, 11108, 11121,
// 10614) and talents (17402, 17406, 17408, 17410), in random sequences on screens made anew for
// each input on the shipped layouts. The managers the screens read live across inputs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    fuzzsupport::shippedScreens("qz_fuzz_growth_");
    fuzzsupport::runScene(true);
}

enum class Screen { Evolution, Letters, Union, Recruitment, Talents };

struct Target {
    uint16_t number;
    Screen screen;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {10479, Screen::Evolution},   {10638, Screen::Evolution},   {16217, Screen::Evolution},
        {14506, Screen::Letters},     {10632, Screen::Union},       {10642, Screen::Union},
        {11106, Screen::Recruitment}, {11108, Screen::Recruitment}, {11121, Screen::Recruitment},
        {10614, Screen::Recruitment}, {17402, Screen::Talents},     {17406, Screen::Talents},
        {17408, Screen::Talents},     {17410, Screen::Talents}};
    return all;
}

// The screens of one input, each held until the input ends.
struct Screens {
    fuzzsupport::Held hold;
    QZ_LayerEvolution* evolution = nullptr;
    QZ_LayerGerLetters* letters = nullptr;
    QZ_LayerGerUnion* fragments = nullptr;
    QZ_CallGeneralMainView* recruitment = nullptr;
    QZ_LayerTalentMain* talents = nullptr;
};

void makeScreens(Screens& s) {
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    GerData* g = GerData::create();
    g->setGerID(1);
    g->setGerTypeID(1001);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    s.evolution = s.hold(QZ_LayerEvolution::create());
    s.letters = s.hold(QZ_LayerGerLetters::create());
    s.fragments = s.hold(QZ_LayerGerUnion::create());
    s.recruitment = s.hold(QZ_CallGeneralMainView::create());
    s.talents = s.hold(QZ_LayerTalentMain::create());
    for (QZ_LayerWindow* w : {static_cast<QZ_LayerWindow*>(s.evolution), static_cast<QZ_LayerWindow*>(s.letters),
                              static_cast<QZ_LayerWindow*>(s.fragments), static_cast<QZ_LayerWindow*>(s.recruitment),
                              static_cast<QZ_LayerWindow*>(s.talents)})
        if (w) host->addChild(w);
    if (s.evolution) s.evolution->resetGerID(1);
    if (s.letters) s.letters->resetGerID(1);
}

// The screens of the input hear its messages, then leave the scene (released when s goes).
void hearReplies(const uint8_t* data, size_t size) {
    Screens s;
    makeScreens(s);
    fuzzsupport::forEachResponse(data, size, targets(), [&](const Target& t, SocketResponse* r) {
        switch (t.screen) {
            case Screen::Evolution:
                if (s.evolution) s.evolution->onServerMsgRecv(nullptr, r);
                break;
            case Screen::Letters:
                if (s.letters) s.letters->onServerMsgRecv(nullptr, r);
                break;
            case Screen::Union:
                if (s.fragments) s.fragments->onServerMsgRecv(nullptr, r);
                break;
            case Screen::Recruitment:
                if (s.recruitment) s.recruitment->onServerMsgRecv(nullptr, r);
                break;
            case Screen::Talents:
                if (s.talents) s.talents->onServerMsgRecv(nullptr, r);
                break;
        }
    });
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
}

}  // namespace

// The managers live across inputs on purpose; the per-input leak scan would take most of the time.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size == 0 || size > 60000) return 0;
    hearReplies(data, size);
    engine::Director::getInstance()->mainLoop();
    QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    fuzzsupport::endInput();
    return 0;
}
