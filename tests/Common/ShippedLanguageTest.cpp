// The shipped language table: areas append their lines side by side, so a key given twice would
// silently hide one of the texts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

TEST(ShippedLanguage, EveryLineIsAKeyGivenOnce) {
    std::ifstream in(std::string(QZ_RESOURCES_DIR) + "/language/language_zh.ini");
    ASSERT_TRUE(in.good());
    std::map<std::string, int> firstLine;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string::size_type eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << "line " << n << " has no '=': " << line;
        ASSERT_GT(eq, 0u) << "line " << n << " has an empty key";
        auto [it, fresh] = firstLine.emplace(line.substr(0, eq), n);
        EXPECT_TRUE(fresh) << "key " << it->first << " on line " << n << " was given on line " << it->second;
    }
    EXPECT_FALSE(firstLine.empty());
}
