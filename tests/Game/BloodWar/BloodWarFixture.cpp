/*
 * Builds the reply bodies the blood war tests feed to the game and prepares the screen they run
 * in. The builders nest: fights hold generals and record bodies, reports hold fights, and push()
 * wraps a finished body in a frame and steps once so that the game handles it. The bytes carry no
 * field names, so order, width and counts here must match what the manager reads. SetUp writes
 * texts and tables before it first fetches the manager, and an observer copies the posted layer
 * numbers into m_posted for the tests to compare.
 */
#include "BloodWarFixture.h"

#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Integer.h"
#include "engine/NotificationCenter.h"
#include "support/FightRecordBuilder.h"

namespace bwtest {

Body& Body::u8(uint8_t v) {
    m_bytes.push_back(v);
    return *this;
}
// The high byte goes first, so 0x1234 becomes 12 34. The wider fields are built from this one and
// keep the same order.
Body& Body::u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
Body& Body::u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
Body& Body::u64(uint64_t v) { return u32(static_cast<uint32_t>(v >> 32)).u32(static_cast<uint32_t>(v)); }
// A two-byte length and then the characters, without a terminator; the text must stay below 65536
// bytes for the length to hold.
Body& Body::str(const std::string& s) {
    u16(static_cast<uint16_t>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    return *this;
}
// Adds no length of its own. A caller that nests a list has to write the count itself.
Body& Body::raw(const std::vector<uint8_t>& b) {
    m_bytes.insert(m_bytes.end(), b.begin(), b.end());
    return *this;
}

// Type, name, quality and uid come from the caller; the other fields are fixed values that merely
// keep the layout complete.
Body gerBytes(const Ger& g) {
    Body b;
    b.u16(g.type).str(g.name).u8(10).u16(g.quality).u32(1000).u32(200).str("T").u64(g.uid).u8(1);
    return b;
}

Body gersBytes(const std::vector<Ger>& list) {
    Body b;
    b.u16(static_cast<uint16_t>(list.size()));
    for (const Ger& g : list) b.raw(gerBytes(g).bytes());
    return b;
}

// Each entry has its own type and uid and then a whole general repeating both, so the two halves
// agree. That general takes the default name and quality.
Body lineUpBytes(const std::vector<Entry>& list) {
    Body b;
    b.u16(static_cast<uint16_t>(list.size()));
    for (const Entry& e : list)
        b.u16(e.type).u64(e.uid).u8(e.group).u8(e.pos).u16(e.skill).raw(gerBytes({e.type, e.uid}).bytes());
    return b;
}

// The fighters and the single action are the same for a win and a loss; only the result differs,
// so tests can tell records apart by it.
std::vector<uint8_t> recordBody(bool won, bool empty) {
    testsupport::FightRecordBuilder b;
    if (empty) return b.result(won ? 1 : 0).body();
    b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(won ? 1 : 0);
    return b.body();
}

// The name of the winner and the results of the records are independent: a fight won by "foe"
// still ends with a won record. With records at 0 the count is 0 and no record follows.
Body fightBytes(const Fight& f) {
    Body b;
    b.u8(0).u32(0).str(f.winner).str(f.mine).u16(f.myServer).u8(1).u8(1).str(f.other).u16(f.otherServer).u8(2).u8(0);
    b.raw(gersBytes(f.myGers).bytes()).raw(gersBytes(f.otherGers).bytes());
    b.u16(static_cast<uint16_t>(f.records));
    for (int i = 0; i < f.records; ++i) b.raw(recordBody(i == f.records - 1, !f.fighters));  // only the last one won
    return b;
}

Body reportBytes(const Report& r) {
    Body b;
    // The time has a bit above the low 32 set, so a reader that keeps 32 bits gets just the id:
    // report 5 has time 5.
    b.u32(r.id).u64(0x100000000ull + r.id).str(r.winner).str("me").str("foe");
    b.u16(static_cast<uint16_t>(r.fights.size()));
    for (const Fight& f : r.fights) b.raw(fightBytes(f).bytes());
    return b;
}

Body rewardBlock(const std::vector<uint32_t>& amounts, const std::vector<std::pair<uint16_t, uint16_t>>& items,
                 const std::vector<uint16_t>& gers) {
    Body b;
    // All five amounts are written whatever the caller gives. {0, 0, 0, 7} sets the fourth and
    // leaves the fifth at 0; a sixth would be ignored.
    for (size_t i = 0; i < 5; ++i) b.u32(i < amounts.size() ? amounts[i] : 0);
    b.u16(static_cast<uint16_t>(items.size()));
    for (const auto& it : items) b.u16(it.first).u8(0).u8(0).u16(it.second);
    b.u16(static_cast<uint16_t>(gers.size()));
    // The type id is the last of the three fields of a general.
    for (uint16_t type : gers) b.u16(5).u16(1).u16(type);
    return b;
}

// Both sides draw from one counter and the foe's uids are raised by 1000: the first pair is 100
// and 1101, the next 102 and 1103. No uid repeats within a three-fight series.
std::vector<Fight> series(const std::vector<bool>& wins) {
    static const int kSizes[] = {1, 3, 6};
    std::vector<Fight> out;
    uint64_t uid = 100;
    for (size_t f = 0; f < wins.size(); ++f) {
        Fight fight;
        fight.winner = wins[f] ? "me" : "foe";
        for (int i = 0; i < kSizes[f % 3]; ++i) {
            fight.myGers.push_back({static_cast<uint16_t>(1001 + i), uid++});
            fight.otherGers.push_back({static_cast<uint16_t>(1001 + i), 1000 + uid++});
        }
        out.push_back(fight);
    }
    return out;
}

// The notification centre calls a method on an engine object, which the fixture is not, so this
// small object receives the posts. It writes into the fixture's own vector and must not outlive
// it.
class BloodWarTest::Observer : public engine::Ref {
public:
    explicit Observer(std::vector<int>& out) : m_out(out) {}
    void seen(engine::Ref* object) {
        auto* n = dynamic_cast<engine::Integer*>(object);
        // A post without an Integer is recorded as -100 and not dropped, so a comparison with the
        // expected numbers fails visibly.
        m_out.push_back(n ? n->getValue() : -100);
    }

private:
    std::vector<int>& m_out;
};

void BloodWarTest::SetUp() {
    GameScreenFixture::SetUp();
    std::string texts;
    // Each text is its own key, so a toast in the prompt log tells which text was asked for.
    for (int k = 90000200; k <= 90000229; ++k) texts += std::to_string(k) + "=" + std::to_string(k) + "\n";
    texts += "90000200=Q\n90000224=L%d\n90000225=P%d\n90000226=H%d\n90000227=T%s\n90000228=A%d\n";
    loadTexts(texts);
    writeTable("xml/bloodwar/bloodwar_buff.xml",
               "<root><buff ID=\"1\" Name=\"Fire\" Quality=\"13\" Country=\"3\" Icon=\"ico_skill_1.png\" "
               "Pic=\"pic_skill_1.png\" Description=\"burns\" Details=\"burns all\"/>"
               "<buff ID=\"2\" Name=\"Ice\" Quality=\"9\" Country=\"1\" Icon=\"ico_skill_2.png\" "
               "Pic=\"pic_skill_2.png\" Description=\"cools\" Details=\"cools all\"/></root>");
    writeTable("xml/bloodwar/bloodwar_shop_goods.xml",
               "<root><Goods ID=\"1\" Name=\"Pill\" Icon=\"ico_pill.png\" BuyNum=\"1\" MoneyType=\"1\" Price=\"50\" "
               "needVipLevel=\"2\"/><Goods ID=\"2\" Name=\"Box\" Icon=\"ico_box.png\" BuyNum=\"1\" MoneyType=\"1\" "
               "Price=\"10\" needVipLevel=\"0\"/></root>");
    writeTable("xml/bloodwar/bloodwar_shop_buff.xml",
               "<root><Buff ID=\"7\" Name=\"Rage\" description=\"more attack\" Icon=\"ico_rage.png\" BuyNum=\"1\" "
               "MoneyType=\"1\" Price=\"30\" needVipLevel=\"1\"/></root>");
    // The reference from new belongs to the fixture and is given up in TearDown.
    m_observer = new Observer(m_posted);
    engine::NotificationCenter::getInstance()->addObserver(m_observer, notification_selector(Observer::seen),
                                                           "NOTIFY_BW_OPEN_LAYER");
    // Fetched here, after the tables exist; prompts raised up to this point are then discarded.
    war();
    clearPrompts();
}

void BloodWarTest::TearDown() {
    // The centre must forget the observer before its reference is released, or a later post would
    // reach a dead object.
    engine::NotificationCenter::getInstance()->removeObserver(m_observer, "NOTIFY_BW_OPEN_LAYER");
    engine::safeRelease(m_observer);
    GameScreenFixture::TearDown();  // the manager goes with the main scene's singletons
}

QZ_ManagerBloodWar* BloodWarTest::war() { return QZ_ManagerBloodWar::getInstance(); }

engine::Node* running() { return engine::Director::getInstance()->getRunningScene(); }

void BloodWarTest::holdWindow(QZ_LayerWindow* window) {
    // A window is pushed by another window, so a plain one is put on the scene to carry it.
    QZ_LayerWindow* holder = QZ_LayerWindow::create();
    scene()->addChild(holder);
    holder->pushLayer(window, false);
    step();
}

// Searches depth first, a parent before its children. A hidden node ends the search of its whole
// branch, so a shown button inside a hidden panel is not found.
engine::Node* BloodWarTest::bySelector(engine::Node* root, const std::string& selector) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->getLayoutSelector() == selector) return root;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (engine::Node* n = bySelector(static_cast<engine::Node*>(o), selector)) return n;
    return nullptr;
}

