# The two commands: `make run` builds and starts Quillon 85, `make test` builds and runs
# every test. Both install the few Debian packages the build needs when they are missing.

BUILD   ?= build
RUNDIR  ?= run
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake g++ make lld libncurses-dev libgtest-dev libbenchmark-dev tmux libhpdf-dev poppler-utils python3-pyte \
           libcli11-dev nlohmann-json3-dev man-db parallel

ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME  ?= 60
FUZZ_RUNS  ?=
FUZZ_TARGETS ?= $(notdir $(wildcard tests/fuzz/corpus/*))
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

PREFIX  ?= /usr/local
DESTDIR ?=

.PHONY: run test build deps clean fuzz fuzz-deps install uninstall

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The run folder keeps saved returns and settings; a rebuild or a clean never removes it.
run: build
	@mkdir -p $(RUNDIR)
	@cp data/*.S85 $(RUNDIR)/ 2>/dev/null || true
	@cp data/*.P85 $(RUNDIR)/ 2>/dev/null || true
	cd $(RUNDIR) && ../$(BUILD)/quillon85

# Every test, then the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ85_SANITIZE=ON -DQ85_BENCH=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The benchmark programs, build/q85_bench and build/q85_startup_time, which no test needs and
# so no other target builds; build/q85_results (bench/compare-results.sh) is built by `make build`.
.PHONY: bench
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target q85_bench q85_startup_time

# Every test on a build that counts the lines it runs (gcov, without optimisation), then the lines
# and functions of the program run, per folder and in all (gcovr; the report in $(COVERAGE_BUILD)).
# The counters of a program run under a file-size limit cannot be written; gcov's complaint
# would land in the standard error that its test reads, so it goes to /dev/null.
COVERAGE_BUILD ?= build-coverage
COVERAGE_PACKAGES = gcovr
.PHONY: coverage coverage-deps
coverage-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(COVERAGE_PACKAGES)"
coverage: deps coverage-deps
	cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQ85_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
	cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	find $(COVERAGE_BUILD) -name '*.gcda' -delete
	cd $(COVERAGE_BUILD) && GCOV_ERROR_FILE=/dev/null ctest --output-on-failure -j $(JOBS)
	gcovr -r . $(COVERAGE_BUILD) -j $(JOBS) --filter '(platform|screens|input|model|calc|files|print|entry|shell)/' \
	  --json-summary $(COVERAGE_BUILD)/coverage.json --txt $(COVERAGE_BUILD)/coverage.txt
	python3 tests/coverage-summary.py $(COVERAGE_BUILD)/coverage.json

# Installs bin/quillon85 (stripped) with the helper that makes its PDFs in libexec/quillon85,
# its screen and print files in share/quillon85, the manual
# page in share/man/man1 and the bash completion in share/bash-completion/completions under
# PREFIX (staged under DESTDIR when it is set).
install: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quillon85
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --strip

# Removes what make install put under the same PREFIX and DESTDIR.
uninstall:
	rm -f $(DESTDIR)$(PREFIX)/bin/quillon85 $(DESTDIR)$(PREFIX)/share/man/man1/quillon85.1 \
	  $(DESTDIR)$(PREFIX)/share/bash-completion/completions/quillon85
	rm -f $(DESTDIR)$(PREFIX)/share/quillon85/*.S85 $(DESTDIR)$(PREFIX)/share/quillon85/*.P85
	-rmdir $(DESTDIR)$(PREFIX)/share/quillon85 2>/dev/null
	rm -f $(DESTDIR)$(PREFIX)/libexec/quillon85/quillon85-pdf
	-rmdir $(DESTDIR)$(PREFIX)/libexec/quillon85 2>/dev/null

fuzz-deps:
	@missing=""; for p in $(FUZZ_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

# Each reader of outside bytes under libFuzzer (all of them, or the FUZZ_TARGETS named), side by side,
# for FUZZ_TIME seconds (or FUZZ_RUNS inputs each, whichever ends first), starting from its seed
# corpus; new inputs gather in $(FUZZ_BUILD)/corpus, crashing ones in $(FUZZ_BUILD)/crashes. Each
# target runs as one process, so its corpus folder is never read again while it runs (-reload=0).
fuzz: deps fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ85_FUZZ=ON \
	  -DQ85_BENCH=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" >/dev/null
	@set -e; targets="$(FUZZ_TARGETS)"; \
	for t in $$targets; do [ -d tests/fuzz/corpus/$$t ] || { echo "no fuzz target $$t"; exit 2; }; done; \
	for t in $$targets; do cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_$$t; done; \
	mkdir -p $(FUZZ_BUILD)/crashes; \
	echo "== $$(echo $$targets) side by side for $(FUZZ_TIME) s$(if $(FUZZ_RUNS), or $(FUZZ_RUNS) inputs each)"; \
	pids=""; \
	for t in $$targets; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  (cd $(FUZZ_BUILD) && exec ./fuzz_$$t -max_total_time=$(FUZZ_TIME) $(if $(FUZZ_RUNS),-runs=$(FUZZ_RUNS)) \
	    -timeout=10 -rss_limit_mb=4096 -reload=0 -print_final_stats=1 -artifact_prefix=crashes/$$t- \
	    corpus/$$t ../tests/fuzz/corpus/$$t > fuzz_$$t.log 2>&1) & \
	  pids="$$pids $$!"; \
	done; \
	failed=0; set -- $$pids; \
	for t in $$targets; do \
	  if ! wait $$1; then failed=1; echo "== fuzz_$$t found a fault:"; tail -40 $(FUZZ_BUILD)/fuzz_$$t.log; fi; \
	  shift; \
	  echo "== fuzz_$$t"; \
	  grep -E "^stat::(number_of_executed_units|average_exec_per_sec)" $(FUZZ_BUILD)/fuzz_$$t.log || true; \
	done; \
	exit $$failed

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD)
