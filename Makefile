# The two commands of the README: `make run` and `make test`. Each target
# installs the package groups it needs (scripts/install-deps GROUP...):
# make run only what building and playing need; the tests, benchmarks and
# fuzzing bring their own.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
ARGS  ?=
# make fuzz: seconds each fuzz target runs
FUZZ_SECONDS ?= 600
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PREFIX ?= /usr/local

.PHONY: all deps configure build game run test test-asan fuzz bench screenshots install package clean

# The groups of packages this run of make installs (see scripts/install-deps).
DEPS ?= run

all: build

deps:
	@scripts/install-deps $(DEPS)

# Ninja: an unchanged tree builds nothing (the Makefile generator re-ran moc's
# metatype collection, QML type registration and the QML cache every time).
# A build folder made earlier keeps its generator, and configures itself again
# when a CMakeLists.txt changes.
# A target that installs more than the run group configures again, so that
# the build finds what was just installed (the test tools, Google Benchmark).
configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
		cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; \
	elif [ "$(DEPS)" != run ]; then \
		cmake -S . -B $(BUILD) >/dev/null; \
	fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game and what it loads: the tests, tools and benchmarks are built
# by make test, make bench and make screenshots.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target trivora

run: game
	$(BUILD)/trivora $(ARGS)

# The QML modules must lint clean before the tests run.
test: DEPS = test
test: build
	cmake --build $(BUILD) --target all_qmllint
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ctest --output-on-failure -j $(JOBS)

# The whole suite, offscreen, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the test that made it), but for
# the Orca session, which make test runs: Orca heard nothing from the
# sanitized game within the session's waits. The accessibility tests check the
# same screens' names, roles and actions under the sanitizers.
test-asan: DEPS = test
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVORA_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600 -LE screenreader

# libFuzzer on the question reader, the progress decoder, the store reader,
# the party's messages and the sound reader, FUZZ_SECONDS each (make fuzz
# FUZZ_SECONDS=60 for a short run).
fuzz: DEPS = fuzz
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
		-DCMAKE_CXX_COMPILER=clang++-14 -DTRIVORA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target trivora-fuzz-questions trivora-fuzz-progress trivora-fuzz-store trivora-fuzz-party trivora-fuzz-sound
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: DEPS = bench
bench: build
	$(BUILD)/bench/trivora-bench $(ARGS)
	$(BUILD)/bench/trivora-play-bench $(ARGS)
	$(BUILD)/bench/trivora-startup-bench
	$(BUILD)/bench/trivora-import-bench $(ARGS)
	$(BUILD)/bench/trivora-party-bench
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" $(BUILD)/bench/trivora-transition-bench

screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target trivora-screenshots trivora-sound trivora_resources
	QT_QPA_PLATFORM=offscreen $(BUILD)/trivora-screenshots screenshots

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: DEPS = package
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