bool BloodWarTest::press(engine::Node* root, const std::string& selector) {
    engine::Node* button = bySelector(root, selector);
    // Nothing is tapped and no frame passes when the button is not shown; a test can use the false
    // to check just that.
    if (!button) return false;
    tap(button);
    step();
    return true;
}

void BloodWarTest::stepSeconds(float seconds) {
    // Runs whole frames of a sixtieth of a second, so timers fire along the way as they would in
    // play.
    for (float t = 0; t < seconds; t += 1.0f / 60) step();
}

void BloodWarTest::push(uint16_t number, const Body& body) {
    wire().reply(number).raw(body.bytes()).push();
    step();
}

Body BloodWarTest::baseInfo(uint8_t state, const std::vector<Ger>& offered, const std::vector<uint16_t>& offeredSkills,
                            const std::vector<Ger>& chosen, const std::vector<uint16_t>& chosenSkills,
                            const std::vector<Entry>& lineUp) {
    Body b;
    // In order: result 1, state, sale price 50, ticket 4001 at price 80, the buy state, score 300,
    // cash 400, score cost 100, two zero fields, then 4 wins and 1 loss. ManagerTest checks these
    // very numbers, so change both together.
    b.u8(1).u8(state).u16(50).u16(4001).u16(80).u8(1).u32(300).u32(400).u32(100).u8(0).u32(0).u8(4).u8(1);
    b.raw(gersBytes(offered).bytes());
    b.u16(static_cast<uint16_t>(offeredSkills.size()));
    for (uint16_t s : offeredSkills) b.u16(s);
    b.raw(gersBytes(chosen).bytes());
    b.u16(static_cast<uint16_t>(chosenSkills.size()));
    for (uint16_t s : chosenSkills) b.u16(s);
    b.raw(lineUpBytes(lineUp).bytes());
    return b;
}

void BloodWarTest::roleState(uint8_t state, uint8_t wins, uint8_t losses) {
    push(20260, Body().u8(state).u8(0).u32(0).u8(wins).u8(losses));
}

}  // namespace bwtest
