# The two set-up commands: `make run` plays the main road, `make test` builds and passes the tests.
# Both install what is missing first; a second call installs nothing and rebuilds only what changed.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 8
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros

CMAKE_COMMON = -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps run play test test-asan test-tsan test-odr test-opt fuzz bench build-release clean

deps:
	@bash tools/scripts/install-deps.sh

build/release/build.ninja:
	cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DQZ_TESTS=OFF

build-release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

# `make run` keeps the runner's folder and the dev server's players in QZ_HOME between runs
# (FRESH=1 starts from nothing) and the road's pictures (one PNG a screen and an index.html) in
# QZ_PICTURES; `make play` is the same with steps typed on standard input.
QZ_HOME ?= $(HOME)/.qzgame
QZ_PICTURES ?= $(QZ_HOME)/pictures
RUN_HOME = --home $(QZ_HOME) $(if $(FRESH),--fresh)

run: build-release
	@QZ_PICTURES="$(QZ_PICTURES)" bash tools/scripts/run-main.sh build/release $(RUN_HOME)

play: build-release
	@bash tools/scripts/run-main.sh build/release $(RUN_HOME) --interactive

build/asan/build.ninja:
	cmake -S . -B build/asan $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQZ_SANITIZE=ON -DQZ_APPS=ON

# The unit tests optimised and without sanitizers: the allocator reuses freed memory at once here,
# so a test that leans on a freed object's address shows itself.
build/opt/build.ninja:
	cmake -S . -B build/opt $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DQZ_APPS=OFF

build/tsan/build.ninja:
	cmake -S . -B build/tsan $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQZ_TSAN=ON

build/odr/build.ninja:
	cmake -S . -B build/odr $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DQZ_ODR=ON -DQZ_APPS=OFF

build/fuzz/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQZ_FUZZ=ON

build/bench/build.ninja:
	cmake -S . -B build/bench $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DQZ_TESTS=OFF -DQZ_APPS=OFF -DQZ_BENCH=ON

test-asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

test-tsan: deps build/tsan/build.ninja
	cmake --build build/tsan -j $(JOBS)
	cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j $(JOBS)

test-opt: deps build/opt/build.ninja
	cmake --build build/opt -j $(JOBS)
	cd build/opt && ctest --output-on-failure -j $(JOBS)

# One definition per class: the library linked whole with link-time optimisation at -O0, and the
# main layer's and the role's tests run unoptimised.
test-odr: deps build/odr/build.ninja
	cmake --build build/odr -j $(JOBS)
	cd build/odr && ctest --output-on-failure -j $(JOBS)

# Every target for FUZZ_SECONDS (the screen sequence targets, screens_*, with them), then the
# check that a report of undefined behaviour fails a run.
fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)
	@bash tools/scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)
	@bash tools/scripts/check-fuzz-ub.sh build/fuzz

test: test-asan test-opt test-tsan test-odr fuzz

# Every bench program runs; the goal rows they print (measured side, baseline, ratio, limit) are
# collected into SPEED_TABLE, which docs/architecture.md's speed section copies. Fails when a bench
# fails or a goal row misses (a row near its limit on the median of three runs: bench/run-benches.sh).
SPEED_TABLE ?= build/bench/speed-goals.md

bench: deps build/bench/build.ninja
	cmake --build build/bench -j $(JOBS)
	@QZ_BENCH_ARGS="--benchmark_min_time=0.2" bash bench/run-benches.sh $(abspath $(SPEED_TABLE)) build/bench/bench/bench_*

clean:
	rm -rf build
