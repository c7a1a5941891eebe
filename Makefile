# make run    build and start KVO (ARGS="..." passes arguments)
# make test   every test: the pure libraries under the sanitizers, then the program with Qt
# make bench  the benchmarks, in an optimised build

BUILD      ?= build
SAN_BUILD  ?= build-sanitize
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
ARGS       ?=

export QT_QPA_PLATFORM ?= offscreen

.PHONY: all bootstrap build test test-pure test-program run bench clean

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_PURE_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

test: test-pure test-program

test-pure: bootstrap
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKVO_WITH_QT=OFF -DKVO_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

test-program: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	QT_QPA_PLATFORM= $(BUILD)/bin/kvo $(ARGS)

bench: bootstrap
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKVO_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bin/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD)
