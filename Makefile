# The two commands of the README: `make run` and `make test`. Both install what is missing first.
PACKAGES := cmake ninja-build pkg-config g++ ccache libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
            libsdl2-mixer-dev nlohmann-json3-dev libsqlite3-dev libfmt-dev libimgui-dev libcli11-dev \
            uuid-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang-format python3
FUZZ_PACKAGES := clang libclang-rt-dev

JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
FUZZ_SECONDS ?= 60
# Where `make install` puts the game (bin/, share/stridemix/, the desktop entry and icon); DESTDIR is
# honoured as usual for staging a package.
PREFIX ?= /usr/local

.PHONY: run test build build-game build-asan install deps fuzz-deps fuzz format-check clean

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; \
	    echo "  sudo apt-get install -y --no-install-recommends $$(echo $$missing)"; \
	    exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

# The game alone (and the asset bake it needs), for `make run`.
build-game: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target stridemix

# Everything: the game, the tools, the tests and the benchmarks.
build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build-game
	./build/release/stridemix $(ARGS)

install: build-game
	cmake --install build/release --prefix "$(PREFIX)"

test: build build-asan
	ctest --preset release
	ctest --preset asan

fuzz: fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@set -e; for f in build/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  n=$$(basename $$f); seeds=fuzz/seeds/$${n#fuzz_}; \
	  mkdir -p build/fuzz/corpus/$$n; \
	  echo "== $$f ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=5 build/fuzz/corpus/$$n $$( [ -d $$seeds ] && echo $$seeds ); \
	done

# Every C++ file under version control against the committed .clang-format, with the Debian package's
# clang-format; any difference fails and is listed.
format-check: deps
	@git ls-files -z '*.cpp' '*.h' '*.hpp' | xargs -0 -r -n 40 -P $(JOBS) clang-format --dry-run --Werror \
	  && echo "format: every C++ file follows .clang-format" \
	  || { echo "format: the files above differ from .clang-format (fix with clang-format -i FILE)"; exit 1; }

clean:
	rm -rf build
