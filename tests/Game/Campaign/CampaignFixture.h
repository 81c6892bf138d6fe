// Shared set-up of the campaign's tests: the game-screen fixture with chapter tables written per
// test, texts whose keys read as themselves (formats as short marks), a fake main scene holding
// the hub, and the replies of the chapter messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Array.h"
#include "engine/Node.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"

class QZ_LayerMainCampaign;
class QZ_ChapterData;
class QZ_DungeonData;
class GerData;

namespace campaigntest {

// A chapter row of a chapter list.
struct Chapter {
    uint16_t id;
    int pos;
    int needLevel;
    int needPass;
    std::string name = "";
};

// Texts: every key reads as itself but the formats "10000618" "%d/%d", "10000220" "L%d",
// "60000260" "%d|%d", "10000652" "F%d", "10000634" "V%d", "10000059" "%d|%d", "10000596" "P%d",
// "10000630" "C%d", "10000473" "T%d", "10000474" "R%d", and the end-of-chapter texts "30000197",
// "30000212", "30000763" "N%s" and "30000201", "30000764" "E%s".
std::string campaignTexts();

class CampaignTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;

    // Writes a chapter list ("xml/chapter/chapterlist.xml", "...2.xml", "...3.xml").
    void chapterList(const std::string& file, const std::vector<Chapter>& chapters);
    // Writes the chapter's dungeon table: count dungeons with ids from first, each needing the one
    // before (the first needing first - 1), maxtimes as given.
    void dungeonTable(uint16_t chapterID, uint16_t first, int count, int maxTimes = 10);
    // The normal set: chapters 1..n at anchors 1..n, chapter k needing chapter k - 1, each with
    // four dungeons k*100+1 .. k*100+4.
    void normalCampaign(int chapters = 3);

    // A node tagged 101 on the running scene with a hub tagged 102 (created with that type, its
    // first sub-screen opened by one frame).
    QZ_LayerMainCampaign* runHub(int type = 17, bool isFirst = false);
    QZ_LayerMainCampaign* hub() const;

    // 10202 with the normal set's frontier (the other sets 0) and fully starred chapters.
    void progress(uint16_t nowDungeon, uint16_t nowChapter, const std::vector<uint16_t>& nice = {});
    // 10204 for the chapter: taken flag and (id, left, stars) entries.
    struct Entry {
        uint16_t id;
        uint16_t left;
        uint8_t stars;
    };
    void chapterInfo(uint16_t chapterID, uint8_t taken, const std::vector<Entry>& entries);
    // A won (or lost) 10207 with the stars, a reward of that role experience, bonus and coins.
    void fightReply(uint8_t stars, bool won = true, uint32_t exp = 10, uint32_t bonus = 0, uint32_t coins = 5);

    // An item template; a general row of "xml/general.xml" (the generals' manager made again);
    // the "quality.xml" rows {key, r, g, b} and the sound of "background_music.xml" entry 0.
    void itemTemplete(uint16_t id, const std::string& name, uint8_t star = 1);
    void gerTemplete(uint16_t id, const std::string& name, uint8_t star = 1);
    struct Quality {
        int key, r, g, b;
    };
    void descriptionTables(const std::vector<Quality>& rows);

    // An owned general (in the generals' list) in line-up slot index (0-5).
    GerData* lineUp(int index, uint64_t id, uint16_t type, uint16_t level = 1, uint64_t exp = 0);

    // The first node of that class under the node (depth first), or none.
    template <class T>
    static T* find(engine::Node* root) {
        return testsupport::findNode<T>(root);
    }
    // The first node bound as that member (its layout name) under the node, or none.
    static engine::Node* member(engine::Node* root, const std::string& name);
    // Taps the first menu item or button whose handler is that selector.
    bool press(engine::Node* root, const std::string& selector);
};


}  // namespace campaigntest
