# Entry points: `make run` and `make test`. Everything else is CMake's.
BUILD_TYPE ?= RelWithDebInfo
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
SANITIZE_FLAG := -DQUELL_SANITIZE=ON
else
BUILD_DIR ?= build
SANITIZE_FLAG := -DQUELL_SANITIZE=OFF
endif

.PHONY: all bootstrap configure build test fuzz format run run-cli run-nestrel run-setup bench bench-data install uninstall package fonts clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(SANITIZE_FLAG) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$$(nproc)"

# Every fuzz target under libFuzzer with ASan and UBSan, FUZZ_SECONDS apiece,
# FUZZ_JOBS at a time; new inputs gather in build-fuzz/corpus, findings in
# build-fuzz/findings (a finding becomes a file of fuzz/regressions/TARGET).
# The targets are those fuzz/CMakeLists.txt lists; FUZZ_TARGETS="ini render"
# runs only some of them.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?=
fuzz: bootstrap
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUELL_SANITIZE=ON -DQUELL_FUZZ=ON >/dev/null
	cmake --build build-fuzz --target fuzzers
	scripts/run-fuzzers $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# Starts the dictionary's window on the sample dictionary beside it.
# ARGS: its command line, e.g. make run ARGS="--dict ~/my-dictionary".
run: build
	$(BUILD_DIR)/bin/vorda $(ARGS)

# The terminal front end; CLI: its command line.
CLI ?= find λόγος
run-cli: build
	$(BUILD_DIR)/bin/vorda-cli $(CLI)

# The church calendar's window.
run-nestrel: build
	$(BUILD_DIR)/bin/nestrel

# Setup: installs the font Tarvel and the Writer template for this user.
run-setup: build
	$(BUILD_DIR)/bin/setup/tarvel-setup

bench: build
	$(BUILD_DIR)/bin/vorda-bench
	$(BUILD_DIR)/bin/search-bench
	$(BUILD_DIR)/bin/nestrel-bench
	$(BUILD_DIR)/bin/vorda-window-bench
	$(BUILD_DIR)/bin/morphology-bench
	$(BUILD_DIR)/bin/growth-bench
	$(BUILD_DIR)/bin/vorda-clipboard-bench
	BUILD_DIR=$(BUILD_DIR) bench/outer-lookup-soak
	$(BUILD_DIR)/bin/import-bench

# The full-size synthetic dictionary (70,540 articles) in $(BUILD_DIR)/bench-data/.
bench-data: build
	$(BUILD_DIR)/bin/vorda-synth -o $(BUILD_DIR)/bench-data

# Installs every program with its data, fonts, menu entries, icons and manual
# pages under PREFIX (DESTDIR: a staging root); uninstall removes exactly that.
PREFIX ?= $(HOME)/.local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(BUILD_DIR)/install_manifest.txt -P packaging/uninstall.cmake

# The Debian packages (quell, fonts-quell, libreoffice-tarvel and the debug
# symbols) built from debian/ by dpkg-buildpackage, a build of their own in
# obj-*/, and moved with their .changes and .buildinfo into $(BUILD_DIR)/.
package: bootstrap
	dpkg-buildpackage -b -us -uc
	mkdir -p $(BUILD_DIR)
	mv ../quell_* ../quell-dbgsym_* ../fonts-quell_* ../libreoffice-tarvel_* $(BUILD_DIR)/

# Regenerates the committed fonts and their specimen from the glyph table.
fonts: build
	$(BUILD_DIR)/bin/vorda-glyphs > $(BUILD_DIR)/glyphs.tsv
	/usr/bin/python3 fonts/generate_fonts.py $(BUILD_DIR)/glyphs.tsv fonts
	/usr/bin/python3 fonts/make_specimen.py $(BUILD_DIR)/glyphs.tsv fonts fonts/specimen.png

# Rewrites every C++ source the way .clang-format says; `make test` checks it.
format:
	scripts/check-format --fix

clean:
	rm -rf build build-sanitize obj-*
