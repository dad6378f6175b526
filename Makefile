# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DQUORVEL_WERROR=$(WERROR)

.PHONY: all deps build test run bench bench-compare test-asan screenshot clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/app/quorvel

bench: build
	./$(BUILD)/bench/quorvel-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./$(BUILD)/bench/quorvel-window-bench
	QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1024x768x24' ./$(BUILD)/bench/quorvel-window-bench

# The step beside a general Life program (bgolly of the Debian package golly, installed here and
# nowhere else) on the same busy board: both times per generation and the ratio.
RUN_TOOL            ?= $(BUILD)/cli/quorvel-run
COMPARE_GENERATIONS ?= 100000
COMPARE_RUNS        ?= 5

bench-compare: build
	@command -v bgolly > /dev/null || { \
	  [ "$$(id -u)" -eq 0 ] || { echo "Run as root: apt-get install -y --no-install-recommends golly" >&2; exit 1; }; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends golly; }
	bash bench/compare.sh $(RUN_TOOL) $(BUILD)/bench/quorvel-busy-board $(COMPARE_GENERATIONS) $(COMPARE_RUNS)

$(ASAN_BUILD)/build.ninja: | deps
	$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE nosan

# Starts the real program under Xvfb and keeps its picture for the README.
screenshot: build
	ctest --test-dir $(BUILD) -R smoke_xvfb --output-on-failure
	mkdir -p docs && cp $(BUILD)/screenshot.png docs/screenshot.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
