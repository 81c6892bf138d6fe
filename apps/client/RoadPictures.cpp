#include "RoadPictures.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "NodeQuery.h"
#include "Road.h"
#include "RoadTrace.h"
#include "StdoutTee.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/ScreenPicture.h"

namespace {

constexpr long kSettleFrames = 3;   // frames without a new screen before a picture
constexpr long kMaxWaitFrames = 240;  // a screen that never rests is pictured after this

// The scheduler's handle on the per-frame work.
class Ticker : public engine::Ref {};

struct Picture {
    std::string file;
    std::string name;
    std::vector<std::string> lines;
    std::string cards;  // a fight's picture: the cards shown per side ("3/3")
};

// The fight scene on the running scene, if any (the layer under the plain scene).
QZ_SceneGame* runningFight() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Ref* r : *scene->getChildren())
        if (auto* fight = dynamic_cast<QZ_SceneGame*>(r)) return fight;
    return nullptr;
}

// The fighter cards a fight has put on its field, by side, and how many of them are shown.
struct Cards {
    int placed[2] = {0, 0};
    int shown[2] = {0, 0};
    // Every card on the field shown, on both sides: the entry is over.
    bool allShown() const { return placed[0] > 0 && placed[1] > 0 && shown[0] == placed[0] && shown[1] == placed[1]; }
    std::string text() const { return std::to_string(shown[0]) + "/" + std::to_string(shown[1]); }
};

void countCards(engine::Node* node, Cards& out) {
    if (auto* card = dynamic_cast<QZ_NodeShow*>(node)) {
        int side = card->getFighter()->gerPos > 0 ? 0 : 1;
        ++out.placed[side];
        if (NodeQuery::isShown(card)) ++out.shown[side];
        return;
    }
    for (engine::Ref* r : *node->getChildren()) countCards(static_cast<engine::Node*>(r), out);
}

// A timeline that runs into itself never ends: the screen rests while it plays.
bool playsAnEndingTimeline(const engine::LayoutAnimationManager* m) {
    if (!m || !m->isRunning()) return false;
    for (const engine::LayoutSequence& s : m->getSequences())
        if (s.name == m->getRunningSequenceName()) return s.nextId != s.id;
    return true;
}

bool atRest(engine::Node* node) {
    if (!node->isVisible()) return true;
    if (auto* window = dynamic_cast<QZ_LayerWindowEx*>(node))
        if (playsAnEndingTimeline(window->getAnimationManager())) return false;
    for (engine::Ref* r : *node->getChildren())
        if (!atRest(static_cast<engine::Node*>(r))) return false;
    return true;
}

std::string fileSafe(const std::string& name) {
    std::string out;
    for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
    return out.empty() ? "screen" : out;
}

std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A name of the pictures this runner writes: three digits, a dash, then ".png".
bool isOurPicture(const std::string& file) {
    return file.size() > 8 && std::isdigit(static_cast<unsigned char>(file[0])) &&
           std::isdigit(static_cast<unsigned char>(file[1])) && std::isdigit(static_cast<unsigned char>(file[2])) &&
           file[3] == '-' && file.compare(file.size() - 4, 4, ".png") == 0;
}

class Pictures {
public:
    explicit Pictures(const std::string& folder) : m_folder(folder) {}
    ~Pictures() { engine::safeRelease(m_ticker); }

