# The two commands: `make run` (install what is missing, build, play) and `make test` (the same
# set-up, then the whole test suite headless). `make` alone builds build/pikoro and build/data/.
# Each set-up step says what it does in one line; its output goes to BUILD/setup.log, shown when
# the step fails (VERBOSE=1 shows it all as it comes).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_FRAMES ?= 300000
SOAK_SEED ?= 1
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure run install uninstall test test-sanitize test-tsan fuzz soak bench contact-sheet format format-check clean deb deb-check

# $(call step,FOLDER) MESSAGE COMMAND... runs one set-up step quietly, logging to FOLDER/setup.log.
step = bash tools/step.sh $(1)/setup.log

all: configure
	@$(call step,$(BUILD)) "Building $(BUILD)/pikoro and its tests, $(JOBS) jobs at a time..." \
	  --when "Generating pictures and sounds" "Drawing the pictures and synthesizing the sounds..." \
	  cmake --build $(BUILD) -j$(JOBS)

deps:
	@bash tools/install-deps.sh

# $(call configure-in,FOLDER,CMAKE OPTIONS[,COMPILERS]) configures a build folder when it has no
# cache yet, and again whenever CMAKE_FLAGS are given, so that flags such as -DPIKORO_WERROR=ON are
# never ignored by an existing cache.
configure-in = if [ -n "$(CMAKE_FLAGS)" ] || [ ! -f $(1)/CMakeCache.txt ]; then \
  $(call step,$(1)) "Configuring $(1)/ with cmake..." env $(3) cmake -S . -B $(1) $(2) $(CMAKE_FLAGS); fi

configure: deps
	@$(call configure-in,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)

run: all
	@echo "Starting $(BUILD)/pikoro"
	@./$(BUILD)/pikoro

# Installs the program, its data and its desktop files: `make install PREFIX=/usr/local` (the
# build's CMAKE_INSTALL_PREFIX when PREFIX is not given), `DESTDIR=...` to stage them elsewhere.
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

# Removes what the last `make install` from this build folder put (the files listed in
# $(BUILD)/install_manifest.txt), and the program's emptied folders; give the same DESTDIR.
uninstall:
	DESTDIR="$(DESTDIR)" bash tools/uninstall.sh $(BUILD)/install_manifest.txt

# On a terminal ctest's progress stays on one line. A test that fails is run once more before it
# counts as failed: on a heavily loaded machine a connection to a private X server now and then
# fails outright (xcb's connection error, seen with plain xdpyinfo too), which no test can cure.
test: all
	@echo "Running $$(cd $(BUILD) && ctest -N | sed -n 's/^Total Tests: //p') tests, $(JOBS) at a time..."
	@cd $(BUILD) && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ctest --progress --output-on-failure \
	  --repeat until-pass:2 -j$(JOBS)

# The tests again in an address + undefined-behaviour sanitizer build.
test-sanitize: deps
	@$(call configure-in,$(SANITIZE_BUILD),-DCMAKE_BUILD_TYPE=Debug -DPIKORO_SANITIZE=ON)
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ctest --output-on-failure \
	  --repeat until-pass:2 -j$(JOBS)

# The sound tests in a thread-sanitizer build.
test-tsan: deps
	@$(call configure-in,$(TSAN_BUILD),-DCMAKE_BUILD_TYPE=Debug -DPIKORO_TSAN=ON)
	cmake --build $(TSAN_BUILD) -j$(JOBS) --target sound_tests
	cd $(TSAN_BUILD) && env SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS) -R 'Sound|Voice'

# Every fuzz target for FUZZ_SECONDS seconds (clang, address + undefined-behaviour sanitizers);
# fails on any crash, leak, hang or sanitizer report. Findings go to $(FUZZ_BUILD)/fuzz-artifacts/.
fuzz: deps
	@$(call configure-in,$(FUZZ_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIKORO_FUZZ=ON,CC=clang CXX=clang++)
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_targets
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The real program headless and deterministic, played by a seeded random monkey for SOAK_FRAMES
# turns; fails on a crash, an early stop, a sanitizer report (in a sanitizer build: BUILD=...) or
# the memory it keeps (its anonymous resident memory) growing by more than 1 MB between the fifth
# and the last tenth.
soak: all
	bash tests/soak/run.sh $(BUILD) $(SOAK_FRAMES) $(SOAK_SEED)

bench: all
	bash bench/run.sh $(BUILD)

contact-sheet: all
	cmake --build $(BUILD) --target contact-sheet

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The Debian package, built from this tree: $(BUILD)/deb/pikoro_VERSION_ARCH.deb.
deb: deps
	@JOBS=$(JOBS) bash tools/deb-build.sh $(BUILD)/deb

# Builds the package, installs it on this system, plays the installed program and purges it
# (tools/deb-check.sh). It installs to the system, so it never runs beside the test suite.
deb-check: deps
	@JOBS=$(JOBS) bash tools/deb-check.sh $(BUILD)/deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
