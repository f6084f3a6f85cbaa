# The two commands of the README: `make run` and `make test`. Both install the Debian packages
# Tavlora needs when any is missing, configure and build.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=
CMAKE_FLAGS ?=

.PHONY: all packages configure build run test bench soak package clean

all: build

packages:
	@scripts/install-packages.sh

configure: packages
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/tavlora $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The soak run: the program built with AddressSanitizer and driven through whole trainings
# under Xvfb for DURATION seconds; it prints the RSS at the start and at the end and the leaks
# found, and fails on a leak, a crash or a hang.
DURATION ?= 60
SOAK_DIR ?= build-sanitize
soak: build
	@cmake -S . -B $(SOAK_DIR) -DCMAKE_BUILD_TYPE=Debug -DTAVLORA_SANITIZE=ON \
		-DTAVLORA_BENCHMARKS=OFF -DTAVLORA_REAL_WINDOW_TESTS=OFF \
		-DTAVLORA_PREBUILT_DATA="$(CURDIR)/$(BUILD_DIR)/share/tavlora" $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(SOAK_DIR) -j $(JOBS) --target tavlora
	@TAVLORA_DATA="$(CURDIR)/$(BUILD_DIR)/share/tavlora" scripts/soak.sh $(SOAK_DIR)/tavlora $(DURATION)

# A Debian package of the program and its data set, into the build folder.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB > /dev/null && ls tavlora_*.deb

bench: build
	@scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