    bool prepare() {
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        if (!std::filesystem::is_directory(m_folder, ec)) return false;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
            std::string file = entry.path().filename().string();
            if (isOurPicture(file) || file == "index.html") std::filesystem::remove(entry.path(), ec);
        }
        return true;
    }

    // From the first frame on: the output copied, the screens watched (after the trace's update).
    void start(bool watch) {
        if (!m_tee.start()) std::fprintf(stderr, "qzclient: the pictures' page gets no output lines\n");
        if (!watch) return;
        m_ticker = new Ticker();
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { frame(); }, m_ticker, 1, false);
    }

    void unschedule() {
        if (m_ticker) engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(m_ticker);
    }

    // New screens of the trace wait for the scene to rest; then this frame's drawing pictures them.
    void frame() {
        ++m_frame;
        RoadTrace* trace = Road::trace();
        if (!trace) return;
        watchFight();
        const std::vector<std::string>& screens = trace->screens();
        for (; m_seen < screens.size(); ++m_seen) {
            m_waiting.push_back(screens[m_seen]);
            m_lastNew = m_frame;
            if (m_waiting.size() == 1) m_waitingSince = m_frame;
        }
        if (m_waiting.empty() || !m_requested.empty()) return;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        bool settled = m_frame - m_lastNew >= kSettleFrames && (!scene || atRest(scene));
        if (!settled && m_frame - m_waitingSince < kMaxWaitFrames) return;
        std::vector<std::string> names;
        names.swap(m_waiting);
        request(names);
    }

    // A screen the trace named is not pictured yet (only while the screens are watched), or a
    // picture asked for waits for its frame.
    bool waiting() const {
        if (m_finished) return false;
        RoadTrace* trace = Road::trace();
        bool unseen = m_ticker && trace && m_seen < trace->screens().size();
        return unseen || !m_waiting.empty() || !m_requested.empty();
    }

    void saveCurrent(const std::string& name) { request({name.empty() ? Road::trace()->topClass() : name}); }

    const std::string& folder() const { return m_folder; }

    void finish() {
        if (m_finished) return;
        m_finished = true;
        unschedule();
        engine::Director* director = engine::Director::getInstance();
        m_waiting.insert(m_waiting.begin(), m_requested.begin(), m_requested.end());
        m_requested.clear();
        director->requestPicture(nullptr);
        if (!m_waiting.empty()) {
            if (engine::Scene* scene = director->getRunningScene()) {
                std::unique_ptr<engine::Canvas> picture = engine::ScreenPicture::draw(*scene, *director->getOpenGLView());
                save(picture.get(), m_waiting);
            }
            m_waiting.clear();
        }
        std::vector<std::string> rest = m_tee.takeLines();
        m_tee.stop();
        writePage(rest);
        std::printf("road: %zu pictures in %s (%sindex.html)\n", m_pictures.size(), m_folder.c_str(), m_folder.c_str());
        std::fflush(stdout);
    }

