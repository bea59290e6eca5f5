# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run package test test-unit test-web test-package test-desktop bench clean

deps:
	scripts/install-deps

# The local-service build: the updater takes its feed and key from the environment when
# the tests say so (a release build leaves VORN_UPDATER_TEST_FEED off).
build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DVORN_UPDATER_TEST_FEED=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The app against local-service on loopback.
run: build
	scripts/run-with-local-service $(BUILD_DIR)/vorn

# The .deb and the .rpm, in $(BUILD_DIR)/packages. They take the build's objects (optimised,
# assertions off) linked once more without the tests' update-feed override, stripped by CPack.
package: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vorn_packaged
	cd $(BUILD_DIR) && cpack

# Everything: native unit tests, front-end and local-service tests, the packages, then the
# tests that need a desktop (keyring, D-Bus, the real executable) inside a headless session.
test: build test-unit test-web test-package test-desktop

test-package: package
	scripts/check-packages $(BUILD_DIR)

test-unit:
	cd $(BUILD_DIR) && ctest -L unit --output-on-failure -j $(JOBS)

test-web:
	npx tsc --noEmit -p tsconfig.json
	npx vitest run --project web --project local-service
	npx vitest run --project crowd

test-desktop:
	scripts/desktop-session scripts/desktop-tests $(BUILD_DIR)

# Reports; never fails the build.
bench: build
	bench/startup/run $(BUILD_DIR)/vorn
	bench/realtime-load/run $(BUILD_DIR)/vorn
	bench/emoji/run $(BUILD_DIR)/vorn
	bench/messages/run $(BUILD_DIR)/vorn
	bench/media/run
	bench/voice/run $(BUILD_DIR)/vorn

clean:
	rm -rf $(BUILD_DIR)
