# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
ARGS  ?=
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench screenshots install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/trivora $(ARGS)

# The QML modules must lint clean before the tests run.
test: build
	cmake --build $(BUILD) --target all_qmllint
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/trivora-bench $(ARGS)
	$(BUILD)/bench/trivora-play-bench $(ARGS)
	$(BUILD)/bench/trivora-startup-bench
	$(BUILD)/bench/trivora-import-bench $(ARGS)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/trivora-screenshots screenshots

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
