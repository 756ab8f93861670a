# The two commands: `make run` builds and starts Quillon 85, `make test` builds and runs
# every test. Both install the few Debian packages the build needs when they are missing.

BUILD   ?= build
RUNDIR  ?= run
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux libhpdf-dev poppler-utils

.PHONY: run test build deps clean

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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
