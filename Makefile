# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DQUORVEL_WERROR=$(WERROR)

.PHONY: all deps build test run bench test-asan screenshot clean help package check-install

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The program opens Quorvel.chm from its working directory: the folder `make help` builds it in.
run: build
	mkdir -p $(BUILD)/help
	cd $(BUILD)/help && $(abspath $(BUILD))/app/quorvel

bench: build
	./$(BUILD)/bench/quorvel-bench
	./$(BUILD)/bench/quorvel-window-bench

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

# The help file, the .deb and the check of what gets installed. Each installs its own tools:
# fp-utils (chmcmd), or desktop-file-utils and appstream; the build and the tests need none.
help:
	bash tools/build-help.sh help $(BUILD)/help

package: build help
	cd $(BUILD) && cpack
	@ls $(BUILD)/quorvel_*.deb

check-install: build
	bash tools/validate-install.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
