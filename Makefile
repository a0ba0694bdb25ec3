# The two entry points: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps test-deps configure build run test clean

all: build

# What the program needs to build and run; the tests add their own tools.
deps:
	@tools/install-deps.sh run

test-deps:
	@tools/install-deps.sh test

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@tools/run.sh $(BUILD)/bin

test: test-deps build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

clean:
	rm -rf $(BUILD)
