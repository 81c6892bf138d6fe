// `make bench` as a command (bench/run-benches.sh) on stand-in bench programs: it fails when a
// program fails or a goal row misses, and judges a row near its limit on the median of three runs.
// The real benches never run here.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/SpeedGoal.h"

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/qzbenchrun-XXXXXX";
        path = mkdtemp(tmpl) ? tmpl : "";
    }
    ~TempDir() {
        if (!path.empty()) (void)!std::system(("rm -rf '" + path + "'").c_str());
    }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string row(const std::string& goal, const char* ratio, const char* limit) {
    return "| " + goal + " | measured | baseline | 1.0 ns | 1.0 ns | " + ratio + " | " + limit + " | - |";
}

// A stand-in bench program: its n-th run prints the n-th of rowsByRun (the last one for later
// runs) into $QZ_SPEED_TABLE, then ends as `ending` says (an exit status, or "segv").
std::string standIn(const TempDir& dir, const std::string& name, const std::vector<std::string>& rowsByRun,
                    const std::string& ending = "0") {
    std::string path = dir.path + "/" + name;
    std::ofstream out(path);
    out << "#!/usr/bin/env bash\n"
        << "n=$(cat \"$0.runs\" 2>/dev/null || echo 0); n=$((n + 1)); echo $n > \"$0.runs\"\n"
        << "case $n in\n";
    for (size_t i = 0; i < rowsByRun.size(); ++i)
        out << "  " << (i + 1 == rowsByRun.size() ? std::string("*") : std::to_string(i + 1)) << ") printf '%s\\n' '"
            << rowsByRun[i] << "' >> \"$QZ_SPEED_TABLE\" ;;\n";
    out << "esac\n";
    if (ending == "segv") out << "kill -SEGV $$\n";
    else out << "exit " << ending << "\n";
    out.close();
    chmod(path.c_str(), 0755);
    return path;
}

int runs(const std::string& program) {
    std::string n = readFile(program + ".runs");
    return n.empty() ? 0 : std::atoi(n.c_str());
}

// The runner on the programs; its exit status (-1 when it did not exit).
int runBenches(const TempDir& dir, const std::vector<std::string>& programs, const std::string& env = "") {
    std::string cmd = env + " bash '" QZ_SOURCE_DIR "/bench/run-benches.sh' '" + dir.path + "/table.md'";
    for (const std::string& p : programs) cmd += " '" + p + "'";
    cmd += " > '" + dir.path + "/out.txt' 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

struct RunnerCase {
    const char* name;
    std::vector<std::string> rowsByRun;
    const char* ending;
    int status;       // the runner's
    int programRuns;  // how often the program ran
    const char* inTable;
};

class BenchRunnerTest : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(BenchRunnerTest, FailsOnAFailedProgramOrAMissedRowJudgingNearRowsOnThreeRuns) {
    const RunnerCase& c = GetParam();
    TempDir dir;
    std::string program = standIn(dir, "bench_standin", c.rowsByRun, c.ending);
    std::string other = standIn(dir, "bench_other", {row("other goal", "0.50x", "1.00x")});
    EXPECT_EQ(runBenches(dir, {program, other}), c.status) << readFile(dir.path + "/out.txt");
    EXPECT_EQ(runs(program), c.programRuns);
    EXPECT_EQ(runs(other), 1);
    std::string table = readFile(dir.path + "/table.md");
    EXPECT_NE(table.find(c.inTable), std::string::npos) << table;
    EXPECT_NE(table.find("| other goal | measured | baseline | 1.0 ns | 1.0 ns | 0.50x | 1.00x | within |"), std::string::npos)
        << table;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BenchRunnerTest,
    ::testing::Values(
        RunnerCase{"Within", {row("g", "1.20x", "2.00x") + "' '" + row("r", "9.00x", "-")}, "0", 0, 1,
                   "| g | measured | baseline | 1.0 ns | 1.0 ns | 1.20x | 2.00x | within |"},
        RunnerCase{"ReportedRowsHaveNoLimit", {row("r", "9.00x", "-")}, "0", 0, 1, "| 9.00x | - | - |"},
        RunnerCase{"MissedEveryRun", {row("g", "2.50x", "2.00x")}, "0", 1, 3,
                   "| 2.50x | 2.00x | MISSED (median of 3 runs: 2.50x, 2.50x, 2.50x) |"},
        RunnerCase{"MissedOnceWithinOnTheMedian",
                   {row("g", "2.10x", "2.00x"), row("g", "1.90x", "2.00x"), row("g", "1.95x", "2.00x")}, "0", 0, 3,
                   "| 1.95x | 2.00x | within (median of 3 runs: 2.10x, 1.90x, 1.95x) |"},
        RunnerCase{"NearAndMissingOnTheMedian",
                   {row("g", "1.95x", "2.00x"), row("g", "2.05x", "2.00x"), row("g", "2.20x", "2.00x")}, "0", 1, 3,
                   "| 2.05x | 2.00x | MISSED (median of 3 runs: 1.95x, 2.05x, 2.20x) |"},
        RunnerCase{"RowGoneInTheReruns", {row("g", "2.10x", "2.00x"), "no rows", "no rows"}, "0", 1, 3,
                   "MISSED (median of 3 runs: 2.10x, none, none)"},
        RunnerCase{"Crash", {row("g", "1.00x", "2.00x")}, "segv", 1, 1, "| 1.00x | 2.00x | within |"},
        RunnerCase{"ExitStatus", {row("g", "1.00x", "2.00x")}, "3", 1, 1, "| 1.00x | 2.00x | within |"}),
    [](const ::testing::TestParamInfo<RunnerCase>& info) { return std::string(info.param.name); });

// The stand-in of the test below: a row through SpeedGoal's own code, when the runner runs this
// program (QZ_BENCH_STANDIN set); nothing otherwise.
TEST(BenchRunnerStandIn, PrintsAGoalRow) {
    if (!std::getenv("QZ_BENCH_STANDIN")) return;
    speed::row("stand-in goal", "measured", "baseline", 1.5e-9, 1e-9, 1.5, 2.0);
}

// The environment factor on the limits makes a row that is within miss, in SpeedGoal's own row
// and in the runner's verdict (after its two more runs).
TEST(BenchRunnerFactor, LimitFactorMakesAWithinRowMiss) {
    TempDir dir;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string env = "QZ_BENCH_STANDIN=1 QZ_BENCH_ARGS='--gtest_filter=BenchRunnerStandIn.PrintsAGoalRow'";
    EXPECT_EQ(runBenches(dir, {self}, env), 0) << readFile(dir.path + "/out.txt");
    EXPECT_NE(readFile(dir.path + "/table.md").find("| 1.50x | 2.00x | within |"), std::string::npos);

    EXPECT_EQ(runBenches(dir, {self}, env + " QZ_BENCH_LIMIT_FACTOR=0.5"), 1);
    EXPECT_NE(readFile(dir.path + "/table.md").find("| 1.50x | 1.00x | MISSED (median of 3 runs: 1.50x, 1.50x, 1.50x) |"),
              std::string::npos)
        << readFile(dir.path + "/table.md");
}

}  // namespace
