# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DQUORVEL_WERROR=$(WERROR)

.PHONY: all deps build test run bench soak test-asan screenshot clean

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
	./$(BUILD)/bench/quorvel-bench
	./$(BUILD)/bench/quorvel-window-bench

# A million steps of the real window; fails if its resident memory grows beyond noise.
soak: build
	./$(BUILD)/bench/quorvel-soak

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
