#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Integer.h"
#include "engine/String.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::string valuesOf(const Array* a) {
    std::string out;
    for (Ref* r : *a) {
        if (!out.empty()) out += ' ';
        out += std::to_string(static_cast<Integer*>(r)->getValue());
    }
    return out;
}

class ArrayTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

TEST_F(ArrayTest, KeepsOrderAndRetainsWhatItHolds) {
    Array* a = Array::create();
    Integer* one = Integer::create(1);
    a->addObject(one);
    a->addObject(Integer::create(2));
    a->insertObject(Integer::create(0), 0);
    a->insertObject(Integer::create(9), 99);  // past the end appends
    EXPECT_EQ(valuesOf(a), "0 1 2 9");
    EXPECT_EQ(one->getReferenceCount(), 2);
    EXPECT_EQ(a->indexOfObject(one), 1u);
    EXPECT_EQ(a->indexOfObject(nullptr), kInvalidIndex);
    EXPECT_EQ(static_cast<Integer*>(a->lastObject())->getValue(), 9);
    a->exchangeObjectAtIndex(0, 3);
    EXPECT_EQ(valuesOf(a), "9 1 2 0");
    a->exchangeObject(one, a->objectAtIndex(2));
    EXPECT_EQ(valuesOf(a), "9 2 1 0");
    a->removeObject(one);
    EXPECT_EQ(one->getReferenceCount(), 1);
    a->removeLastObject();
    a->removeObjectAtIndex(0);
    EXPECT_EQ(valuesOf(a), "2");
    a->replaceObjectAtIndex(0, Integer::create(5));
    EXPECT_EQ(valuesOf(a), "5");
    a->removeAllObjects();
    EXPECT_EQ(a->count(), 0u);
    EXPECT_EQ(a->lastObject(), nullptr);
}

// Every change of the contents or their order moves the version on; reads and refused changes
// do not (an index kept beside the array relies on it).
TEST_F(ArrayTest, VersionMovesOnAtEveryChange) {
    Array* a = Array::create();
    Integer* one = Integer::create(1);
    Integer* two = Integer::create(2);
    unsigned long v = a->version();
    auto moved = [&] {
        bool changed = a->version() != v;
        v = a->version();
        return changed;
    };
    a->addObject(one);
    EXPECT_TRUE(moved());
    a->insertObject(two, 0);
    EXPECT_TRUE(moved());
    a->exchangeObjectAtIndex(0, 1);
    EXPECT_TRUE(moved());
    a->reverseObjects();
    EXPECT_TRUE(moved());
    a->replaceObjectAtIndex(0, one);
    EXPECT_TRUE(moved());
    a->removeObjectAtIndex(1);
    EXPECT_TRUE(moved());
    (void)a->objectAtIndex(0);
    (void)a->indexOfObject(one);
    a->exchangeObjectAtIndex(0, 0);
    a->replaceObjectAtIndex(5, two);
    a->addObject(nullptr);
    EXPECT_FALSE(moved());
    a->removeAllObjects();
    EXPECT_TRUE(moved());
}

TEST_F(ArrayTest, OutOfRangeIndexGivesNoneWithLogLine) {
    testsupport::LogCapture log;
    Array* a = Array::createWithObjects(Integer::create(1), Integer::create(2), nullptr);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(a->objectAtIndex(2), nullptr);
    EXPECT_TRUE(log.contains("index 2 out of range"));
    a->removeObjectAtIndex(7);
    a->exchangeObjectAtIndex(0, 7);
    EXPECT_EQ(valuesOf(a), "1 2");
    Array* copy = Array::createWithArray(a);
    copy->reverseObjects();
    EXPECT_EQ(valuesOf(copy), "2 1");
    copy->removeObjectsInArray(a);
    EXPECT_EQ(copy->count(), 0u);
}

TEST_F(ArrayTest, StringAndIntegerObjects) {
    String* s = String::createWithFormat("%d-%s", 12, "x");
    EXPECT_STREQ(s->getCString(), "12-x");
    EXPECT_EQ(s->length(), 4u);
    EXPECT_EQ(s->intValue(), 12);
    EXPECT_TRUE(s->isEqual(String::create("12-x")));
    EXPECT_FALSE(s->isEqual(Integer::create(12)));
    EXPECT_FLOAT_EQ(String::create("2.5")->floatValue(), 2.5f);
    EXPECT_EQ(String::create("abc")->intValue(), 0);
    EXPECT_FALSE(String::create("0")->boolValue());
    EXPECT_TRUE(String::create("yes")->boolValue());
    EXPECT_EQ(Integer::create(-3)->getValue(), -3);
}

}  // namespace