private:
    // Each fight is pictured once every card it put on the field is shown on both sides (the
    // entry is over), whatever the screens' pictures do; the page records the cards shown.
    void watchFight() {
        QZ_SceneGame* fight = runningFight();
        if (!fight || fight == m_fightPictured.get()) return;
        Cards cards;
        countCards(fight, cards);
        if (!cards.allShown()) return;
        m_fightPictured = engine::WeakRef<engine::Node>(fight);
        std::string name = Road::trace()->query().classOf(fight) + "-fighters";
        std::printf("road: %s: %d and %d fighter cards shown\n", name.c_str(), cards.shown[0], cards.shown[1]);
        request({name}, cards.text());
    }

    // The next drawing pictures every name asked for until then.
    void request(const std::vector<std::string>& names, const std::string& cards = "") {
        m_requested.insert(m_requested.end(), names.begin(), names.end());
        if (!cards.empty()) m_cards[names.back()] = cards;
        engine::Director::getInstance()->requestPicture([this](const engine::Canvas* picture) {
            std::vector<std::string> asked;
            asked.swap(m_requested);
            save(picture, asked);
        });
    }

    void save(const engine::Canvas* picture, const std::vector<std::string>& names) {
        std::vector<std::string> lines = m_tee.takeLines();
        for (const std::string& name : names) {
            Picture p;
            p.name = name;
            p.file = engine::formatString("%03zu-%s.png", m_pictures.size() + 1, fileSafe(name).c_str());
            if (!picture || !picture->savePNG(m_folder + p.file)) {
                std::fprintf(stderr, "qzclient: no picture of %s\n", name.c_str());
                continue;
            }
            auto cards = m_cards.find(name);
            if (cards != m_cards.end()) {
                p.cards = cards->second;
                m_cards.erase(cards);
            }
            p.lines.swap(lines);  // the lines go with the first picture of the frame
            m_pictures.push_back(std::move(p));
        }
    }



    void writePage(const std::vector<std::string>& after) {
        std::string html =
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>qzclient road</title>\n"
            "<style>body{font-family:sans-serif;background:#222;color:#ddd;margin:1em}"
            "section{display:flex;gap:1em;margin-bottom:1.5em;align-items:flex-start}"
            "img{width:320px;border:1px solid #555}pre{font-size:12px;white-space:pre-wrap;margin:0}"
            "h2{font-size:15px;margin:0 0 .4em}</style></head><body>\n<h1>The road, screen by screen</h1>\n";
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            const Picture& p = m_pictures[i];
            std::string lines;
            for (const std::string& l : p.lines) lines += htmlEscaped(l) + "\n";
            std::string cards = p.cards.empty() ? "" : " data-cards=\"" + p.cards + "\"";
            html += engine::formatString("<section id=\"s%zu\"%s><div><h2>%zu %s</h2><a href=\"%s\"><img src=\"%s\" alt=\"%s\"></a></div>"
                                         "<pre>%s</pre></section>\n",
                                         i + 1, cards.c_str(), i + 1, htmlEscaped(p.name).c_str(), p.file.c_str(), p.file.c_str(),
                                         htmlEscaped(p.name).c_str(), lines.c_str());
        }
        std::string tail;
        for (const std::string& l : after) tail += htmlEscaped(l) + "\n";
        if (!tail.empty()) html += "<h3>After the last picture</h3><pre>" + tail + "</pre>\n";
        html += "</body></html>\n";
        if (!engine::FileUtils::writeFileAtomically(m_folder + "index.html", html))
            std::fprintf(stderr, "qzclient: cannot write %sindex.html\n", m_folder.c_str());
    }

    std::string m_folder;  // with a trailing "/"
    StdoutTee m_tee;
    Ticker* m_ticker = nullptr;
    std::vector<Picture> m_pictures;
    std::vector<std::string> m_waiting;
    size_t m_seen = 0;
    long m_frame = 0;
    long m_lastNew = 0;
    long m_waitingSince = 0;
    std::vector<std::string> m_requested;  // names the next drawing pictures
    std::map<std::string, std::string> m_cards;  // fight pictures asked for: their cards shown
    engine::WeakRef<engine::Node> m_fightPictured;  // the last fight pictured
    bool m_finished = false;
};

std::unique_ptr<Pictures> g_pictures;

void finishAtExit() {
    if (g_pictures) g_pictures->finish();
    g_pictures.reset();
}

// The pictures of this run, into the folder; false after a message when it cannot be made.
bool openFolder(std::string folder) {
    if (folder.back() != '/') folder += '/';
    g_pictures.reset(new Pictures(folder));
    if (!g_pictures->prepare()) {
        std::fprintf(stderr, "qzclient: cannot make the pictures folder %s\n", folder.c_str());
        g_pictures.reset();
        return false;
    }
    std::atexit(finishAtExit);
    return true;
}

}  // namespace

bool RoadPictures::setUp(int& argc, char** argv) {
    std::string folder;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) {
            folder = argv[++i];
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (folder.empty()) return true;
    if (!openFolder(folder)) return false;
    engine::MainThreadQueue::getInstance()->post([] {
        if (g_pictures) g_pictures->start(true);
    });
    return true;
}

bool RoadPictures::enabled() { return g_pictures != nullptr; }

bool RoadPictures::holdsTheRoad() { return g_pictures && g_pictures->waiting(); }

void RoadPictures::saveCurrent(const std::string& name) {
    if (!g_pictures) {
        // No folder given: the writable folder's, and only the pictures asked for are taken.
        std::string folder = engine::FileUtils::getInstance()->getWritablePath() + "pictures/";
        if (!openFolder(folder)) return;
        g_pictures->start(false);
        std::printf("road: pictures go to %s\n", folder.c_str());
    }
    g_pictures->saveCurrent(name);
}

void RoadPictures::finish() {
    if (g_pictures) g_pictures->finish();
}
