# The commands of the README. Each installs what is missing first.
.PHONY: demo test build check windows

build:
	bash scripts/install-deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j$$(nproc)

# The demo needs only its program and, without a display, the form tool that renders it.
demo:
	bash scripts/install-deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j$$(nproc) --target colorgauge formtool
	bash scripts/run-demo

# run-tests installs the packages itself, as the first of the stages it times.
test:
	bash scripts/run-tests

# The quick development run: the plain build and the tests that need no display.
check:
	bash scripts/install-deps
	bash scripts/run-check

# The demo, the form tool and the gauge's package built for 64-bit Windows, packed into
# build-windows/colorgauge-win64.zip. The first run cross-builds the libraries under the layer.
windows:
	bash scripts/build-windows
