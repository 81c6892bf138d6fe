/*
 * Replays a recorded fight without a player: the bytes are parsed into a fight record and a
 * reward, a scene is chosen for them, and a loop steps a manual clock and the director together
 * while a FightLog prints what it hears. The loop stops when the fight scene has been left, when
 * its closing delay is over, or at a frame limit. The clock, the listener and the manager
 * singletons are process-wide, so play installs them in a fixed order and takes them down on the
 * paths that got that far.
 */
#include "FightReplay.h"

#include "FightLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SerBuffer.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TouchDispatcher.h"

namespace {

struct Options {
    std::string file;
    std::string resources = "resources";
    std::string bossMask;
    int fightType = 1;
    bool arena = false;
    // Seconds of fight time; a negative value means the button is never pressed, while 0 presses
    // it before the first step of the loop.
    double skipAt = -1;
    int level = 20;
    int vip = 0;
    bool speedUp = false;
    bool verbose = false;
    unsigned long seed = QZ_FightRandom::kDefaultSeed;
};

constexpr double kStep = 1.0 / 60.0;
// 36000 frames, which at kStep each is 600 seconds of fight time. A fight still open by then stops
// the loop, so a replay cannot run forever.
constexpr long kMaxFrames = 60L * 600;

// Fills o from the arguments and stops at the first one it does not know. Once a fight was asked
// for, no other option of the program may stand on the command line.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Guards every read of argv[++i]. An option that needs a value but stands last matches no
        // branch and ends in the error below. Numbers go through atoi, so "--level x" gives level
        // 0, not an error.
        bool more = i + 1 < argc;
        if (a == "--fight" && more) o.file = argv[++i];
        else if (a == "--fight-type" && more) o.fightType = std::atoi(argv[++i]);
        else if (a == "--arena") o.arena = true;
        else if (a == "--boss-mask" && more) o.bossMask = argv[++i];
        else if (a == "--skip-at" && more) o.skipAt = std::atof(argv[++i]);
        else if (a == "--level" && more) o.level = std::atoi(argv[++i]);
        else if (a == "--vip" && more) o.vip = std::atoi(argv[++i]);
        else if (a == "--speed-up") o.speedUp = true;
        else if (a == "--seed" && more) o.seed = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--resources" && more) o.resources = argv[++i];
        else if (a == "--verbose") o.verbose = true;
        else {
            std::fprintf(stderr, "qzclient: bad fight option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// Chooses the scene and settles who has the reward: types 1 and 6 hand it to the scene, every
// other path deletes it before building one. The caller must not touch reward after this call.
engine::Scene* sceneFor(sc_fight* fight, p_reward* reward, const Options& o) {
    // Tested before the switch because the switch reads o.fightType, not the record. A plain
    // --arena run stores 17 in the record but leaves o.fightType at 1, and would otherwise fall
    // into case 1.
    if (o.arena || fight::isReplayResultType(o.fightType)) {
        deleteFightReward(reward);
        if (o.arena) return QZ_SceneArena::scene(fight);
        return QZ_SceneGame::scene(fight, "attacker", "defender", 0, 0, 0);
    }
    switch (o.fightType) {
        case 1:
        case 6:
            return QZ_SceneGame::scene(fight, reward, 0);
        case 4:
        case 5:
        case 13:
            deleteFightReward(reward);
            return QZ_SceneGame::scene(fight, 0, 0);
        default:
            deleteFightReward(reward);
            return QZ_SceneGame::scene(fight);
    }
}

// The world centre of the first menu item under the skip button's node.
bool skipButtonPoint(QZ_SceneGame* layer, engine::Point& out) {
    engine::Node* holder = layer->getMember("m_pNodeJump");
    if (!holder) return false;
    // Depth-first walk with its own stack. Children are pushed in order and popped from the back,
    // so of two siblings A and B, B and everything below it is looked at before A.
    std::vector<engine::Node*> open{holder};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        if (auto* item = dynamic_cast<engine::MenuItem*>(n)) {
            const engine::Size& s = item->getContentSize();
            // The centre in the item's own coordinates, turned into world ones for the tap: an 80
            // by 40 item is touched at its local point (40, 20).
            out = item->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
            return true;
        }
        engine::Array* children = n->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) open.push_back(static_cast<engine::Node*>(children->objectAtIndex(i)));
    }
    return false;
}

// Used on both exits of play that come after the scene was built. The scenes and the autoreleased
// objects go first and the managers after them, so whatever those destructors still reach is
// there.
void tearDown() {
    // The listener is a FightLog on play's stack, so this pointer has to be cleared before play
    // returns.
    QZ_FightListener::set(nullptr);
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_ActionManager::puargeCache();
    QZ_ActionData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_Message::purge();
    QZ_Audio::destroy();
    QZ_RoleData::destroyInstance();
    engine::SettingsStore::destroyInstance(false);
}

int play(const Options& o) {
    engine::setConsoleLogging(o.verbose);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(o.resources);
    std::string bytes;
    std::ifstream direct(o.file, std::ios::binary);
    // The path is tried as given first and through the resource root only when that cannot be
    // opened. Failing here needs no teardown, since the clock and the listener are not installed
    // yet.
    if (direct) bytes.assign(std::istreambuf_iterator<char>(direct), std::istreambuf_iterator<char>());
    if (!direct && !files->getContents(o.file, bytes)) {
        std::fprintf(stderr, "qzclient: cannot read fight file %s\n", o.file.c_str());
        return 2;
    }
    engine::ManualClock clock;
    // The clock is a local of this function, so each return below must first set the global one
    // back to null.
    engine::Clock::set(&clock);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->resetDeltaTime();
    director->getOpenGLView()->setFrameSize(320, 480);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    QZ_TextMgr::sharedQZ_TextMgr()->loadText("zh");
    // Seeded before the record is parsed and the scene built, so that every draw from here on
    // follows from the seed on the command line.
    QZ_FightRandom::seed(o.seed);
    QZ_ActionData::getInstance();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setLevel(static_cast<uint16_t>(o.level));
    role->setVipLevel(static_cast<uint8_t>(o.vip));
    if (o.speedUp) {
        engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
        // The key holds the role's uid, so the role instance has to exist before the switch is
        // written.
        engine::SettingsStore::getInstance()->setBoolForKey(engine::formatString("speedup%d", role->getUID()), true);
    }

    SerBuffer buffer;
    for (char c : bytes) buffer.WriteUINT8(static_cast<uint8_t>(c));
    buffer.SetReadPos(0);
    QZ_NetStructFight parser(o.level, 0, o.bossMask.empty() ? nullptr : o.bossMask.c_str(), 0, 0, 0, 0);
    sc_fight* fight = o.arena ? parser.sc_arena_fight(&buffer) : parser.sc_fight_request(&buffer);
    // An arena run left at the default type 1 becomes 17; any other type is kept, so "--arena
    // --fight-type 5" stays 5. An explicit 1 cannot be told from the default and becomes 17 too.
    fight->fightType = o.arena && o.fightType == 1 ? 17 : o.fightType;
    // Reads on from where the fight body ended in the same buffer, so it must come after the fight
    // parser.
    p_reward* reward = parser.sc_fight_reward(&buffer);
    std::printf("fight %s: type %d%s, %d fighters, %d actions, seed %lu, level %d, VIP %d\n", o.file.c_str(),
                fight->fightType, o.arena ? " (arena)" : "", countFighters(fight->fighterList),
                countActions(fight->actionList), o.seed, o.level, o.vip);

    // An empty scene is put at the bottom and run for one frame. The fight is pushed on top of it,
    // and seeing this root run again is how the loop knows that the fight scene was left.
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    engine::Scene* root = director->getRunningScene();
    FightLog printer;
    printer.begin();
    QZ_FightListener::set(&printer);
    engine::Scene* scene = sceneFor(fight, reward, o);
    // The fight layer is expected as the scene's first child; anything else there ends the run
    // with code 2.
    auto* layer = scene ? dynamic_cast<QZ_SceneGame*>(static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0))) : nullptr;
    if (!layer) {
        std::fprintf(stderr, "qzclient: no fight scene\n");
        tearDown();
        engine::Clock::set(nullptr);
        return 2;
    }
    // Leaving the fight can destroy the scene while the loop and the lines after it still ask the
    // layer questions, so it is held until its last use.
    layer->retain();
    director->pushScene(scene);
    double start = clock.now();
    bool skipped = false;
    // Starts at the present count, so messages recorded while the scene was being built are not
    // printed.
    size_t shownMessages = QZ_Message::sharedQZ_Message()->calls().size();
    long frames = 0;
    for (; frames < kMaxFrames; ++frames) {
        if (o.skipAt >= 0 && !skipped && clock.now() - start >= o.skipAt) {
            // Set before the button is looked for, so a missing button is reported once and not on
            // every later frame.
            skipped = true;
            engine::Point p;
            if (skipButtonPoint(layer, p)) {
                printer.print(engine::formatString("skip pressed at (%.0f, %.0f)", p.x, p.y));
                director->getTouchDispatcher()->injectTap(1, p);
            } else {
                printer.print("skip: no skip button");
            }
        }
        // Time moves only here and nothing sleeps, so the replay runs as fast as the frames can be
        // computed. With --skip-at 2 the press comes after about 120 of these steps.
        clock.advance(kStep);
        director->mainLoop();
        const std::vector<std::string>& messages = QZ_Message::sharedQZ_Message()->calls();
        for (; shownMessages < messages.size(); ++shownMessages) printer.print("message: " + messages[shownMessages]);
        bool left = director->getRunningScene() == root && !printer.opened().empty();
        // Both ways out also need a non-empty printer.opened(), the text that the closing line
        // prints.
        if (left || (layer->getIsDelayOver() && !printer.opened().empty())) break;
    }
    bool ended = layer->isFightEnded();
    printer.print(ended ? "done: " + printer.opened() : "done: the fight did not end");
    layer->release();
    tearDown();
    engine::Clock::set(nullptr);
    // The code depends on the layer's own state and not on why the loop stopped: a fight that
    // ended but hit the frame limit still gives 0.
    return ended ? 0 : 3;
}

}  // namespace

bool FightReplay::run(int argc, char** argv, int& rc) {
    bool asked = false;
    // The scan comes before any parsing, so a run without --fight never meets parse's strict
    // refusal of unknown options.
    for (int i = 1; i < argc; ++i) asked = asked || std::strcmp(argv[i], "--fight") == 0;
    if (!asked) return false;
    Options o;
    if (!parse(argc, argv, o) || o.file.empty()) {
        rc = 2;
        return true;
    }
    rc = play(o);
    return true;
}
