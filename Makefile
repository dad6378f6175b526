# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DQUORVEL_WERROR=$(WERROR)

.PHONY: all deps build test run bench test-asan screenshot clean clang-deps test-clang fuzz \
        check-format help package test-package check-install test-wm soak bench-compare \
        windows-deps windows test-windows package-windows test-windows-package

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Started in the folder the help file is built in, so that F1 opens this build's help.
run: build help
	cd $(BUILD)/help && $(abspath $(BUILD))/app/quorvel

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
	@bash tools/install-deps.sh golly
	bash bench/compare.sh $(RUN_TOOL) $(BUILD)/bench/quorvel-busy-board $(COMPARE_GENERATIONS) $(COMPARE_RUNS)

# A million steps of the real window; fails if its resident memory grows beyond noise.
soak: build
	./$(BUILD)/bench/quorvel-soak

$(ASAN_BUILD)/build.ninja: | deps
	$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The second compiler: the whole project built with clang in a folder of its own, with its
# tests and the libFuzzer targets of fuzz/. Only these targets need the clang packages.
CLANG_BUILD  ?= build-clang
CLANG_DEPS    = clang libclang-rt-14-dev
FUZZ_SECONDS ?= 600
FUZZERS      ?= pattern_reader rle_reader

clang-deps:
	@bash tools/install-deps.sh $(CLANG_DEPS)

$(CLANG_BUILD)/build.ninja: | deps clang-deps
	$(CONFIGURE) -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUORVEL_FUZZ=ON

test-clang: deps clang-deps $(CLANG_BUILD)/build.ninja
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS)

# Each fuzzer runs FUZZ_SECONDS seconds from the seeds in fuzz/corpus/NAME/. The inputs it adds
# go to $(CLANG_BUILD)/fuzz/corpus/NAME/, a failing input to $(CLANG_BUILD)/fuzz/.
fuzz: deps clang-deps $(CLANG_BUILD)/build.ninja
	cmake --build $(CLANG_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZERS))
	@for f in $(FUZZERS); do \
	  mkdir -p $(CLANG_BUILD)/fuzz/corpus/$$f && \
	  ./$(CLANG_BUILD)/fuzz/$${f}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -print_final_stats=1 -artifact_prefix=$(CLANG_BUILD)/fuzz/ \
	    $(CLANG_BUILD)/fuzz/corpus/$$f fuzz/corpus/$$f || exit 1; \
	done

# Every tracked .cpp and .h must match the committed .clang-format.
check-format:
	@bash tools/install-deps.sh clang-format
	bash tools/check-format.sh

# The real program and the window frame under a window manager (openbox, installed when
# missing) on Xvfb.
test-wm: build
	@command -v openbox >/dev/null || bash tools/install-deps.sh openbox
	cmake $(BUILD)
	ctest --test-dir $(BUILD) -R "smoke_openbox|platform_wm_tests" --output-on-failure

# Starts the real program under Xvfb and keeps its picture for the README.
screenshot: build
	ctest --test-dir $(BUILD) -R smoke_xvfb --output-on-failure
	mkdir -p docs && cp $(BUILD)/screenshot.png docs/screenshot.png

# The help file, the .deb and the check of what gets installed. Each installs its own tools:
# fp-utils (chmcmd), or desktop-file-utils and appstream; the build and the tests need none.
help:
	bash tools/build-help.sh help $(BUILD)/help

# CPack reads the programs' libraries with `file` and turns them into Depends with dpkg-shlibdeps
# (dpkg-dev); it fails, and leaves no .deb, when a library the programs need is not in Depends.
package: build help
	@bash tools/install-deps.sh file dpkg-dev
	rm -f $(BUILD)/quorvel_*.deb
	cd $(BUILD) && cpack
	@ls $(BUILD)/quorvel_*.deb

# The .deb as a new user meets it: `make package` in a fresh Debian 12 root holding only make
# and git, lintian, then the package installed in a second fresh root and both programs started.
# Tests the committed tree (HEAD); as root. The pristine root is kept in PACKAGE_TEST_CACHE.
PACKAGE_TEST_CACHE ?= /var/cache/quorvel-package-test

test-package:
	@bash tools/install-deps.sh debootstrap lintian
	QUORVEL_ROOT_CACHE=$(PACKAGE_TEST_CACHE) bash packaging/debian/test-package.sh $(JOBS)

check-install: build
	bash tools/validate-install.sh $(BUILD)

# Windows x64: cross-built with MinGW-w64 against Qt and googletest built for Windows from
# Debian's source packages (tools/windows/build-qt.sh, cached in WINDOWS_CACHE outside the tree),
# tested under Wine on Xvfb. The Linux build provides the reference the Windows tools must agree
# with.
WINDOWS_BUILD ?= build-windows
WINDOWS_CACHE ?= /var/cache/quorvel-windows
WINDOWS_DEPS   = g++-mingw-w64-x86-64-posix dpkg-dev googletest wine wine64 fonts-wine msitools wixl \
                 zip unzip groff-base fp-utils

windows-deps:
	@bash tools/install-deps.sh $(WINDOWS_DEPS)

windows: deps windows-deps
	QUORVEL_WINDOWS_CACHE=$(WINDOWS_CACHE) bash tools/windows/build-qt.sh $(WINDOWS_BUILD)/prefixes.cmake
	cmake -S . -G Ninja -B $(WINDOWS_BUILD) -C $(WINDOWS_BUILD)/prefixes.cmake \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/mingw-w64-x86_64.cmake) -DCMAKE_BUILD_TYPE=Release \
	  -DQUORVEL_WERROR=$(WERROR)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

test-windows: windows
	bash tools/windows/run-tests.sh $(WINDOWS_BUILD) $(JOBS)

package-windows: windows
	bash tools/build-help.sh help $(WINDOWS_BUILD)/help
	bash tools/windows/package.sh $(WINDOWS_BUILD)

# The zip and the installer as a user gets them, against the Linux build's quorvel-run.
test-windows-package: build package-windows
	bash tools/windows/test-package.sh $(WINDOWS_BUILD) $(BUILD)/cli/quorvel-run

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(WINDOWS_BUILD)
