# Velmora Pro: `make run` builds and starts the program, `make test` builds with sanitizers and runs the tests.
PKGS := cmake g++ make qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev \
        clang fonts-liberation2 fonts-dejavu-core qt6-translations-l10n poppler-utils xvfb x11-utils \
        qtkeychain-qt6-dev gpsbabel shapelib
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build test run bench fuzz clean

deps:
	@missing=""; for p in $(PKGS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build/release/Makefile:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVL_TESTS=OFF

build: deps build/release/Makefile
	cmake --build build/release -j$(JOBS)

run: build
	./build/release/velmora

# The environment ctest gives each test (tests/CMakeLists.txt), for the whole-program runs.
TEST_ENV := QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
            LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVL_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
	cmake --build build/test -j$(JOBS)
	@# Each test program once whole, shuffled, so that state leaking from one test into the next
	@# fails here; gtest prints the seed, and the failing program's output is shown.
	@cd build/test/tests && pids=""; for t in test_*; do \
	  [ -f "$$t" ] && [ -x "$$t" ] || continue; \
	  ( timeout 1800 env $(TEST_ENV) ./$$t --gtest_shuffle > $$t.whole.log 2>&1 \
	    && echo "whole $$t: passed ($$(grep -m1 'Randomizing' $$t.whole.log))" \
	    || { echo "whole $$t: FAILED ($$(grep -m1 'Randomizing' $$t.whole.log))"; tail -n 80 $$t.whole.log; exit 1; } ) & \
	  pids="$$pids $$!"; \
	done; ok=0; for p in $$pids; do wait $$p || ok=1; done; exit $$ok
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 600

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVL_TESTS=OFF -DVL_BENCH=ON
	cmake --build build/bench -j$(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVL_TESTS=OFF -DVL_FUZZ=ON
	cmake --build build/fuzz -j$(JOBS)
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  [ -f "$$f" ] && [ -x "$$f" ] || continue; n=$$(basename $$f | sed 's/^fuzz_//'); \
	  mkdir -p build/fuzz/corpus/$$n; \
	  "$$f" -max_total_time=$${FUZZ_SECONDS:-60} build/fuzz/corpus/$$n fuzz/seeds/$$n || exit 1; \
	done

clean:
	rm -rf build
